#pragma once

#include "foundation/ui/scroll.h"

// The behaviours of a scroller that slides along one axis. Its centre is the world's 0 on that axis.

namespace Morwick {

class ScrollConfiguration final : public BaseScrollConfiguration {
public:
    static void Describe(Type<ScrollConfiguration>& type);

    /// From one item to the next, in world units.
    float ContentLength() const { return _contentLength; }

private:
    float _contentLength = 5;
};

/// Lines the items up from the centre onwards.
class ScrollContentsPlacer : public ScrollBehaviour {
public:
    void Init(const ScrollContents& contents) override;

private:
    /// Where the first item goes, in lengths of an item.
    virtual float FirstPlace() const { return 0; }
};

/// Lines the items up with the middle of the strip on the centre.
class InfiniteScrollInitializer final : public ScrollContentsPlacer {
private:
    float FirstPlace() const override { return static_cast<float>(1 - ContentCount()) / 2; }
};

/// Moves the strip with the finger, and measures its speed.
class ScrollMoveBehaviour final : public ScrollBehaviour, public IScrollBegin, public IScrolling {
public:
    static void Describe(Type<ScrollMoveBehaviour>& type);

    /// How far the strip moved in the last frame, whatever moved it.
    float Velocity() const { return _velocity; }
    void SetVelocity(float velocity) { _velocity = velocity; }

    void ScrollBegin(Vec2 pointer) override;
    void Scrolling(Vec2 pointer) override;

private:
    void OnLateUpdate() override;

    float _moveSpeed = 2;  ///< The strip's way for each unit of the finger's.
    float _velocity = 0;
    float _previousPosition = 0;
    float _scrollStartPosition = 0;
    float _contentScrollStartPosition = 0;
};

/// Lets the strip glide on after a release.
class ScrollInertiaBehaviour final : public ScrollGlideBehaviour, public IScrollBegin {
public:
    static void Describe(Type<ScrollInertiaBehaviour>& type);

    ScrollInertiaBehaviour() : ScrollGlideBehaviour(15) {}

    void ScrollBegin(Vec2 /*pointer*/) override { _velocity = 0; }
    void Execute() override { Glide(_scrollMoveBehaviour->Velocity()); }

private:
    void Advance(float amount) override { SetAlong(*Root(), Along(*Root()) + amount); }

    Handle<ScrollMoveBehaviour> _scrollMoveBehaviour;
};

/// Brings one item onto the centre.
class ScrollSnapBehaviour : public ScrollTweenBehaviour {
public:
    static void Describe(Type<ScrollSnapBehaviour>& type);

    ScrollSnapBehaviour() : ScrollTweenBehaviour(Ease::OutBack) {}

    void Execute() override { SnapMoveToCenter(Completion()); }
    void SnapMoveToCenter(Tween::Callback onComplete) { SnapMove(GetSnapContentId(), std::move(onComplete)); }
    /// The last item snaps to itself.
    void SnapToNextContent();
    /// The item nearest the centre, the earlier of two; 0 without items.
    int GetCenterContentId() const;

    /// Raised with the item's index when a snap has run to its end, also one of no length.
    Event<int> Snapped;

protected:
    virtual int GetSnapContentId() const { return GetCenterContentId(); }
    /// The target of the last snap that began; -1 before the first.
    int LastSnapContentId() const { return _snapContentId; }

private:
    void SnapMove(int id, Tween::Callback onComplete);

    float _snapSpeed = 5;  ///< In world units a second.
    float _maxSnapDuration = 0.5F;
    Event<> _onSnapping;
    int _snapContentId = -1;
};

/// A snap that lets a short flick turn one page.
class ScrollDirectionSnapBehaviour final : public ScrollSnapBehaviour {
public:
    static void Describe(Type<ScrollDirectionSnapBehaviour>& type);

private:
    int GetSnapContentId() const override;

    Handle<ScrollMoveBehaviour> _scrollMoveBehaviour;
};

/// Makes the strip endless while it is dragged, and switches off the items beyond a border.
class ScrollInfiniteBehaviour final : public ScrollBehaviour, public IScrolling {
public:
    static void Describe(Type<ScrollInfiniteBehaviour>& type);

    void Scrolling(Vec2 pointer) override;

private:
    float _border = 20;
};

/// Shrinks the items with their distance from the centre.
class ScrollResizeBehaviour final : public ScrollBehaviour, public IScrolling {
public:
    static void Describe(Type<ScrollResizeBehaviour>& type);

    void Init(const ScrollContents& contents) override;
    void Scrolling(Vec2 /*pointer*/) override { Resize(); }

private:
    void Resize();

    float _minContentSize = 0.5F;
    float _maxContentSize = 1;
    float _scaleMultiplier = 0.2F;
};

/// Moves another object by a share of the strip's way, for parallax.
class ScrollContentFollower final : public ScrollBehaviour, public IScrolling {
public:
    static void Describe(Type<ScrollContentFollower>& type);

    void Scrolling(Vec2 /*pointer*/) override { SetAlong(*_rootTransform, Along(*Root()) * _followSpeed); }

private:
    Handle<SceneObject> _rootTransform;  ///< The follower.
    float _followSpeed = 0.5F;
};

}  // namespace Morwick
