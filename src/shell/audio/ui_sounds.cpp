/*
 * Carries interface sounds from buttons and scene events to one player. A sender dispatches a
 * signal with the sound's type; the listening player checks its switch, looks the clip up in its
 * config and plays it as a one-shot, so sounds may overlap. The player works from its own copy of
 * the switch, which it refreshes when a switch sound arrives.
 */
#include "shell/audio/ui_sounds.h"

#include "runtime/audio/audio_source.h"

namespace Morwick {

namespace {

// Fixing the sound at compile time gives each binding below a function without arguments.
template <SoundType Sound>
void Send() {
    UISoundPlayerExtension::Play(Sound);
}

}  // namespace

void UISoundConfig::Describe(Type<UISoundConfig>& type) { type.Field("_sounds", &UISoundConfig::_sounds); }

Asset<AudioClip> UISoundConfig::GetSound(SoundType type) const {
    const auto* clip = _sounds.Find(type);
    // The lookup yields a pointer, so a missing entry becomes an empty asset instead of an error.
    return clip ? *clip : nullptr;
}

void UISoundModel::Describe(Type<UISoundModel>& type) {
    type.Field("_soundType", &UISoundModel::_soundType).Field("_audioClip", &UISoundModel::_audioClip);
}

void UISoundPlayer::Describe(Type<UISoundPlayer>& type) {
    type.Field("_config", &UISoundPlayer::_config)
        .Field("_audioSource", &UISoundPlayer::_audioSource)
        .Method("PlaySound", &UISoundPlayer::PlaySound);
}

void UISoundPlayer::PlaySound(SoundType type) {
    // A switch stores its new state before it sounds.
    if (type == SoundType::SwitchOn || type == SoundType::SwitchOff) {
        // The copy is refreshed before the check below. When interface sounds are turned off, the
        // copy becomes false and `SwitchOff` itself stays silent; when they are turned on,
        // `SwitchOn` is already heard. Other sounds rely on the copy.
        _isEnabled = SoundSessionState::Instance().IsUISoundsOn;
    }
    if (!_isEnabled) return;

    if (const auto clip = _config->GetSound(type)) {
        _audioSource->PlayOneShot(clip);
    } else {
        // A sound without a clip is skipped with a warning, and the caller goes on.
        Log::Warning("{} has no clip for the sound {}", _config->Name(), EnumName(type));
    }
}

void UISound::Describe(Type<UISound>& type) {
    type.Field("_soundType", &UISound::_soundType).Method("Play", &UISound::Play);
}

void UISoundEventSender::Describe(Type<UISoundEventSender>& type) {
    using enum SoundType;
    type.Method("TapClick", &Send<Tap>)
        .Method("CancelButtonClick", &Send<Cancel>)
        .Method("PopupButtonClick", &Send<PopupOpen>)
        .Method("ScrollingUp", &Send<ScrollUp>)
        .Method("ScrollingDown", &Send<ScrollUp>)
        .Method("DragDown", &Send<DragDown>)
        .Method("DragUp", &Send<DragUp>)
        .Method("FishDragDown", &Send<FishDragDown>)
        .Method("FishDragUp", &Send<FishDragUp>)
        .Method("Wearing", &Send<Wear>)
        .Method("Unwearing", &Send<Unwear>)
        .Method("SwitchOn", &Send<SwitchOn>)
        .Method("SwitchOff", &Send<SwitchOff>)
        .Method("PopBubble", &Send<PoppingBubble>)
        .Method("PopBalloon", &Send<PoppingBallon>)
        .Method("Prize", &Send<Prize>);
}

}  // namespace Morwick
