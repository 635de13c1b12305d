#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

class AudioClip;
class AudioSource;

/// The short sounds of the interface. The numbers are stored in content, so they never change.
enum class SoundType {
    None = 0,
    Tap = 1,
    Cancel = 2,
    ScrollUp = 3,
    PopupOpen = 4,
    DragDown = 5,
    DragUp = 6,
    FishDragDown = 7,
    FishDragUp = 8,
    Wear = 9,
    Unwear = 10,
    SwitchOn = 11,
    SwitchOff = 12,
    PoppingBubble = 13,
    PoppingBallon = 14,
    Prize = 16,
    Swipe = 17,
    Flip = 18,
};

/// Plays an interface sound through the scene's `UISoundPlayer`; without one it is lost.
struct UISoundPlaySignal : Signal<SoundType> {};

namespace UISoundPlayerExtension {
inline void Play(SoundType type) { Dispatch<UISoundPlaySignal>(type); }
}  // namespace UISoundPlayerExtension

/// The two sound switches of the parents' zone. They last for the run only.
struct SoundSessionState {
    static SoundSessionState& Instance() { return PerRun<SoundSessionState>(); }

    bool IsBackgroundSoundsOn = true;
    bool IsUISoundsOn = true;
};

/// The clip of each interface sound.
class UISoundConfig final : public Resource {
public:
    static void Describe(Type<UISoundConfig>& type);

    /// None for a sound that has no clip.
    Asset<AudioClip> GetSound(SoundType type) const;

private:
    OrderedMap<SoundType, Asset<AudioClip>> _sounds;
};

/// A sound together with its clip.
class UISoundModel {
public:
    static void Describe(Type<UISoundModel>& type);

    SoundType GetSoundType() const { return _soundType; }
    const Asset<AudioClip>& Sound() const { return _audioClip; }

private:
    SoundType _soundType = SoundType::None;
    Asset<AudioClip> _audioClip;
};

/// Plays the scene's interface sounds, unless they are switched off.
class UISoundPlayer final : public Component {
public:
    static void Describe(Type<UISoundPlayer>& type);

    void PlaySound(SoundType type);

private:
    void OnCreated() override { _isEnabled = SoundSessionState::Instance().IsUISoundsOn; }
    void OnEnabled() override { ListenWhileEnabled<UISoundPlaySignal>(&UISoundPlayer::PlaySound); }

    Asset<UISoundConfig> _config;
    Handle<AudioSource> _audioSource;
    bool _isEnabled = true;
};

/// One interface sound, for a button to play.
class UISound final : public Component {
public:
    static void Describe(Type<UISound>& type);

    void Play() const { UISoundPlayerExtension::Play(_soundType); }

private:
    SoundType _soundType = SoundType::None;
};

/// Gives scenes a method to bind for each interface sound: `TapClick`, `CancelButtonClick` and so on.
class UISoundEventSender final : public Component {
public:
    static void Describe(Type<UISoundEventSender>& type);
};

}  // namespace Morwick
