/*
 * Carries clips from a caller to an audio source by signal. A list becomes a shared queue, the
 * pooling component hands that queue to a pooled player, and the player's coroutine empties it
 * clip by clip, checking once a frame whether the current one still sounds. At the end the player
 * goes back to the pool through its release action and then announces the end. The follow-up of a
 * single spoken clip runs on a timer of the clip's length, not on that announcement.
 */
#include "games/framework/sound_queue.h"

#include "foundation/audio_extension.h"
#include "foundation/sequences.h"
#include "foundation/utility.h"
#include "runtime/scene/template.h"
#include "shell/signals.h"

namespace Morwick {

void GameSoundsCollectionToPlay::PlaySoundList(const std::vector<Asset<AudioClip>>& clips) {
    Dispatch<StartSoundsPlayingByTurnSignal>(std::make_shared<SoundQueue>(EnumerableExtensions::ToQueue(clips)));
}

void GameSoundsCollectionToPlay::Say(Component& owner, const Asset<AudioClip>& clip, std::function<void()> then) {
    PlaySoundList({clip});
    Utility::Timeout(owner, LengthOf(clip), std::move(then));
}

void GameSoundPlayer::OnCreated() {
    _audioSource = Get<AudioSource>();
    AudioSourceExtension::SetPropertiesForSceneObjects(*_audioSource);
}

void GameSoundPlayer::OnEnabled() {
    ListenWhileEnabled<LastElementForPlasterSignal>(&GameSoundPlayer::SoundCheckForPlasterItems);
}

void GameSoundPlayer::PlaySoundsInTurn(const std::shared_ptr<SoundQueue>& queue, const ReleaseAction& releaseAction) {
    // The coroutine that would release the player does not start in this case, so the player is
    // given back here. No end is announced.
    if (!queue || queue->empty()) {
        Log::Warning("Sound to play doesn't set");
        return releaseAction(*this);
    }
    Play(queue, releaseAction);
}

// Both parameters are taken by value because the coroutine outlives the call that starts it, and
// references to the caller's objects could dangle after the first wait.
Step GameSoundPlayer::Play(std::shared_ptr<SoundQueue> queue, ReleaseAction releaseAction) {
    while (!queue->empty()) {
        const Asset<AudioClip> clip = std::move(queue->front());
        queue->pop();
        if (!clip) Log::Warning("Sound is null for playing!");
        _audioSource->PlayOneShot(clip);
        while (_audioSource->IsPlaying()) co_await NextFrame();
    }
    releaseAction(*this);
    // A listener may start this player again, or hand out the last item.
    Dispatch<ItemSoundPlayed>();
    if (!_soundChecker) Dispatch<OnPopupStartedToShowSignal>();
}

void GameSoundPlayerPooling::Describe(Type<GameSoundPlayerPooling>& type) {
    type.Field("_gameSoundPlayerItem", &GameSoundPlayerPooling::_gameSoundPlayerItem);
}

void GameSoundPlayerPooling::OnCreated() {
    _objectPool.emplace(
        [this]() -> Handle<GameSoundPlayer> { return Instantiate<GameSoundPlayer>(_gameSoundPlayerItem); }, 1);
    // Subscribed once at creation, after the pool that the listener dereferences unchecked, and
    // unsubscribed on disabling. The component therefore has to stay enabled for as long as the
    // game speaks.
    Listen<StartSoundsPlayingByTurnSignal>(&GameSoundPlayerPooling::PlaySoundsInTurn);
}

void GameSoundPlayerPooling::PlaySoundsInTurn(const std::shared_ptr<SoundQueue>& queue) {
    // A sequence may outlast this component, so the action holds a handle and tests it before it
    // touches the pool.
    _objectPool->GetItem()->PlaySoundsInTurn(queue, [pooling = Handle(this)](GameSoundPlayer& player) {
        if (pooling) pooling->_objectPool->ReleaseItem(player);
    });
}

void QuestionSoundPlayer::Describe(Type<QuestionSoundPlayer>& type) {
    type.Field("_questionAudio", &QuestionSoundPlayer::_questionAudio)
        .Method("PlaySound", &QuestionSoundPlayer::PlaySound);
}

void QuestionSoundPlayer::PlaySound() {
    GameSoundsCollectionToPlay::Say(*this, _questionAudio, [] { Dispatch<TaskPlayEndSignal>(); });
}

void SoundPlayerThroughAnimationTrigger::Describe(Type<SoundPlayerThroughAnimationTrigger>& type) {
    type.Field("_animalSound", &SoundPlayerThroughAnimationTrigger::_animalSound)
        .Method("SendSignalToPlaySound", &SoundPlayerThroughAnimationTrigger::SendSignalToPlaySound);
}

void SoundPairData::Describe(Type<SoundPairData>& type) {
    type.Field("_text", &SoundPairData::_text).Field("_sound", &SoundPairData::_sound);
}

void DescriptionSoundContainer::Describe(Type<DescriptionSoundContainer>& type) {
    type.Field("_digitSounds", &DescriptionSoundContainer::_digitSounds);
}

Asset<AudioClip> DescriptionSoundContainer::GetSound(std::string_view word) const {
    const auto found = std::ranges::find(_digitSounds, word, &SoundPairData::Text);
    return found == _digitSounds.end() ? nullptr : found->Sound();
}

}  // namespace Morwick
