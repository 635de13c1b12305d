#pragma once

#include "runtime/scene/rect_transform.h"
#include "runtime/widgets/control.h"

namespace Morwick {

/// A value that is picked by pressing or dragging along a track. The track is the parent of the handle, or else of the
/// fill, or else the slider's own rectangle; both are placed by their anchors.
class Slider : public Control, public IDragReceiver {
public:
    /// Fields: `value`, `min`, `max`, `wholeNumbers`, `vertical`, `fill`, `handle`, `OnValueChanged`.
    static void Describe(Type<Slider>& type);

    Slider() : Control(1) {}

    float Value() const { return _value; }
    /// Clamps, and raises `OnValueChanged` on a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    Event<float> OnValueChanged;
    /// When a finger takes hold, before the value moves, and when it lets go.
    Event<> OnGrabbed;
    Event<> OnReleased;

protected:
    void OnCreated() override;

private:
    void MoveTo(Vec2 screenPoint);

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    bool _vertical = false;
    bool _held = false;
    Handle<RectTransform> _fill;
    Handle<RectTransform> _handle;
};

}  // namespace Morwick
