#pragma once

#include <functional>
#include <optional>

#include "foundation/object_pool.h"
#include "games/framework/signals.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/scene/component.h"

namespace Morwick {

class AudioSource;
class Template;

/// How a game speaks. Sequences that are started together play over each other.
namespace GameSoundsCollectionToPlay {

/// Plays the clips one after another; the first starts before this returns. A missing clip is skipped with a warning.
/// `ItemSoundPlayed` follows the last, unless the list is empty.
void PlaySoundList(const std::vector<Asset<AudioClip>>& clips);
inline void PlaySounds(const std::vector<Asset<AudioClip>>& clips) { PlaySoundList(clips); }

/// Plays one clip, and runs `then` after its length as a timed step of `owner`.
void Say(Component& owner, const Asset<AudioClip>& clip, std::function<void()> then);

}  // namespace GameSoundsCollectionToPlay

/// Plays one queue at a time on the audio source of its object. After each it slides the item panel back in, until
/// it has seen the puzzle's last item handed out.
class GameSoundPlayer final : public Component {
public:
    using ReleaseAction = std::function<void(GameSoundPlayer&)>;

    /// `releaseAction` is called once the player is free again, before the end is announced.
    void PlaySoundsInTurn(const std::shared_ptr<SoundQueue>& queue, const ReleaseAction& releaseAction);

private:
    void OnCreated() override;
    void OnEnabled() override;

    Step Play(std::shared_ptr<SoundQueue> queue, ReleaseAction releaseAction);
    void SoundCheckForPlasterItems() { _soundChecker = true; }

    Handle<AudioSource> _audioSource;
    bool _soundChecker = false;
};

/// Gives each queue to a free player. A game scene has exactly one, which is created before anything speaks.
class GameSoundPlayerPooling final : public Component {
public:
    static void Describe(Type<GameSoundPlayerPooling>& type);

private:
    void OnCreated() override;
    void OnDisabled() override { StopListening<StartSoundsPlayingByTurnSignal>(); }

    void PlaySoundsInTurn(const std::shared_ptr<SoundQueue>& queue);

    Asset<Template> _gameSoundPlayerItem;
    std::optional<ObjectPool<Handle<GameSoundPlayer>>> _objectPool;
};

/// Says the task when it starts, and dispatches `TaskPlayEndSignal` afterwards.
class QuestionSoundPlayer final : public Component {
public:
    static void Describe(Type<QuestionSoundPlayer>& type);

    void PlaySound();

private:
    void OnStart() override { PlaySound(); }

    Asset<AudioClip> _questionAudio;
};

/// One clip, for an animation's event to play.
class SoundPlayerThroughAnimationTrigger final : public Component {
public:
    static void Describe(Type<SoundPlayerThroughAnimationTrigger>& type);

    void SendSignalToPlaySound() const { GameSoundsCollectionToPlay::PlaySounds({_animalSound}); }

private:
    Asset<AudioClip> _animalSound;
};

/// A word and its clip.
class SoundPairData {
public:
    static void Describe(Type<SoundPairData>& type);

    const std::string& Text() const { return _text; }
    const Asset<AudioClip>& Sound() const { return _sound; }

private:
    std::string _text;
    Asset<AudioClip> _sound;
};

/// Looks clips up by their word.
class DescriptionSoundContainer final : public Component {
public:
    static void Describe(Type<DescriptionSoundContainer>& type);

    /// That of the first pair with exactly this text, or none.
    Asset<AudioClip> GetSound(std::string_view word) const;

private:
    std::vector<SoundPairData> _digitSounds;
};

}  // namespace Morwick
