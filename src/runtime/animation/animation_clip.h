#pragma once

#include <string>
#include <vector>

#include "runtime/core/reflection.h"
#include "runtime/tween/ease.h"

namespace Morwick {

/// What a track changes. Positions and the rotation are added to the object's authored pose, and scales and the alpha
/// multiply it. `Active` switches the object on while its value is not 0.
enum class AnimatedProperty { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Active };

/// One property of one object over time.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);

    float ValueAt(float time) const;

    std::string object;  ///< Its path below the animator; empty for the animator's own object.
    AnimatedProperty property = AnimatedProperty::X;
    std::vector<Vec2> keys;       ///< [time, value], in order of time.
    Ease ease = Ease::InOutSine;  ///< From each key to the next.
    float period = 0;             ///< When set, the keys repeat after so many seconds.
};

/// Calls the described method of this name on the components of the animator's object.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    float time = 0;
    std::string method;
};

struct AnimationClip final : Resource {
    static void Describe(Type<AnimationClip>& type);

    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

struct AnimationState {
    static void Describe(Type<AnimationState>& type);

    std::string name;
    std::string tag;
    Asset<AnimationClip> clip;
    std::string next;  ///< Follows when the clip ends; without one its last pose stays.
};

/// Changes the state as soon as all parameters in `when` have those values (a flag or a trigger is 1 or 0).
struct AnimationTransition {
    static void Describe(Type<AnimationTransition>& type);

    std::string from;  ///< Empty for any state but the target.
    std::string to;
    OrderedMap<std::string, int> when;
};

/// A state machine, which begins in its first state. The poses of several layers add up.
struct AnimationLayer {
    static void Describe(Type<AnimationLayer>& type);

    const AnimationState* Find(std::string_view stateName) const;

    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
};

/// The asset that an `Animator` plays.
struct AnimationStates final : Resource {
    static void Describe(Type<AnimationStates>& type) { type.Field("layers", &AnimationStates::layers); }

    /// Throws when a state is named that doesn't exist.
    void OnLoaded() override;

    std::vector<AnimationLayer> layers;
};

}  // namespace Morwick
