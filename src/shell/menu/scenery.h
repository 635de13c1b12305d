#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace Morwick {

class Animator;

/// Mirrors a moving object sideways with the camera.
class CameraMover final : public Component {
public:
    static void Describe(Type<CameraMover>& type);

private:
    void OnFixedUpdate() override;

    Handle<SceneObject> _content;
    Handle<SceneObject> _camera;
};

/// A layer of scenery that makes a share of an object's sideways movement, and repeats by the width of its sprite.
class ParallaxEffector final : public Component {
public:
    static void Describe(Type<ParallaxEffector>& type);

private:
    void OnStart() override;
    void OnFixedUpdate() override;

    Handle<SceneObject> _content;
    float _parallaxEffect = 0;
    float _length = 0;
    float _startPos = 0;
};

/// Lets the menu's events switch the mascot's animations.
class HeroAnimations final : public Component {
public:
    static void Describe(Type<HeroAnimations>& type);

    /// Shows either the idle or the walking figure.
    void SwitchToIdle(bool idle) const;
    void SwitchAnimations(bool moving) const;
    bool IsIdleState() const;
    /// Plays one of the tap animations at random, unless the mascot is busy.
    void PlayTapAnimation() const;

private:
    Handle<Animator> _animator;
    Handle<SceneObject> _idle;
    Handle<SceneObject> _walking;
    int _tapAnimationsCount = 3;
    int _idleLayerIndex = 0;
    std::string _idleTag = "Idle";
};

}  // namespace Morwick
