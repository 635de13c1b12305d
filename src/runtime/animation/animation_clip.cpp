/*
 * Samples animation tracks and checks state machines once they are loaded. ValueAt works out a
 * track's value from its keys alone and keeps nothing between calls, so times may be asked for in
 * any order. OnLoaded uses each layer's Find to make sure that the states named by others exist,
 * and the Describe methods list the fields for reflection.
 */
#include "runtime/animation/animation_clip.h"

#include <fmt/core.h>

#include <algorithm>

namespace Morwick {

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Field("object", &AnimationTrack::object)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys)
        .Field("ease", &AnimationTrack::ease)
        .Field("period", &AnimationTrack::period);
}

float AnimationTrack::ValueAt(float time) const {
    if (keys.empty()) return 0;
    if (period > 0) time = Repeat(time, period);
    // The first key strictly later than the time, so the two keys around it never share a time and
    // the division has a gap to work with. Of keys with equal times the last one wins, which makes
    // a jump.
    const auto next = std::ranges::find_if(keys, [time](const Vec2& key) { return key.x > time; });
    // Before the first key its value holds; there is no earlier key to step back to.
    if (next == keys.begin()) return next->y;
    const Vec2& from = *std::prev(next);
    // The last value holds after the end, and `Active` switches at its keys without blending.
    if (next == keys.end() || property == AnimatedProperty::Active) return from.y;
    // Between keys [0, 0] and [2, 10], time 1 is halfway; an ease that gives 0.5 there makes 5.
    return LerpUnclamped(from.y, next->y, Evaluate(ease, InverseLerp(from.x, next->x, time)));
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time).Field("method", &AnimationEvent::method);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

void AnimationState::Describe(Type<AnimationState>& type) {
    type.Field("name", &AnimationState::name)
        .Field("tag", &AnimationState::tag)
        .Field("clip", &AnimationState::clip)
        .Field("next", &AnimationState::next);
}

void AnimationTransition::Describe(Type<AnimationTransition>& type) {
    type.Field("from", &AnimationTransition::from)
        .Field("to", &AnimationTransition::to)
        .Field("when", &AnimationTransition::when);
}

void AnimationLayer::Describe(Type<AnimationLayer>& type) {
    type.Field("states", &AnimationLayer::states).Field("transitions", &AnimationLayer::transitions);
}

// The first of equal names wins. The pointer goes into `states`, so changing that vector can
// invalidate it.
const AnimationState* AnimationLayer::Find(std::string_view stateName) const {
    const auto state = std::ranges::find(states, stateName, &AnimationState::name);
    return state == states.end() ? nullptr : &*state;
}

void AnimationStates::OnLoaded() {
    for (const AnimationLayer& layer : layers) {
        // Names are looked up in their own layer only.
        const auto require = [&layer](const std::string& name) {
            if (!layer.Find(name)) throw FormatError(fmt::format("there is no state \"{}\"", name));
        };
        if (layer.states.empty()) throw FormatError("a layer needs a state");
        for (const AnimationState& state : layer.states) {
            if (!state.next.empty()) require(state.next);
        }
        for (const AnimationTransition& transition : layer.transitions) {
            // An empty `from` or `next` has a meaning of its own, while `to` must always name a
            // state.
            if (!transition.from.empty()) require(transition.from);
            require(transition.to);
        }
    }
}

}  // namespace Morwick
