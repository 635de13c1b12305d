/*
 * Passes a notifier's progress on to an image's fill or a percentage text. The base class listens
 * while it is enabled and calls the virtual `UpdateProgress` and `Clear`, so a derived class only
 * has to draw.
 */
#include "foundation/ui/percent_renderers.h"

#include "runtime/ui/image.h"

namespace Morwick {

void BasePercentRenderer::Describe(Type<BasePercentRenderer>& type) {
    type.Field("_percentNotifier", &BasePercentRenderer::_percentNotifier).Method("Clear", &BasePercentRenderer::Clear);
}

void BasePercentRenderer::OnEnabled() {
    ListenWhileEnabled(_percentNotifier->OnRemainingPercentageChanged, &BasePercentRenderer::UpdateProgress);
    ListenWhileEnabled(_percentNotifier->OnCompleted, &BasePercentRenderer::Clear);
}

void PercentImageRenderer::Describe(Type<PercentImageRenderer>& type) {
    type.Base<BasePercentRenderer>().Field("_percentageImage", &PercentImageRenderer::_percentageImage);
}

void PercentImageRenderer::Clear() {
    // `Clear` also runs on disabling, and tolerates an image that isn't there; `UpdateProgress`
    // needs one.
    if (_percentageImage) _percentageImage->SetFillAmount(0);
}

void PercentImageRenderer::UpdateProgress(float percentageValue) { _percentageImage->SetFillAmount(percentageValue); }

void PercentTextRenderer::Describe(Type<PercentTextRenderer>& type) {
    type.Base<BasePercentRenderer>().Field("_percentageText", &PercentTextRenderer::_percentageText);
}

void PercentTextRenderer::Clear() {
    if (_percentageText) _percentageText->SetText("");
}

void PercentTextRenderer::UpdateProgress(float percentageValue) {
    // Cutting off the fraction first keeps the rounding from going up: 0.999 shows 99%, not 100%.
    _percentageText->SetText(fmt::format("{}%", RoundToInt(std::trunc(percentageValue * 100))));
}

}  // namespace Morwick
