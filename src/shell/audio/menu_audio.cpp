/*
 * Plays a menu's music and its own sounds. The music player fades one audio source in and out and
 * keeps the running fade in `_fade`, so that a new fade can replace it. The sound players put
 * clips on the source of their own object, except for the swipe, which goes out as an interface
 * sound. The signal for a scene change both stops the music and plays the choice sound.
 */
#include "shell/audio/menu_audio.h"

#include "foundation/audio_extension.h"
#include "runtime/audio/audio_source.h"
#include "shell/audio/ui_sounds.h"
#include "shell/menu/carousel.h"

namespace Morwick {

void MusicPlayer::Describe(Type<MusicPlayer>& type) {
    type.Field("_musicSongs", &MusicPlayer::_musicSongs)
        .Field("_volumeFadeDuration", &MusicPlayer::_volumeFadeDuration)
        .Method("PlayMusic", &MusicPlayer::PlayMusic)
        .Method("StopMusic", &MusicPlayer::StopMusic);
}

void MusicPlayer::OnCreated() {
    // The music switch is read just here: a later call of `PlayMusic` plays whatever the switch
    // says.
    if (SoundSessionState::Instance().IsBackgroundSoundsOn) PlayMusic();
}

void MusicPlayer::OnEnabled() {
    ListenWhileEnabled<ScrollComponentClickHandler::OnSceneTransition>(&MusicPlayer::StopMusic);
}

void MusicPlayer::PlayMusic() {
    if (_musicSongs.empty()) {
        Log::Warning("{}: there is no song to play", Object().Path());
        return;
    }
    auto& source = Get<AudioSource>();
    // The song must start silent, or it would be heard at the old volume before the fade begins.
    source.SetVolume(0);
    AudioSourceExtension::ChangeSoundSharply(source, _musicSongs.front(), true);
    // A fade-out still running from `StopMusic` would otherwise work against the new fade on the
    // same source.
    _fade.Kill();
    _fade = AudioSourceExtension::ChangeVolume(source, 1, _volumeFadeDuration);
}

void MusicPlayer::StopMusic() {
    _fade.Kill();
    _fade = AudioSourceExtension::StopSoundSmoothly(Get<AudioSource>(), _volumeFadeDuration);
}

void SoundPlayer::Describe(Type<SoundPlayer>& type) {
    type.Field("_choiceSound", &SoundPlayer::_choiceSound)
        .Method("PlayChoiceSound", &SoundPlayer::PlayChoiceSound)
        .Method("PlaySound", &SoundPlayer::PlaySound)
        .Method("PlayInterfaceSound", &SoundPlayer::PlayInterfaceSound)
        .Method("PlaySwipeSound", &SoundPlayer::PlaySwipeSound);
}

void SoundPlayer::OnEnabled() {
    // The choice sound goes through `PlaySound`, so it does not depend on the interface sound
    // switch.
    ListenWhileEnabled<ScrollComponentClickHandler::OnSceneTransition>(&SoundPlayer::PlayChoiceSound);
}

void SoundPlayer::PlaySound(const Asset<AudioClip>& clip) const {
    AudioSourceExtension::ChangeSoundSharply(Get<AudioSource>(), clip, false);
}

void SoundPlayer::PlayInterfaceSound(const Asset<AudioClip>& clip) const {
    if (SoundSessionState::Instance().IsUISoundsOn) PlaySound(clip);
}

// The scene's `UISoundPlayer` plays this one, on its own source, so it doesn't cut this object's
// sound short. The direction makes no difference.
void SoundPlayer::PlaySwipeSound(int /*direction*/) { UISoundPlayerExtension::Play(SoundType::Swipe); }

void Common::SoundPlayer::PlaySound(const Asset<AudioClip>& clip) const {
    auto& source = Get<AudioSource>();
    if (!source.IsPlaying()) AudioSourceExtension::ChangeSoundSharply(source, clip, false);
}

}  // namespace Morwick
