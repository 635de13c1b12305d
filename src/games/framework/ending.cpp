/*
 * Four components listen for `GameEndingSignal` while they are enabled, and each handles its own
 * part of the ending: the closing animation, the skill credit, the completion actions, or
 * switching objects off. They share no fields. `SkillSaver` and `GameFinisherComponent` both start
 * from the launched game in `SharedData`, but the first holds the definition itself from its
 * start, while the second asks `GameLoader` at the signal and so gets the first member of a list.
 */
#include "games/framework/ending.h"

#include "games/framework/game_loader.h"
#include "runtime/audio/audio_source.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/ui/image.h"
#include "shell/parents/prefs.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals.h"

namespace Morwick {

void ParticlesPlayer::Describe(Type<ParticlesPlayer>& type) {
    type.Field("_particles", &ParticlesPlayer::_particles).Method("PlayParticles", &ParticlesPlayer::PlayParticles);
}

void ParticlesPlayer::PlayParticles() const {
    for (const auto& particles : _particles) particles->Play();
}

void GameEndActions::Describe(Type<GameEndActions>& type) {
    type.Field("_danceTime", &GameEndActions::_danceTime)
        .Field("_pimbleParent", &GameEndActions::_pimbleParent)
        .Field("_particles", &GameEndActions::_particles)
        .Field("_image", &GameEndActions::_image)
        .Field("_onCompleteSound", &GameEndActions::_onCompleteSound)
        .Field("_audioSource", &GameEndActions::_audioSource)
        .Field("_particleTime", &GameEndActions::_particleTime)
        .Field("_duration", &GameEndActions::_duration)
        .Field("_fade", &GameEndActions::_fade)
        .Method("BackButton", &BackButton)
        .Method("PlayAgain", &PlayAgain);
}

void GameEndActions::BackButton() { SceneLoaderFactory::GetInstance().LoadPreviousScene(); }

void GameEndActions::PlayAgain() { SceneLoaderFactory::GetInstance().ReloadCurrentScene(); }

void GameEndActions::BeginAnimation() {
    RateUsPrefs::GamePlayed();
    _particles->PlayParticles();

    _image->SetRayTarget(true);
    // A fade left from an earlier ending would drive the same image as the new one, so it is
    // killed first. The volume tween below follows the same rule.
    _fadeTweener.Kill();
    _fadeTweener = Tweens::Fade(*_image, _fade, _duration);

    _audioSource->PlayOneShot(_onCompleteSound);
    _volumeTweener.Kill();
    _volumeTweener = Tweens::Volume(*_audioSource, 1, 1);

    Dance();
}

// Runs on after `BeginAnimation` has returned. With the default times the mascot starts to grow at
// 0.8 s, the second burst comes at 3.8 s, the shrinking starts at 4.6 s, and its end at 4.8 s
// calls `BackButton`.
Step GameEndActions::Dance() {
    co_await Seconds(_particleTime);
    _pimbleParent->SetActive(true);
    ScalePimble(1);
    co_await Seconds(_danceTime);
    _particles->PlayParticles();
    co_await Seconds(_particleTime);
    ScalePimble(0).OnComplete(*this, BackButton);
}

Tween GameEndActions::ScalePimble(float scale) {
    // Growing and shrinking share one tween, so that two of them never pull at the scale together.
    _scaleTweener.Kill();
    return _scaleTweener = Tweens::Scale(*_pimbleParent, scale, _duration);
}

void SkillSaver::OnStart() {
    _lastGame = SharedData<BaseGameData>::Data();
    if (!_lastGame) Log::Error("No game was launched, so no skill will be credited");
}

void SkillSaver::SaveSkills() const {
    // A missing game was already logged in `OnStart`. The stored flag makes later endings of the
    // same game credit nothing.
    if (!_lastGame || _lastGame->IsSkillAchieved()) return;
    if (!_lastGame->Skills()) return Log::Error("The game \"{}\" has no skill list", _lastGame->Name());
    for (const StatisticSkillType skill : _lastGame->Skills()->Skills()) SkillPrefs::IncrementSkill(skill);
    // Set only after the skills are counted, so a game without a skill list stays uncredited.
    _lastGame->SetSkillAchieved(true);
}

void GameFinisherComponent::OnEnabled() {
    ListenWhileEnabled<GameEndingSignal>(&GameFinisherComponent::SuccessFinish);
    ListenWhileEnabled<BackSignal>(&GameFinisherComponent::Clear);
}

void GameFinisherComponent::SuccessFinish() {
    // The flag is set by the first signal even if no game is found, and nothing here resets it, so
    // a repeated signal does nothing.
    if (std::exchange(_isFinished, true)) return;
    const auto game = GameLoader::GetLastSavedGame<BaseGameData>();
    if (!game) return Log::Error("There is no launched game to finish");
    game->ExecuteRegisteredCompletionActions();
    // An action may have registered another while it ran. The definition can outlive the scene, so
    // what is left is dropped here instead of running at the end of a later play.
    game->ClearRegisteredActions();
}

void GameFinisherComponent::Clear() const {
    if (const auto game = GameLoader::GetLastSavedGame<BaseGameData>()) game->ClearRegisteredActions();
}

void ObjectsDisablerOnGameEnd::Describe(Type<ObjectsDisablerOnGameEnd>& type) {
    type.Field("_objects", &ObjectsDisablerOnGameEnd::_objects);
}

void ObjectsDisablerOnGameEnd::Disable() const {
    for (const auto& object : _objects) {
        // Empty handles in the list are skipped.
        if (object) object->SetActive(false);
    }
}

}  // namespace Morwick
