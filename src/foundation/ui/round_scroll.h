#pragma once

#include "foundation/ui/scroll.h"

// The behaviours of a scroller whose items stand like spokes round a pivot. Angles are world degrees about z.

namespace Morwick {

class RoundScrollConfiguration final : public BaseScrollConfiguration {
public:
    static void Describe(Type<RoundScrollConfiguration>& type);

    float RotationBetweenContents() const { return _rotationBetweenContents; }

private:
    float _rotationBetweenContents = 45;
};

/// A circle, given by markers at its centre and on its edge.
class CircleComponents final : public Component {
public:
    static void Describe(Type<CircleComponents>& type);

    SceneObject& CircleCentre() const { return *_circleCentre; }
    SceneObject& CircleEdge() const { return *_circleEdge; }
    /// Measured at the first call, and then kept.
    float Radius();
    /// The point of the circle at an angle from its top.
    Vec2 GetObjectPosition(float rotation);

private:
    Handle<SceneObject> _circleCentre;
    Handle<SceneObject> _circleEdge;
    std::optional<float> _radius;
};

/// Fans the items out clockwise, and activates as many as are visible.
class RoundScrollInitializer final : public ScrollBehaviour {
public:
    static void Describe(Type<RoundScrollInitializer>& type);

    void Init(const ScrollContents& contents) override;

private:
    Handle<CircleComponents> _circleComponents;
};

/// Turns the wheel with the finger; a drag to the right or up turns it clockwise.
class RoundScrollMoveBehaviour final : public ScrollBehaviour, public IScrollBegin, public IScrolling {
public:
    static void Describe(Type<RoundScrollMoveBehaviour>& type);

    void ScrollBegin(Vec2 pointer) override;
    void Scrolling(Vec2 pointer) override;

private:
    float _moveSpeed = 2;  ///< In degrees for each world unit.
    float _scrollStartPosition = 0;
    float _contentScrollStartRotation = 0;
};

/// Measures the wheel's speed during a drag, and lets it spin on after the release.
class RoundScrollInertiaBehaviour final : public ScrollGlideBehaviour, public IScrollBegin, public IScrollEnd {
public:
    RoundScrollInertiaBehaviour() : ScrollGlideBehaviour(30) {}

    void ScrollBegin(Vec2 pointer) override;
    void ScrollEnd(Vec2 /*pointer*/) override { _isScrolling = false; }
    void Execute() override { Glide(_velocity); }

private:
    void OnLateUpdate() override;
    void Advance(float amount) override;

    bool _isScrolling = false;
    float _previousRotation = 0;
};

/// Turns the wheel to the nearest whole step.
class RoundScrollSnapBehaviour final : public ScrollTweenBehaviour {
public:
    static void Describe(Type<RoundScrollSnapBehaviour>& type);

    RoundScrollSnapBehaviour() : ScrollTweenBehaviour(Ease::OutBack) {}

    void Execute() override;
    /// From an angle to the nearest step; exactly half-way goes down.
    float GetRotationOffset(float angle) const;

private:
    float _snapSpeed = 5;  ///< In degrees a second.
    float _minSnapDuration = 0.2F;
    Event<> _onSnapping;
};

/// Makes the wheel endless while it is dragged: an item that leaves on one side gives its turn to one on the other.
/// A wheel with no item to spare doesn't wrap.
class RoundScrollInfiniteBehaviour final : public ScrollBehaviour, public IScrolling {
public:
    static void Describe(Type<RoundScrollInfiniteBehaviour>& type);

    void Init(const ScrollContents& contents) override;
    void Scrolling(Vec2 pointer) override;

private:
    Handle<CircleComponents> _circleComponents;
    std::vector<int> _visibleContents;  ///< The index of the item in each visible slot.
    float _borderRotation = 0;
};

}  // namespace Morwick
