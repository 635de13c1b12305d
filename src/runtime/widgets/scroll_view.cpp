/*
 * Scrolls a content rectangle by shifting its anchored position. Drag and wheel handlers work out
 * a wanted shift, Overshoot tells how much of it has to be taken back at the ends, and MoveBy
 * applies the rest. The late update then either lets the content coast or, during a drag, measures
 * the speed it will coast with, and last reports a changed position. Shifts, speeds and overshoots
 * share one sign: positive is right and up.
 */
#include "runtime/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "runtime/ui/canvas.h"
#include "runtime/ui/layout.h"

namespace Morwick {

namespace {

/// In the content's units a second, and in its units: less than these counts as rest.
constexpr float RestingSpeed = 1;
constexpr float RestingDistance = 0.1F;

/// How far the content follows a finger that is `distance` past its end: less and less, and never out of view.
float Stretch(float distance, float viewLength) {
    // A view without length would divide by zero below.
    if (viewLength <= 0) return 0;
    // A pull of 100 in a view of 550 gives 550 * (1 - 1 / 1.1) = 50; copysign restores the
    // direction.
    return std::copysign(viewLength * (1 - 1 / (std::abs(distance) * 0.55F / viewLength + 1)), distance);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::_content)
        .Field("viewport", &ScrollView::_viewport)
        .Field("horizontal", &ScrollView::_horizontal)
        .Field("vertical", &ScrollView::_vertical)
        .Field("movementType", &ScrollView::_movementType)
        .Field("elasticity", &ScrollView::_elasticity)
        .Field("inertia", &ScrollView::_inertia)
        .Field("decelerationRate", &ScrollView::_decelerationRate)
        .Field("wheelStep", &ScrollView::_wheelStep)
        .Field("OnValueChanged", &ScrollView::OnValueChanged);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    Vec2 position(0);
    for (const int axis : {0, 1}) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // An axis with nothing to scroll stays at 0 instead of dividing by almost nothing. With a
        // view from 0 to 100 and content from -50 to 250, 200 is hidden and the position is 50 /
        // 200 = 0.25.
        if (hidden > RestingDistance) position[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    Layout::Update();
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    Vec2 shift(0);
    // NormalizedPosition solved for the content's lower edge. With a view from 0 to 100, content
    // from -50 to 250 and position 1, the shift is 0 - 200 + 50 = -150, which brings the upper
    // edges together.
    shift[axis] = (view.Min() - position * (content.Size() - view.Size()) - content.Min())[axis];
    MoveBy(shift);
    _velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!_content) return;
    _dragging = true;
    _grabPoint = ToViewport(event.position);
    _positionAtGrab = _content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!_dragging || !_content) return;
    // The target is counted from the grab, not from the last event, so the stretch applied earlier
    // does not add up over a drag.
    Vec2 shift = (_positionAtGrab + ToViewport(event.position) - _grabPoint - _content->AnchoredPosition()) * Axes();
    const Vec2 back = Overshoot(shift);
    shift += back;
    if (_movementType == MovementType::Elastic) {
        const Vec2 view = Viewport().Size();
        // The shift now ends exactly at the content's end; this lets it past again by the
        // stretched part of what was taken back. With 100 taken back in a view of 550, 50 is
        // given.
        shift -= Vec2(Stretch(back.x, view.x), Stretch(back.y, view.y));
    }
    MoveBy(shift);
}

void ScrollView::OnEndDrag(PointerEvent& /*event*/) { _dragging = false; }

void ScrollView::OnWheel(PointerEvent& event) {
    if (!_content || _dragging) return;
    // The wheel moves the vertical axis when there is one, otherwise the horizontal. A positive
    // turn moves the content down, towards showing its top.
    const Vec2 shift = (_vertical ? Vec2(0, -1) : Vec2(1, 0)) * Axes() * event.wheel * _wheelStep;
    StopMovement();
    MoveBy(shift + Overshoot(shift));
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;

    if (!_dragging) {
        Coast(seconds);
    } else if (_inertia && _lastPosition) {
        // Blends in the latest speed with a weight that grows with the frame, 0.2 for 0.02
        // seconds. A finger that rests before letting go thus wears the speed down. It needs
        // _lastPosition from the previous frame, so it comes before the exchange below.
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - *_lastPosition) / seconds, seconds * 10);
    }
    const Vec2 position = _content->AnchoredPosition();
    // An empty _lastPosition differs from every position, so the first update raises the event
    // too.
    if (std::exchange(_lastPosition, position) != position) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisabled() {
    _dragging = false;
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = Overshoot(Vec2(0));
    Vec2 shift(0);
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (_movementType == MovementType::Elastic && std::abs(back[axis]) > RestingDistance) {
            // A critically damped spring.
            const float stiffness = 2 / std::max(_elasticity, 0.001F);
            // The offset from the end is -back, and the spring is solved exactly for the frame
            // rather than stepped. With elasticity 0.1 the stiffness is 20; for 0.05 seconds, back
            // 100 and no speed, push is -100, decay about 0.37 and the shift about 26.
            const float decay = std::exp(-stiffness * seconds);
            const float push = (speed - stiffness * back[axis]) * seconds;
            speed = (speed - stiffness * push) * decay;
            shift[axis] = back[axis] + (push - back[axis]) * decay;
            if (std::abs(back[axis] - shift[axis]) <= RestingDistance) {
                shift[axis] = back[axis];
                speed = 0;
            }
        } else {
            // Raising the rate to the time passed makes the slowing independent of the frame rate:
            // two half seconds leave as much as one whole.
            speed = _inertia ? speed * std::pow(_decelerationRate, seconds) : 0;
            if (std::abs(speed) < RestingSpeed) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (_movementType == MovementType::Clamped) {
        // Measured on the finished shift, so a fast coast is cut at the end within the same frame.
        // Only the axis that hit its end loses its speed.
        const Vec2 excess = Overshoot(shift);
        for (const int axis : {0, 1}) {
            if (std::abs(excess[axis]) <= RestingDistance) continue;
            shift[axis] += excess[axis];
            _velocity[axis] = 0;
        }
    }
    MoveBy(shift);
}

Rect ScrollView::ContentBounds() const {
    // Local poses only, so that the bounds also hold inside a pop-up of scale 0.
    Vec2 min = _content->LocalRect().Min();
    Vec2 max = _content->LocalRect().Max();
    const SceneObject* viewport = &Viewport().Object();
    // Carries the corners up through each parent's scale and position until the viewport's own
    // space is reached. Rotation is not taken into account.
    for (const SceneObject* object = &_content->Object(); object && object != viewport; object = object->Parent()) {
        min = min * Vec2(object->LocalScale()) + Vec2(object->LocalPosition());
        max = max * Vec2(object->LocalScale()) + Vec2(object->LocalPosition());
    }
    // Content shorter than the view is treated as filling it, so it counts as in place where its
    // pivot puts it. With 40 in a view of 100 and a pivot of 1, all 60 are added below.
    const Vec2 spare = glm::max(Viewport().Size() - (max - min), Vec2(0));
    return Rect::Between(min - spare * _content->Pivot(), max + spare * (1.0F - _content->Pivot()));
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (_movementType == MovementType::Unrestricted) return Vec2(0);
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    // Both gaps cannot be open on one axis, since ContentBounds is at least as long as the view.
    // Content whose upper edge is 30 too low gives +30.
    const Vec2 gapBelow = glm::max(content.Min() + shift - view.Min(), Vec2(0));
    const Vec2 gapAbove = glm::max(view.Max() - content.Max() - shift, Vec2(0));
    return (gapAbove - gapBelow) * Axes();
}

Vec2 ScrollView::ToViewport(Vec2 screenPoint) const {
    // A point that cannot be mapped counts as the grab point, which during a drag means no
    // movement since the grab.
    return Canvases::ScreenToLocal(Viewport(), screenPoint).value_or(_grabPoint);
}

void ScrollView::MoveBy(Vec2 shift) {
    if (shift != Vec2(0)) _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
}

}  // namespace Morwick
