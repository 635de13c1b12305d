#pragma once

#include "runtime/input/pointer_event.h"
#include "runtime/scene/rect_transform.h"

namespace Morwick {

/// What happens at the ends of the content: nothing, it stretches and springs back, or it stops.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves a content rectangle behind a viewport by drag and wheel. It needs a ray target on or below its object, and
/// clips nothing itself. A derived class that overrides a handler or callback calls this class's first.
class ScrollView : public Component, public IDragReceiver, public IWheelReceiver {
public:
    /// Fields: `content`, `viewport` (its own rectangle when absent), `horizontal`, `vertical`, `movementType`,
    /// `elasticity`, `inertia`, `decelerationRate`, `wheelStep`, `OnValueChanged`.
    static void Describe(Type<ScrollView>& type);

    /// Throws when there is none.
    RectTransform& GetContent() const { return *_content; }
    void SetContent(RectTransform& content) { _content = content; }
    RectTransform& Viewport() const { return _viewport ? *_viewport : Object().GetRect(); }

    bool IsHorizontal() const { return _horizontal; }
    bool IsVertical() const { return _vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }

    bool IsDragging() const { return _dragging; }
    /// In the content's units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first, so they hold also right after it was filled.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

    /// With the normalized position, in the late update of a frame in which the content moved, whoever moved it.
    Event<Vec2> OnValueChanged;

protected:
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    /// The content's rectangle in the viewport's space, grown about its pivot to fill the viewport.
    Rect ContentBounds() const;
    /// How far the content would have to go back to cover the viewport, were it moved by `shift`.
    Vec2 Overshoot(Vec2 shift) const;
    Vec2 Axes() const { return {_horizontal ? 1 : 0, _vertical ? 1 : 0}; }
    Vec2 ToViewport(Vec2 screenPoint) const;
    void MoveBy(Vec2 shift);
    void Coast(float seconds);
    void SetNormalizedPosition(int axis, float position);

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1F;  ///< About how many seconds springing back takes.
    bool _inertia = true;
    float _decelerationRate = 0.135F;  ///< The share of the speed that is left after a second.
    float _wheelStep = 120;            ///< The content's units for a notch; 0 ignores the wheel.

    bool _dragging = false;
    Vec2 _velocity{0};
    Vec2 _grabPoint{0};
    Vec2 _positionAtGrab{0};
    std::optional<Vec2> _lastPosition;
};

}  // namespace Morwick
