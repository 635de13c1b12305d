/*
 * Answers each success with stars, a sound and a ring, and follows the finger with particles. The
 * three success components listen to the same signal separately and share no state, so any of them
 * can be left out. The touch effect needs no signal: it polls the input every frame.
 */
#include "foundation/particles.h"

#include "runtime/audio/audio_source.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/input/input.h"
#include "runtime/scene/template.h"
#include "runtime/tween/tween.h"

namespace Morwick {

void StarParticlesPlayer::Describe(Type<StarParticlesPlayer>& type) {
    type.Field("_particle", &StarParticlesPlayer::_particle);
}

void StarParticlesPlayer::PlayParticleOneShot(Vec2 point) {
    // The one particle system is moved and played again for each success.
    _particle->Object().SetPosition({point, 0});
    _particle->Play();
}

void ParticleSoundPlayer::Describe(Type<ParticleSoundPlayer>& type) {
    type.Field("_audioSource", &ParticleSoundPlayer::_audioSource).Field("_clip", &ParticleSoundPlayer::_clip);
}

void ParticleSoundPlayer::PlayAudio() { _audioSource->PlayOneShot(_clip); }

void Particles::LoopScaler::Describe(Type<LoopScaler>& type) {
    type.Field("_sprite", &LoopScaler::_sprite)
        .Field("_duration", &LoopScaler::_duration)
        .Field("_endScale", &LoopScaler::_endScale);
}

void Particles::LoopScaler::CreateLoops(Vec2 point) {
    SceneObject& ring = Instantiate(_sprite, Placement(nullptr, Vec3(point, 0)));
    // Clears whatever rotation the new ring came with.
    ring.SetEuler(Vec3(0));
    Tweens::Scale(ring, _endScale, _duration);
    // Both tweens last equally long, so the ring is full size when the fade ends and destroys it.
    // The easing holds the fade back: half way through, only a quarter of it is done.
    Tweens::Fade(ring.Get<SpriteRenderer>(), 0, _duration).SetEase(Ease::InQuad).OnComplete(ring, [&ring] {
        ring.Destroy();
    });
}

void ScreenParticles::Describe(Type<ScreenParticles>& type) {
    type.Field("_particleTransform", &ScreenParticles::_particleTransform)
        .Field("_particle", &ScreenParticles::_particle)
        .Field("_clickParticle", &ScreenParticles::_clickParticle);
}

void ScreenParticles::OnUpdate() {
    if (Input::Touches().empty()) return;
    // Looked up on the first touch and then kept. Without a camera the touch is skipped.
    if (!_mainCamera) _mainCamera = Camera::Main();
    if (!_mainCamera) return;

    // Further fingers are ignored.
    const Touch& touch = Input::Touches().front();
    const Vec3 point(_mainCamera->ScreenToWorld(touch.position), 0);
    switch (touch.phase) {
        case TouchPhase::Began:
            // The trail stops before it jumps to the new touch, and starts again only once the
            // finger moves.
            _particle->SetEmissionEnabled(false);
            _particleTransform->SetPosition(point);
            _clickParticle->Object().SetPosition(point);
            _clickParticle->Play();
            break;
        case TouchPhase::Moved:
            _particleTransform->SetPosition(point);
            if (!_particle->IsEmissionEnabled()) _particle->SetEmissionEnabled(true);
            break;
        case TouchPhase::Ended: _particle->SetEmissionEnabled(false); break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: break;
    }
}

}  // namespace Morwick
