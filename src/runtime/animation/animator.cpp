/*
 * Turns the tracks of a state machine's clips into property values and writes them to scene
 * objects on each update. The first use binds: it gathers one channel for each animated object and
 * property, with the value found there, and starts a playback for each layer. An update moves
 * every layer along, first through transitions and then through time, and poses last, folding the
 * layers into one value per channel. The arrays of a playback run parallel to the channels, so all
 * channels must exist before the first playback.
 */
#include "runtime/animation/animator.h"

#include <algorithm>

#include "runtime/graphics/sprite_renderer.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/graphic.h"

namespace Morwick {
namespace {

using enum AnimatedProperty;

constexpr float BlendSeconds = 0.12F;

// These combine as factors, with 1 as the neutral value; the others, except `Active`, are offsets
// from 0. An authored x of 10 under a track at 5 gives 15; an authored scale of 2 under 1.5 gives
// 3.
bool Multiplies(AnimatedProperty property) { return property == ScaleX || property == ScaleY || property == Alpha; }

/// A uniform scale drives the channels of both axes.
std::vector<AnimatedProperty> PropertiesOf(const AnimationTrack& track) {
    return track.property == Scale ? std::vector{ScaleX, ScaleY} : std::vector{track.property};
}

/// A rectangle is moved by its anchored position, so that it still follows its anchors.
Vec2 PositionOf(const SceneObject& object) {
    return object.FindRect() ? object.FindRect()->AnchoredPosition() : Vec2(object.LocalPosition());
}

void SetPositionAxis(SceneObject& object, int axis, float value) {
    Vec2 position = PositionOf(object);
    position[axis] = value;
    if (object.FindRect()) return object.FindRect()->SetAnchoredPosition(position);
    object.SetLocalPosition({position, object.LocalPosition().z});
}

// Looks in the same order as `SetAlpha`, so that the authored alpha comes from the component that
// is written later.
float AlphaOf(const SceneObject& object) {
    if (const auto* group = object.Find<CanvasGroup>()) return group->Alpha();
    if (const auto* graphic = object.Find<Graphic>()) return graphic->GetColor().a;
    return object.Get<SpriteRenderer>().GetColor().a;
}

void SetAlpha(const SceneObject& object, float alpha) {
    if (auto* group = object.Find<CanvasGroup>()) return group->SetAlpha(alpha);
    if (auto* graphic = object.Find<Graphic>()) return graphic->SetAlpha(alpha);
    auto& sprite = object.Get<SpriteRenderer>();
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

float Read(const SceneObject& object, AnimatedProperty property) {
    switch (property) {
        case X: return PositionOf(object).x;
        case Y: return PositionOf(object).y;
        case Rotation: return object.LocalEuler().z;
        case Scale:
        case ScaleX: return object.LocalScale().x;
        case ScaleY: return object.LocalScale().y;
        case Alpha: return AlphaOf(object);
        case Active: break;
    }
    return object.IsActiveSelf() ? 1 : 0;
}

void Write(SceneObject& object, AnimatedProperty property, float value) {
    const Vec3 scale = object.LocalScale();
    switch (property) {
        case X: return SetPositionAxis(object, 0, value);
        case Y: return SetPositionAxis(object, 1, value);
        case Rotation: return object.SetLocalEuler({Vec2(object.LocalEuler()), value});
        case Scale:
        case ScaleX: return object.SetLocalScale({value, scale.y, scale.z});
        case ScaleY: return object.SetLocalScale({scale.x, value, scale.z});
        case Alpha: return SetAlpha(object, value);
        case Active: return object.SetActive(value != 0);
    }
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("states", &Animator::_states)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(const std::string& stateName) {
    Bind();
    for (Playback& playback : _playbacks) {
        if (const AnimationState* state = playback.layer->Find(stateName)) return Enter(playback, *state);
    }
    Log::Error("The animator of {} has no state \"{}\"", Object().Path(), stateName);
}

// A parameter that was never set reads as 0, so a condition that wants 0 holds from the start.
int Animator::GetInteger(const std::string& name) const {
    const Parameter* parameter = _parameters.Find(name);
    return parameter ? parameter->value : 0;
}

const AnimationState& Animator::CurrentState(int layer) {
    static const AnimationState none;
    Bind();
    const auto index = static_cast<std::size_t>(layer);
    return index < _playbacks.size() ? *_playbacks[index].state : none;
}

void Animator::OnUpdate() {
    Bind();
    for (Playback& playback : _playbacks) {
        FollowTransitions(playback);
        Advance(playback);
    }
    Pose();
}

// `Enter` sizes the tracks by the number of channels, hence the two passes over the layers. Each
// layer needs at least one state, as it starts in its first. Once there are playbacks this does
// nothing, so an event that calls `Play` cannot grow the list that `OnUpdate` is walking.
void Animator::Bind() {
    if (!_states || !_playbacks.empty()) return;
    for (const AnimationLayer& layer : _states->layers) {
        for (const AnimationState& state : layer.states) {
            if (state.clip) AddChannels(*state.clip);
        }
    }
    for (const AnimationLayer& layer : _states->layers) {
        Playback& playback = _playbacks.emplace_back(Playback{&layer});
        for (const Channel& channel : _channels) playback.values.push_back(Multiplies(channel.property) ? 1 : 0);
        Enter(playback, layer.states.front());
        // `Enter` set this to 0, which would fade the first state in from the neutral values.
        playback.blend = 1;
    }
}

void Animator::AddChannels(const AnimationClip& clip) {
    for (const AnimationTrack& track : clip.tracks) {
        SceneObject* object = Object().FindChild(track.object);
        if (!object) {
            Log::Error("The animator of {} finds no object \"{}\"", Object().Path(), track.object);
            continue;
        }
        for (const AnimatedProperty property : PropertiesOf(track)) {
            // Clips that animate the same property share its channel. The authored value is read
            // here, before the first pose overwrites it.
            if (!ChannelOf(object, property)) _channels.push_back({object, property, Read(*object, property)});
        }
    }
}

std::optional<std::size_t> Animator::ChannelOf(const SceneObject* object, AnimatedProperty property) const {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].object == object && _channels[i].property == property) return i;
    }
    return std::nullopt;
}

void Animator::Enter(Playback& playback, const AnimationState& state) {
    playback.state = &state;
    playback.time = 0;
    playback.blend = 0;
    // A change in the middle of a blend does not jump: a value halfway from 0 to 10 goes on from
    // 5.
    playback.valuesAtChange = playback.values;
    playback.tracks.assign(_channels.size(), nullptr);
    if (!state.clip) return;
    for (const AnimationTrack& track : state.clip->tracks) {
        for (const AnimatedProperty property : PropertiesOf(track)) {
            // If two tracks of a clip drive the same channel, the later one wins.
            if (const auto channel = ChannelOf(Object().FindChild(track.object), property))
                playback.tracks[*channel] = &track;
        }
    }
}

// Takes at most one transition per call, the first in the list that applies, so their order is
// their priority. An empty `when` holds at once.
void Animator::FollowTransitions(Playback& playback) {
    const auto holds = [this](const auto& condition) { return GetInteger(condition.first) == condition.second; };
    for (const AnimationTransition& transition : playback.layer->transitions) {
        const std::string& present = playback.state->name;
        // An empty `from` stands for any state but the target, which would otherwise restart on
        // each update while the conditions hold.
        const bool applies = transition.from.empty() ? transition.to != present : transition.from == present;
        if (!applies || !std::ranges::all_of(transition.when, holds)) continue;
        for (const auto& [name, value] : transition.when) {
            // A used trigger is cleared before the next layer has its turn, so later layers no
            // longer see it set.
            if (_parameters[name].isTrigger) _parameters[name].value = 0;
        }
        return Enter(playback, *playback.layer->Find(transition.to));
    }
}

void Animator::Advance(Playback& playback) {
    const AnimationState& state = *playback.state;
    const float length = state.clip ? state.clip->length : 0;
    const float from = playback.time;
    const float to = from + Time::Delta();
    // In a looping clip of length 1, a time of 0.9 and a delta of 0.2 make `to` 1.1. The time
    // becomes 0.1, and the events from 0.9 to 1.1 and then from 0 to 0.1 are called.
    const bool wraps = state.clip && state.clip->loop && to >= length;
    playback.time = wraps ? Repeat(to, length) : to;
    playback.blend = std::min(playback.blend + Time::Delta() / BlendSeconds, 1.0F);
    // `Enter` resets the time, so what ran over the end is dropped. A state without a clip has
    // length 0 and moves on at its first update. `state` still refers to the one just left, whose
    // last events are called below.
    if (to >= length && !state.next.empty()) Enter(playback, *playback.layer->Find(state.next));

    // Last, because what an event calls may play another state.
    if (!state.clip) return;
    CallEvents(*state.clip, from, to);
    if (wraps) CallEvents(*state.clip, 0, Repeat(to, length));
}

void Animator::CallEvents(const AnimationClip& clip, float from, float to) {
    for (const AnimationEvent& event : clip.events) {
        // The range includes `from` but not `to`, so an event on the border between two frames is
        // not called twice.
        if (event.time < from || event.time >= to) continue;
        for (const auto& component : Object().FindAll<Component>()) {
            const MethodInfo* method = component ? component->GetType().FindMethod(event.method) : nullptr;
            if (method) method->call(*component, {}, {});
        }
    }
}

// Writes every channel at each update, so a change that other code makes to an animated property
// lasts only until the next one.
void Animator::Pose() {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        const bool multiplies = Multiplies(channel.property);
        float value = channel.authored;
        for (Playback& playback : _playbacks) {
            const AnimationTrack* track = playback.tracks[i];
            const float wanted = track ? track->ValueAt(playback.time) : multiplies ? 1 : 0;
            playback.values[i] = Lerp(playback.valuesAtChange[i], wanted, playback.blend);
            // Activity is not blended: the last layer with a track for it decides, and without one
            // the authored state returns.
            if (channel.property == Active) {
                if (track) value = wanted;
            } else {
                value = multiplies ? value * playback.values[i] : value + playback.values[i];
            }
        }
        if (channel.object) Write(*channel.object, channel.property, value);
    }
}

}  // namespace Morwick
