#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

class AudioClip;
class AudioSource;
class Camera;
class ParticleSystem;
class Template;

/// The child did something right at this point of the world. The fragment "reward-particles" answers it.
struct ParticleShowSignal : Signal<Vec2> {};
/// The finger was lifted from a letter that is being traced.
struct CanShowParticleSignal : Signal<> {};

/// Bursts stars where a success happened.
class StarParticlesPlayer final : public Component {
public:
    static void Describe(Type<StarParticlesPlayer>& type);

private:
    void OnEnabled() override { ListenWhileEnabled<ParticleShowSignal>(&StarParticlesPlayer::PlayParticleOneShot); }

    void PlayParticleOneShot(Vec2 point);

    Handle<ParticleSystem> _particle;
};

/// Chimes for every success.
class ParticleSoundPlayer final : public Component {
public:
    static void Describe(Type<ParticleSoundPlayer>& type);

private:
    void OnEnabled() override { ListenWhileEnabled<ParticleShowSignal>(&ParticleSoundPlayer::PlayAudio); }

    void PlayAudio();

    Handle<AudioSource> _audioSource;
    Asset<AudioClip> _clip;
};

namespace Particles {

/// Spreads a fading ring from every success.
class LoopScaler final : public Component {
public:
    static void Describe(Type<LoopScaler>& type);

private:
    void OnEnabled() override { ListenWhileEnabled<ParticleShowSignal>(&LoopScaler::CreateLoops); }

    void CreateLoops(Vec2 point);

    Asset<Template> _sprite;  ///< Its root has a sprite renderer.
    float _duration = 0.5F;
    Vec3 _endScale{2, 2, 1};
};

}  // namespace Particles

/// A burst where the finger comes down, and a trail while it moves.
class ScreenParticles final : public Component {
public:
    static void Describe(Type<ScreenParticles>& type);

private:
    void OnUpdate() override;

    Handle<SceneObject> _particleTransform;
    Handle<ParticleSystem> _particle;
    Handle<ParticleSystem> _clickParticle;
    Handle<Camera> _mainCamera;
};

}  // namespace Morwick
