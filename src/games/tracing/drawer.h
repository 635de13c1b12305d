#pragma once

#include "foundation/ui/drag.h"
#include "games/tracing/strokes.h"
#include "runtime/tween/tween.h"

// The drawer is the creature that the child leads along a stroke. Its position is the point that paints.

namespace Morwick {
class Animator;
class Body;
class Camera;
}  // namespace Morwick

namespace Morwick::TraceSymbol {

class TraceStateSetter;

/// Moves the drawer along the stroke, after the finger, and decides at each release whether the stroke is traced.
class DrawerDrag final : public Component {
public:
    static void Describe(Type<DrawerDrag>& type);

    /// At every release.
    Event<> OnTraceEnd;
    /// After that, when the stroke counts as traced, with the furthest progress that the drawer made.
    Event<float> OnTraceComplete;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void Follow(const PointerEvent& event);
    void Release();
    void MoveTo(Vec2 point) const { Object().SetPosition(Vec3(point, _positionZ)); }

    Handle<DragEvents> _dragHandler;
    float _moveSpeed = 0.2F;              ///< The part of the way to the finger that one drag event covers.
    float _maxTouchThreshold = 0.5F;      ///< A finger that is further along the curve, or back, doesn't lead it.
    float _minDistanceToComplete = 0.2F;  ///< The part of a stroke that may be left out.
    float _jointReach = 0.8F;             ///< How widely a finger may cut a corner, in world units.
    float _positionZ = -0.1F;

    Handle<BezierInitializator> _stroke;
    Handle<Camera> _mainCamera;
    bool _completeWithClick = false;
    float _maxMovedPosition = 0;
    bool _isBoundForJoint = false;  ///< The finger has been at the end of this piece, and may have turned away since.
};

/// Wiggles the drawer.
class CharacterAnimation final : public Component {
public:
    static void Describe(Type<CharacterAnimation>& type);

    /// Never restarts a wiggle that is going on.
    void PlayTapAnimation() const;

private:
    Handle<Animator> _animator;
};

/// Shows the drawer at the start of each stroke, lets it answer a touch, and hides it when the stroke is traced.
class CharacterBehaviour final : public Component {
public:
    static void Describe(Type<CharacterBehaviour>& type);

    void Hide();

private:
    void OnCreated() override;
    void OnEnabled() override;

    void Show();
    Tween Scale(float scale, float seconds);
    void SetDraggable(bool draggable) const;

    Handle<DragEvents> _dragHandler;
    Handle<CharacterAnimation> _animation;
    Handle<DrawerDrag> _drawerDrag;
    Handle<Body> _rigidbody;
    float _scaleDuration = 0.5F;
    float _touchScale = 0.55F;
    float _touchScaleDuration = 0.3F;

    float _startScale = 1;
    Handle<TraceStateSetter> _traceStateSetter;
    Tween _scaling;
};

}  // namespace Morwick::TraceSymbol
