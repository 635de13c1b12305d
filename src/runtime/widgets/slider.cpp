/*
 * Holds a number within a range and shows it through the anchors of a fill and a handle. Presses
 * and drags go through MoveTo, which turns a screen point into a value for SetValue; that stores
 * and places it through SetValueSilently and raises the event if it differs.
 */
#include "runtime/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "runtime/ui/canvas.h"

namespace Morwick {

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>()
        .Field("value", &Slider::_value)
        .Field("min", &Slider::_min)
        .Field("max", &Slider::_max)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("vertical", &Slider::_vertical)
        .Field("fill", &Slider::_fill)
        .Field("handle", &Slider::_handle)
        .Field("OnValueChanged", &Slider::OnValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // Unlike std::clamp, this nesting is defined for a minimum above the maximum; the minimum then
    // wins.
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));

    const float share = NormalizedValue();
    const Vec2 end = _vertical ? Vec2(1, share) : Vec2(share, 1);
    if (_fill) _fill->SetAnchors(Vec2(0), end);
    if (_handle) {
        const Vec2 anchor = _vertical ? Vec2(0.5F, share) : Vec2(share, 0.5F);
        _handle->SetAnchors(anchor, anchor);
    }
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Places the parts anew even if the value still fits, as its share of the range may differ;
    // the event follows only if the value had to move.
    SetValue(_value);
}

void Slider::OnPointerDown(PointerEvent& event) {
    if (!TakesInput()) return;
    Control::OnPointerDown(event);
    _held = true;
    OnGrabbed.Raise();
    MoveTo(event.position);
}

void Slider::OnPointerUp(PointerEvent& /*event*/) {
    // The exchange lets a release be reported once, and only after a press that was accepted.
    if (std::exchange(_held, false)) OnReleased.Raise();
}

void Slider::OnDrag(PointerEvent& event) {
    if (TakesInput()) MoveTo(event.position);
}

void Slider::OnCreated() {
    Control::OnCreated();
    // Brings the parts in line with the loaded value without raising an event.
    SetValueSilently(_value);
}

void Slider::MoveTo(Vec2 screenPoint) {
    const Handle<RectTransform>& part = _handle ? _handle : _fill;
    const RectTransform& track = (part ? *part->Object().Parent() : Object()).GetRect();
    const auto point = Canvases::ScreenToLocal(track, screenPoint);
    if (!point) return;
    const int axis = _vertical ? 1 : 0;
    const Rect rect = track.LocalRect();
    // On a horizontal track from -100 to 100 with a range of 0 to 10, a point at 50 gives 0.75 and
    // so 7.5.
    SetValue(Lerp(_min, _max, InverseLerp(rect.Min()[axis], rect.Max()[axis], (*point)[axis])));
}

}  // namespace Morwick
