/*
 * Ties colour types to toggles, and toggles to the brush that a line uses. A requested colour goes
 * from `BrushColorChanger` through `BrushToolsContianer` to the matching `ColortypeContainer`,
 * which switches its toggle on. `ParticleBrushTool` listens to the toggle on its own object and
 * writes its colour and brush into the `LineConfig`.
 */
#include "painting/glow/glow_brushes.h"

#include "runtime/widgets/toggle.h"

namespace Morwick::Glowing {

void ColortypeContainer::Describe(Type<ColortypeContainer>& type) {
    type.Field("_colortype", &ColortypeContainer::_colortype).Field("_toggle", &ColortypeContainer::_toggle);
}

void ColortypeContainer::SetToggle() const { _toggle->SetOn(true); }

void BrushToolsContianer::SetBrushByColorType(ColorType type) const {
    for (const auto& brush : _brushes) {
        // The search doesn't stop at a match, so brushes sharing a type are all switched on.
        // Without a match the present choice stays.
        if (brush->GetColorType() == type) brush->SetToggle();
    }
}

void BrushColorChanger::Describe(Type<BrushColorChanger>& type) {
    type.Field("_colorContainer", &BrushColorChanger::_colorContainer).Field("_brush", &BrushColorChanger::_brush);
}

void BrushColorChanger::ChangeBrushColor(ColorType type) const {
    if (type != ColorType::Default) _brush->SetBrushByColorType(type);
}

void ParticleBrushTool::Describe(Type<ParticleBrushTool>& type) {
    type.Field("_color", &ParticleBrushTool::_color)
        .Field("_brush", &ParticleBrushTool::_brush)
        .Field("_lineConfig", &ParticleBrushTool::_lineConfig)
        .Field("_colortype", &ParticleBrushTool::_colortype);
}

void ParticleBrushTool::OnEnabled() {
    ListenWhileEnabled(Get<Toggle>().OnValueChanged, &ParticleBrushTool::SetBrushProperties);
}

void ParticleBrushTool::SetBrushProperties(bool on) const {
    constexpr float Scale = 0.5F;
    // The event also reports switching off, which must not write this brush over the one chosen
    // instead.
    if (!on) return;
    _lineConfig->SetColor(_color);
    _lineConfig->SetBrush(_brush, Scale);
    if (_couldPlaySound) _lineConfig->PlaySoundColor(_colortype->GetColorType());
}

void ParticleBrushToolContainer::Describe(Type<ParticleBrushToolContainer>& type) {
    type.Field("_brushes", &ParticleBrushToolContainer::_brushes);
}

void ParticleBrushToolContainer::SetSounPlayState(bool couldPlaySound) const {
    // Brushes start out silent, so none says its colour until this has been called with true.
    for (const auto& brush : _brushes) brush->SetSoundPlayState(couldPlaySound);
}

}  // namespace Morwick::Glowing
