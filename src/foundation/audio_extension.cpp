/*
 * Sets up, switches and fades audio sources; the fades are tweens that go through
 * OnCompleteWithKill, and a fade with nothing to do answers an empty tween.
 */
#include "foundation/audio_extension.h"

#include "foundation/tween_extension.h"

namespace Morwick::AudioSourceExtension {

using TweenerExtension::OnCompleteWithKill;

void ChangeSoundSharply(AudioSource& source, Asset<AudioClip> clip, bool loop) {
    source.SetClip(std::move(clip));
    source.Stop();
    source.SetLoop(loop);
    source.Play();
}

Tween ChangeVolume(AudioSource& source, float targetVolume, float duration) {
    if (source.Volume() == targetVolume) return {};
    return OnCompleteWithKill(Tweens::Volume(source, targetVolume, duration), source);
}

Tween StopSoundSmoothly(AudioSource& source, float duration, Tween::Callback action) {
    // Both the faded and the immediate path end in this step. The action runs before the stop, so
    // it finds the source at volume 0 but not yet stopped by this call. The source is held by
    // reference and has to outlive the tween.
    const auto stop = [&source, action = std::move(action)] {
        if (action) action();
        source.Stop();
    };
    if (source.Volume() != 0) return OnCompleteWithKill(Tweens::Volume(source, 0, duration), source, stop);
    stop();
    return {};
}

void SetPropertiesForSceneObjects(AudioSource& source) {
    source.SetLoop(false);
    source.SetPlayOnCreation(false);
}

void SetPropertiesForBackgroundAudio(AudioSource& source, bool isLoop) {
    source.SetLoop(isLoop);
    source.SetPlayOnCreation(true);
}

}  // namespace Morwick::AudioSourceExtension
