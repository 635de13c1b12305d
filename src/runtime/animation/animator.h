#pragma once

#include <string>
#include <vector>

#include "runtime/animation/animation_clip.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// Poses its object and those below it by a state machine. A property that the present state leaves alone goes back to
/// its authored value. Field: `states`, an `AnimationStates`.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    /// Blends into the start of the state so named, in the first layer that has one. An unknown name is logged.
    void Play(const std::string& stateName);

    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { _parameters[name] = {1, true}; }
    void SetBool(const std::string& name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetInteger(const std::string& name, int value) { _parameters[name] = {value, false}; }
    int GetInteger(const std::string& name) const;

    /// The present state of a layer; a nameless one when there is no such layer.
    const AnimationState& CurrentState(int layer = 0);

private:
    struct Parameter {
        int value = 0;
        bool isTrigger = false;
    };

    /// One property of one object.
    struct Channel {
        Handle<SceneObject> object;
        AnimatedProperty property;
        float authored;
    };

    struct Playback {
        const AnimationLayer* layer;
        const AnimationState* state = nullptr;
        float time = 0;
        float blend = 1;                            ///< From 0 at a change of state to 1.
        std::vector<const AnimationTrack*> tracks;  ///< These three go by channel.
        std::vector<float> values;
        std::vector<float> valuesAtChange;
    };

    void OnUpdate() override;

    void Bind();
    void AddChannels(const AnimationClip& clip);
    std::optional<std::size_t> ChannelOf(const SceneObject* object, AnimatedProperty property) const;
    void Enter(Playback& playback, const AnimationState& state);
    void FollowTransitions(Playback& playback);
    void Advance(Playback& playback);
    void CallEvents(const AnimationClip& clip, float from, float to);
    void Pose();

    Asset<AnimationStates> _states;
    OrderedMap<std::string, Parameter> _parameters;
    std::vector<Channel> _channels;
    std::vector<Playback> _playbacks;
};

}  // namespace Morwick
