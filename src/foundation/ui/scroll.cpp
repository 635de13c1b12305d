/*
 * Connects drag events to scroll behaviours, and runs the moves that follow a release. The handler
 * gives the contents to its initializers once, then turns each drag event into a world point for
 * the matching list. A sequence executes its moves in turn, polling each one's completed flag once
 * a frame. Tween-based moves set that flag in their completion callback, and only stopping them
 * clears it.
 */
#include "foundation/ui/scroll.h"

#include <algorithm>

#include "runtime/graphics/camera.h"

namespace Morwick {

void ScrollContents::Describe(Type<ScrollContents>& type) {
    type.Field("_rootTransform", &ScrollContents::_rootTransform).Field("_contents", &ScrollContents::_contents);
}

void BaseScrollConfiguration::Describe(Type<BaseScrollConfiguration>& type) {
    type.Field("_scrollDirection", &BaseScrollConfiguration::_scrollDirection)
        .Field("_visibleContentsCount", &BaseScrollConfiguration::_visibleContentsCount);
}

void ScrollHandler::Describe(Type<ScrollHandler>& type) {
    type.Field("_dragEvents", &ScrollHandler::_dragEvents)
        .Field("_scrollContents", &ScrollHandler::_scrollContents)
        .Field("_scrollInitializers", &ScrollHandler::_scrollInitializers)
        .Field("_scrollBeginBehaviours", &ScrollHandler::_scrollBeginBehaviours)
        .Field("_scrollingBehaviours", &ScrollHandler::_scrollingBehaviours)
        .Field("_scrollEndBehaviours", &ScrollHandler::_scrollEndBehaviours);
}

void ScrollHandler::OnCreated() {
    _mainCamera = Camera::Main();
    // List order counts: a behaviour that reads item positions in `Init` must come after the one
    // that places them.
    for (const auto& initializer : _scrollInitializers) initializer->Init(_scrollContents);
}

template <class Kind>
void ScrollHandler::Forward(Event<PointerEvent&>& source, const std::vector<Handle<Kind>>& behaviours,
                            void (Kind::*call)(Vec2)) {
    // The list is captured by reference, so it has to live as long as the listener; the handler's
    // own fields do, a local vector would not. The pointer is converted once, and every behaviour
    // in the list gets the same point.
    ListenWhileEnabled(source, [this, &behaviours, call](const PointerEvent& event) {
        const Vec2 pointer = _mainCamera->ScreenToWorld(event.position);
        for (const auto& behaviour : behaviours) ((*behaviour).*call)(pointer);
    });
}

void ScrollHandler::OnEnabled() {
    Forward(_dragEvents->OnDragBegin, _scrollBeginBehaviours, &IScrollBegin::ScrollBegin);
    Forward(_dragEvents->OnDragging, _scrollingBehaviours, &IScrolling::Scrolling);
    Forward(_dragEvents->OnDragEnd, _scrollEndBehaviours, &IScrollEnd::ScrollEnd);
}

void BaseScrollSequence::Describe(Type<BaseScrollSequence>& type) {
    type.Field("_sequenceBehaviours", &BaseScrollSequence::_sequenceBehaviours);
}

void BaseScrollSequence::StartSequence() {
    // Also needed after a sequence that ran to its end: its moves still report completed, and
    // without the reset `Run` would not wait for them.
    StopSequence();
    _sequenceStep = Run();
}

void BaseScrollSequence::StopSequence() {
    // The step goes first, so that it can't start a further move while the moves are being
    // stopped.
    _sequenceStep.Stop();
    for (const auto& behaviour : _sequenceBehaviours) {
        if (behaviour) behaviour->Stop();
    }
}

Step BaseScrollSequence::Run() {
    for (const auto& behaviour : _sequenceBehaviours) {
        // A move that is complete straight after this call lets the next one start without waiting
        // a frame.
        behaviour->Execute();
        while (!behaviour->IsCompleted()) co_await EndOfFrame();
    }
}

void ScrollBehaviour::Describe(Type<ScrollBehaviour>& type) {
    type.Field("_scrollConfiguration", &ScrollBehaviour::_scrollConfiguration);
}

Dimension ScrollBehaviour::Axis() const {
    return Configuration().GetScrollDirection() == ScrollDirection::Horizontal ? Dimension::X : Dimension::Y;
}

void ScrollBehaviour::SetAlong(SceneObject& object, float coordinate) const {
    TransformExtension::SetPositionByDimension(object, Axis(), coordinate);
}

void ScrollTweenBehaviour::Describe(Type<ScrollTweenBehaviour>& type) {
    type.Base<ScrollBehaviour>().Field("_easeType", &ScrollTweenBehaviour::_easeType);
}

void ScrollTweenBehaviour::Stop() {
    _tween.Kill();
    _isCompleted = false;
}

void ScrollTweenBehaviour::Play(const Tween& tween, Tween::Callback onUpdate, Tween::Callback onComplete) {
    // Without this, an earlier tween could go on moving the same object alongside the new one. The
    // completed flag isn't touched here, so a move has to be stopped before it is executed again
    // in a sequence.
    _tween.Kill();
    _tween = tween.SetEase(_easeType).OnUpdate(*this, std::move(onUpdate)).OnComplete(*this, std::move(onComplete));
}

void ScrollGlideBehaviour::Describe(Type<ScrollGlideBehaviour>& type) {
    type.Base<ScrollTweenBehaviour>()
        .Field("_maxVelocity", &ScrollGlideBehaviour::_maxVelocity)
        .Field("_velocityMultiplier", &ScrollGlideBehaviour::_velocityMultiplier)
        .Field("_onInertiaMove", &ScrollGlideBehaviour::_onInertiaMove);
}

void ScrollGlideBehaviour::Glide(float velocity) {
    // Limits the size and keeps the direction: with a maximum of 15, -20 becomes -15. At the
    // default multiplier that glides for 0.1 * 15 = 1.5 seconds, so a faster release also lasts
    // longer.
    _velocity = std::copysign(std::min(std::abs(velocity), _maxVelocity), velocity);
    const float duration = std::abs(_velocityMultiplier * _velocity);
    const auto move = [this] {
        Advance(_velocity);
        _onInertiaMove.Raise();
    };
    // The tween drives the velocity down to 0, not the position. Each update adds the current
    // velocity through `Advance`, so the distance covered depends on the number of updates.
    Play(Tweens::Value(*this, _velocity, 0, duration, [this](float value) { _velocity = value; }), move, Completion());
}

}  // namespace Morwick
