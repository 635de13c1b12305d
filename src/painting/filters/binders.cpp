/*
 * Point filters that copy a value from the canvas, the line settings, the touch input or the point
 * itself into a point's colour, scale or size. They keep no state between points beyond their
 * described fields. Several read what the point already holds, so their place in the chain
 * matters.
 */
#include "painting/filters/binders.h"

#include <array>
#include <cmath>
#include <utility>

#include "runtime/input/input.h"

namespace Morwick::Tintora {
namespace {

constexpr float DefaultPressure = 1;

// Brings a hue back into 0..1 from either side: 1.25 becomes 0.25 and -1.25 becomes 0.75. Exactly
// 1 is left as it is.
float WrapHue(float hue) {
    if (hue > 1) return hue - std::trunc(hue);
    return hue < 0 ? hue + 1 - std::trunc(hue) : hue;
}

}  // namespace

void BindColorToDefaultCanvasColor::Visit(Point& point, const BrushContext& context) {
    point.color.SetColor(context.GetCanvas().DefaultBGColor());
}

void BindColorToLineConfig::Visit(Point& point, const BrushContext& context) {
    point.color = context.GetLineConfig().GetColor();
}

void BindScaleToLineConfig::Visit(Point& point, const BrushContext& context) {
    point.scale = context.GetLineConfig().Scale();
}

void BindColorToScale::Describe(Type<BindColorToScale>& type) {
    type.Base<PointFilter>().Field("ChangeType", &BindColorToScale::_changeType);
}

void BindColorToScale::Visit(Point& point, const BrushContext& /*context*/) {
    // Indexed by the value of ChangeType, so the setters must stay in the order of that enum. The
    // scale must already be set when this runs.
    constexpr std::array Setters{&PointColor::SetR, &PointColor::SetG, &PointColor::SetB, &PointColor::SetAlpha,
                                 &PointColor::SetH, &PointColor::SetS, &PointColor::SetV};
    (point.color.*Setters.at(static_cast<std::size_t>(_changeType)))(point.scale);
}

void BindScaleToVelocity::Describe(Type<BindScaleToVelocity>& type) {
    type.Base<PointFilter>().Field("Min", &BindScaleToVelocity::_min).Field("Max", &BindScaleToVelocity::_max);
}

void BindScaleToVelocity::Visit(Point& point, const BrushContext& context) {
    // With the default fields a velocity of 5250 lies halfway from 500 to 10000 and gives 0.55 of
    // the chosen scale.
    const float haste = InverseLerp(_min.velocity, _max.velocity, point.velocity);
    point.scale = Lerp(_min.scale, _max.scale, haste) * context.GetLineConfig().Scale();
}

void BindHueOffsetToVelocity::Describe(Type<BindHueOffsetToVelocity>& type) {
    type.Base<PointFilter>().Field("Min", &BindHueOffsetToVelocity::_min).Field("Max", &BindHueOffsetToVelocity::_max);
}

void BindHueOffsetToVelocity::Visit(Point& point, const BrushContext& /*context*/) {
    const float haste = InverseLerp(_min.velocity, _max.velocity, point.velocity);
    // The shift is added to the hue the point has now, so its colour must be set first. A hue of
    // 0.98 shifted by 0.05 wraps to 0.03.
    point.color.SetH(WrapHue(point.color.H() + Lerp(_min.hue, _max.hue, haste)));
}

void BindSizeToSourceTexture::Visit(Point& point, const BrushContext& /*context*/) {
    // The size stays as it was unless an earlier step has given the point a material with a
    // texture.
    if (point.material && point.material->GetTexture()) point.size = point.material->GetTexture()->Size();
}

void BindScaleToPressure::Describe(Type<BindScaleToPressure>& type) {
    type.Base<PointFilter>().Field("Curve", &BindScaleToPressure::_curve);
}

void BindScaleToPressure::Visit(Point& point, const BrushContext& context) {
    const auto& touches = Input::Touches();
    const int index = context.LineId().value_or(-1);
    // A stroke without a line id, or whose id has no touch in the list, is painted at the default
    // pressure.
    const bool known = index >= 0 && std::cmp_less(index, touches.size());
    point.scale = _curve.Evaluate(known ? touches[index].pressure : DefaultPressure);
}

}  // namespace Morwick::Tintora
