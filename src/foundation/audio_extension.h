#pragma once

#include "runtime/audio/audio_source.h"
#include "runtime/tween/tween.h"

/// Presets and fades for audio sources.
namespace Morwick::AudioSourceExtension {

/// Plays another clip from its beginning, without a fade.
void ChangeSoundSharply(AudioSource& source, Asset<AudioClip> clip, bool loop);

/// Answers an empty tween when the volume is the target already.
Tween ChangeVolume(AudioSource& source, float targetVolume, float duration);

/// Fades out, runs `action` and stops the source, whose volume stays 0. For a silent source that happens at once, and
/// the tween is empty.
Tween StopSoundSmoothly(AudioSource& source, float duration, Tween::Callback action = {});

/// For one-shots: no loop, and no playing by itself.
void SetPropertiesForSceneObjects(AudioSource& source);
void SetPropertiesForBackgroundAudio(AudioSource& source, bool isLoop);

}  // namespace Morwick::AudioSourceExtension
