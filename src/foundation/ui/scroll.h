#pragma once

#include "foundation/transform_extension.h"
#include "foundation/ui/drag.h"

// A scroller in the world that a scene assembles from behaviours: see `linear_scroll.h` and `round_scroll.h`.

namespace Morwick {

class Camera;

/// Anything but `Horizontal` scrolls along y.
enum class ScrollDirection { None, Horizontal, Vertical };

/// The object that moves, and the items in their order, which are normally its children.
class ScrollContents {
public:
    static void Describe(Type<ScrollContents>& type);

    const Handle<SceneObject>& RootTransform() const { return _rootTransform; }
    const std::vector<Handle<SceneObject>>& Contents() const { return _contents; }

private:
    Handle<SceneObject> _rootTransform;
    std::vector<Handle<SceneObject>> _contents;
};

/// What the behaviours of one scroller agree on.
class BaseScrollConfiguration : public Resource {
public:
    static void Describe(Type<BaseScrollConfiguration>& type);

    ScrollDirection GetScrollDirection() const { return _scrollDirection; }
    int VisibleContentsCount() const { return _visibleContentsCount; }

private:
    ScrollDirection _scrollDirection = ScrollDirection::None;
    int _visibleContentsCount = 3;
};

/// Called when the handler is created, which may be before the behaviour itself is.
struct IScrollInitializer {
    virtual ~IScrollInitializer() = default;
    virtual void Init(const ScrollContents& contents) = 0;
};

// These three are given the pointer's position in the world.

struct IScrollBegin {
    virtual ~IScrollBegin() = default;
    virtual void ScrollBegin(Vec2 pointer) = 0;
};

struct IScrolling {
    virtual ~IScrolling() = default;
    virtual void Scrolling(Vec2 pointer) = 0;
};

struct IScrollEnd {
    virtual ~IScrollEnd() = default;
    virtual void ScrollEnd(Vec2 pointer) = 0;
};

/// One of the moves that follow a release.
struct ISequenceScrollBehaviour {
    virtual ~ISequenceScrollBehaviour() = default;
    /// True from the end of the move until `Stop`.
    virtual bool IsCompleted() const = 0;
    virtual void Execute() = 0;
    virtual void Stop() = 0;
};

/// The wiring of a scroller: sets its behaviours up, and hands each part of a drag to a list of them, in order.
class ScrollHandler final : public Component {
public:
    static void Describe(Type<ScrollHandler>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;

    template <class Kind>
    void Forward(Event<PointerEvent&>& source, const std::vector<Handle<Kind>>& behaviours, void (Kind::*call)(Vec2));

    Handle<DragEvents> _dragEvents;
    ScrollContents _scrollContents;
    std::vector<Handle<IScrollInitializer>> _scrollInitializers;
    std::vector<Handle<IScrollBegin>> _scrollBeginBehaviours;
    std::vector<Handle<IScrolling>> _scrollingBehaviours;
    std::vector<Handle<IScrollEnd>> _scrollEndBehaviours;
    Handle<Camera> _mainCamera;
};

/// Runs moves one after another. Disabling it stops them.
class BaseScrollSequence : public Component {
public:
    static void Describe(Type<BaseScrollSequence>& type);

protected:
    void StartSequence();
    void StopSequence();

private:
    void OnDisabled() override { StopSequence(); }

    Step Run();

    std::vector<Handle<ISequenceScrollBehaviour>> _sequenceBehaviours;
    Step _sequenceStep;
};

/// The moves after a release, which the next drag stops where they are. List it among the begin and end behaviours.
class ScrollEndSequence final : public BaseScrollSequence, public IScrollBegin, public IScrollEnd {
public:
    void ScrollBegin(Vec2 /*pointer*/) override { StopSequence(); }
    void ScrollEnd(Vec2 /*pointer*/) override { StartSequence(); }
};

/// The base of the behaviours: it has the field `_scrollConfiguration`, and keeps the contents that it is given.
class ScrollBehaviour : public Component, public IScrollInitializer {
public:
    static void Describe(Type<ScrollBehaviour>& type);

    void Init(const ScrollContents& contents) override { _scrollContents = contents; }

protected:
    /// Throws `MissingObjectError` when the scene gives none of that kind.
    template <class Kind = BaseScrollConfiguration>
    const Kind& Configuration() const {
        if (const auto* configuration = dynamic_cast<const Kind*>(_scrollConfiguration.get())) return *configuration;
        throw MissingObjectError(Object().Path() + " has no " + NameOfType(typeid(Kind)));
    }

    const Handle<SceneObject>& Root() const { return _scrollContents.RootTransform(); }
    const std::vector<Handle<SceneObject>>& Contents() const { return _scrollContents.Contents(); }
    int ContentCount() const { return static_cast<int>(Contents().size()); }

    Dimension Axis() const;
    float Along(Vec2 point) const { return point[static_cast<int>(Axis())]; }
    float Along(const SceneObject& object) const { return Along(object.Position()); }
    void SetAlong(SceneObject& object, float coordinate) const;

private:
    Asset<BaseScrollConfiguration> _scrollConfiguration;
    ScrollContents _scrollContents;
};

/// The base of the moves after a release, each of which is one tween with the ease `_easeType`.
class ScrollTweenBehaviour : public ScrollBehaviour, public ISequenceScrollBehaviour {
public:
    static void Describe(Type<ScrollTweenBehaviour>& type);

    bool IsCompleted() const override { return _isCompleted; }
    void Stop() override;

protected:
    explicit ScrollTweenBehaviour(Ease ease) : _easeType(ease) {}

    /// Plays `tween` in place of the last one.
    void Play(const Tween& tween, Tween::Callback onUpdate, Tween::Callback onComplete);
    Tween::Callback Completion() {
        return [this] { _isCompleted = true; };
    }

private:
    Ease _easeType;
    bool _isCompleted = false;
    Tween _tween;
};

/// The base of the glides: a velocity, which is added once a frame, dies down.
class ScrollGlideBehaviour : public ScrollTweenBehaviour {
public:
    static void Describe(Type<ScrollGlideBehaviour>& type);

    /// In world units, or degrees, a frame.
    float Velocity() const { return _velocity; }

protected:
    explicit ScrollGlideBehaviour(float maxVelocity) : ScrollTweenBehaviour(Ease::OutSine), _maxVelocity(maxVelocity) {}

    void Glide(float velocity);
    virtual void Advance(float amount) = 0;

    float _velocity = 0;

private:
    float _maxVelocity;
    float _velocityMultiplier = 0.1F;  ///< The seconds of gliding for each unit of velocity.
    Event<> _onInertiaMove;
};

}  // namespace Morwick
