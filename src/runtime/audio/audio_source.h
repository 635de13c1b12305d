#pragma once

#include <memory>
#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/scene/component.h"

namespace Morwick {

namespace Platform {
class AudioDevice;
}

/// Plays one clip of its own, and any number of one-shots over it.
///
/// What it reports follows the frame loop's unscaled clock, whether it is muted and whether there is a sound device;
/// the real sound is kept in step with that. Disabling it stops everything, and while disabled it starts nothing.
/// Fields: `clip`, `loop`, `playOnCreation` (false; plays whenever it is enabled), `volume`, `mute`, `pitch`.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    AudioSource();
    ~AudioSource() override;

    const Asset<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the present one and rewinds; one-shots go on.
    void SetClip(Asset<AudioClip> clip);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnCreation() const { return _playOnCreation; }
    void SetPlayOnCreation(bool play) { _playOnCreation = play; }
    /// From 0 to 1. Like muting and pitch, it also applies to one-shots that are playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute);
    /// The speed of playing; 1 is as recorded.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    /// Plays the clip from `Position()` after a pause or a seek, and otherwise from its beginning.
    void Play();
    /// Plays a clip once, over whatever is playing. No clip does nothing.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();
    /// Holds the clip and the one-shots where they are.
    void Pause();
    void Resume();

    /// True from the call that starts the clip or a one-shot, for exactly its length; false while paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 once it has ended.
    float Position() const;
    /// Works before playing too. The position is clamped to the clip.
    void Seek(float seconds);

private:
    class Playback;

    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override { Stop(); }

    void Begin(Playback& playback);
    void ApplySettings();
    template <class Action>
    void ForEachPlayback(Action action) const;

    Asset<AudioClip> _clip;
    bool _loop = false;
    bool _playOnCreation = false;
    float _volume = 1;
    bool _mute = false;
    float _pitch = 1;

    float _startPosition = 0;  ///< Where the next `Play` begins.
    std::unique_ptr<Playback> _playback;
    std::vector<std::unique_ptr<Playback>> _oneShots;
};

/// Raised whenever a source starts a clip or a one-shot, muted or not.
struct ClipStartedSignal : Signal<const AudioClip&, const AudioSource&> {};

/// Makes this run audible. The device must outlive the run.
void SetAudioDevice(Platform::AudioDevice* device);

}  // namespace Morwick
