/*
 * Answers the drawing input's events with star bursts, a sound and a shine that follows the brush.
 * The wheel's property event sets the stars' colour and texture ahead of time, and the end of a
 * stroke just uses what was stored last. A burst is taken from a pool, set up, played, and polled
 * until it is over, when it goes back. Subscriptions last while their component is enabled.
 */
#include "painting/coloring/stroke_effects.h"

#include "painting/coloring/wheel.h"
#include "painting/drawing_input.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/input/input.h"
#include "runtime/scene/template.h"
#include "shell/audio/audio_pooling.h"

namespace Morwick::Coloring {
namespace {

using Tintora::InputController;

// The depths are the z given to the stars and the shine; strokes supply only x and y.
constexpr float StarDepth = 5;
constexpr float ShineDepth = 90;
constexpr float HalfPageWidth = 1024;

}  // namespace

void StarEffect::Describe(Type<StarEffect>& type) {
    type.Field("_starParticle", &StarEffect::_starParticle)
        .Field("_poolCapacity", &StarEffect::_poolCapacity)
        .Field("_delayToRelease", &StarEffect::_delayToRelease)
        .Field("_color", &StarEffect::_color)
        .Field("_texture2D", &StarEffect::_texture2D)
        .Field("_isDisabled", &StarEffect::_isDisabled);
}

void StarEffect::OnCreated() {
    const auto makeBurst = [this] {
        auto& burst = Instantiate<ParticleSystem>(_starParticle, Object());
        // A new burst is stopped at once, so that it shows nothing until a stroke ends.
        burst.Stop();
        return Handle<ParticleSystem>(burst);
    };
    _objectPool.emplace(makeBurst, _poolCapacity);
}

void StarEffect::OnEnabled() {
    ListenWhileEnabled(InputController::OnDrawEnd(), &StarEffect::PlayParticle);
    ListenWhileEnabled(CustomScrollRect::OnPropertyChanged(), &StarEffect::SetProperty);
}

// An empty handle resets the stars to white and drops the stored texture.
void StarEffect::SetProperty(const Handle<PropertyContainer>& container) {
    _color = container ? container->GetColor() : Color::White;
    _texture2D = container ? container->Texture2D() : nullptr;
}

void StarEffect::PlayParticle(Vec2 position) {
    if (_isDisabled) return;
    const Handle<ParticleSystem> burst = _objectPool->GetItem();
    // Colour, texture and position are set before Play, so that the first particles already have
    // them.
    burst->SetStartColor(_color);
    if (_texture2D) burst->SetTexture(_texture2D);
    burst->Object().SetPosition(Vec3(position, StarDepth));
    burst->Play();
    ReleaseWhenOver(burst);
}

// Call this after Play, since the first check comes without a wait and a burst that isn't playing
// is released at once. With a delay of 0.1, a burst that ends after 0.95 seconds goes back at
// about 1.0.
Step StarEffect::ReleaseWhenOver(Handle<ParticleSystem> burst) {
    while (burst->IsPlaying()) co_await Seconds(_delayToRelease);
    _objectPool->ReleaseItem(burst);
}

void StarsSound::Describe(Type<StarsSound>& type) {
    type.Field("_sound", &StarsSound::_sound)
        .Field("_audioPooling", &StarsSound::_audioPooling)
        .Field("_isDisabled", &StarsSound::_isDisabled);
}

void StarsSound::OnEnabled() { ListenWhileEnabled(InputController::OnDrawEnd(), &StarsSound::PlaySound); }

void StarsSound::PlaySound() const {
    if (!_isDisabled) _audioPooling->PlaySoundOneShot(_sound);
}

void ShineDrawingDisplayer::Describe(Type<ShineDrawingDisplayer>& type) {
    type.Field("_shiningImage", &ShineDrawingDisplayer::_shiningImage);
}

void ShineDrawingDisplayer::OnEnabled() {
    ListenWhileEnabled(InputController::OnDrawing(), &ShineDrawingDisplayer::SwitchShine);
    ListenWhileEnabled(InputController::OnDrawEnd(), &ShineDrawingDisplayer::SwitchOffShine);
}

// Runs each frame as a second way to switch the shine off, besides the event.
void ShineDrawingDisplayer::OnUpdate() {
    // The end of a stroke isn't announced outside a band of the screen that is not quite the page.
    if (Input::Touches().empty()) SwitchOffShine();
}

void ShineDrawingDisplayer::SwitchShine(Vec2 position) const {
    // World x is 0 in the middle of the page, so 1024 still shines while 1030 and -1030 switch it
    // off. Height isn't checked.
    if (std::abs(position.x) > HalfPageWidth) return SwitchOffShine();
    _shiningImage->SetEnabled(true);
    _shiningImage->Object().SetPosition(Vec3(position, ShineDepth));
}

void ShineDrawingDisplayer::SwitchOffShine() const { _shiningImage->SetEnabled(false); }

}  // namespace Morwick::Coloring
