/*
 * Keeps one playback for the source's own clip and one for each one-shot, and works out their
 * positions from a clock instead of asking the device. Settings pass through `ApplySettings` to
 * the playbacks, which count time by them and copy them to the voice shared with the device.
 * Starting, resuming and seeking open a new stream at the clock's position. Updates drop what has
 * ended and restart a sound that has strayed.
 */
#include "runtime/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio_device.h"

namespace Morwick {

namespace {

/// How far the real sound may stray from the clock, in seconds, before it is moved.
constexpr double LargestDrift = 0.3;
/// How soon after one such move the next may come, so that a stream that is slow to open gets its chance.
constexpr double SecondsBetweenCorrections = 2;

struct Output {
    Platform::AudioDevice* device = nullptr;
};

}  // namespace

/// One clip on its way: a position on the clock, and the voice that makes it heard.
class AudioSource::Playback {
public:
    Playback(Asset<AudioClip> clip, double from, float volumeScale, bool paused = false)
        : _clip(std::move(clip)), _volumeScale(volumeScale), _anchor(from), _paused(paused) {}
    // A copy would share the voice, and the destructor of one could stop the sound of the other.
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    /// The device lags a little, so a sound that reached its end is left to ring out.
    ~Playback() {
        if (_voice && !IsOver()) Silence();
    }

    bool IsOver() const { return !_loop && !_paused && Travelled() >= _clip->Length(); }
    bool IsPaused() const { return _paused; }
    /// Whether it was put somewhere past its beginning in this frame.
    bool IsFresh() const { return _anchor > 0 && _madeInFrame == Time::Frame(); }
    double Position() const {
        // `Travelled` adds up over the rounds: 9 seconds into a loop of 4 is position 1. A clip of
        // length 0 must not reach `fmod`, which would give no number.
        return _loop && _clip->Length() > 0 ? std::fmod(Travelled(), _clip->Length()) : Travelled();
    }

    void Apply(float volume, float pitch, bool loop) {
        // What has ended stays ended, even if looping is switched on before the next update
        // removes it. The first call is let through, so a clip of length 0 gets its settings too.
        if (IsOver() && _applied) return;
        // The time so far must be counted at the old pitch: 2 seconds at pitch 1 and 2 more at 0.5
        // make 3, not 2. Anchoring also folds the rounds of a loop, so one of 4 seconds that is
        // turned off after 9 plays on from 1.
        if (pitch != _pitch || loop != _loop) Anchor();
        _applied = true;
        _volume = volume * _volumeScale;
        _pitch = pitch;
        _loop = loop;
        if (_voice) Steer();
    }

    void SetPaused(bool paused) {
        if (paused == _paused || IsOver()) return;
        // Pausing fixes the position reached. Resuming restarts the count of time, so that the
        // pause itself is left out.
        Anchor();
        _paused = paused;
        Sound();
    }

    /// Starts the real sound anew from the clock's position.
    void Sound() {
        Silence();
        Platform::AudioDevice* device = PerRun<Output>().device;
        auto stream = device && !_paused ? _clip->MakeStream() : nullptr;
        if (!stream) return;
        _voice = std::make_shared<Platform::Voice>();
        _voice->position = Position();
        _soundedAt = Time::UnscaledNow();
        Steer();
        device->Play(std::move(stream), _voice);
    }

    void CorrectDrift() {
        if (!_voice || _voice->stopped || _loop || Time::UnscaledNow() - _soundedAt < SecondsBetweenCorrections) return;
        // A voice at 3.5 with the clock at 3.1 is 0.4 off and is opened anew at 3.1, which also
        // restarts the wait before the next correction.
        if (std::abs(_voice->position - Position()) > LargestDrift) Sound();
    }

private:
    double Travelled() const { return _anchor + (_paused ? 0 : (Time::UnscaledNow() - _anchorTime) * _pitch); }

    void Anchor() {
        _anchor = Position();
        _anchorTime = Time::UnscaledNow();
    }

    void Steer() const {
        _voice->volume = _volume;
        _voice->pitch = _pitch;
        _voice->loop = _loop;
    }

    void Silence() {
        // The device was given this same voice, so dropping the pointer alone would not tell it to
        // stop.
        if (_voice) _voice->stopped = true;
        _voice.reset();
    }

    Asset<AudioClip> _clip;
    float _volumeScale;
    double _anchor;  ///< The position at `_anchorTime`.
    double _anchorTime = Time::UnscaledNow();
    std::int64_t _madeInFrame = Time::Frame();
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _paused;
    bool _applied = false;
    std::shared_ptr<Platform::Voice> _voice;
    double _soundedAt = 0;
};

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("loop", &AudioSource::_loop)
        .Field("playOnCreation", &AudioSource::_playOnCreation)
        .Field("volume", &AudioSource::_volume)
        .Field("mute", &AudioSource::_mute)
        .Field("pitch", &AudioSource::_pitch)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

template <class Action>
void AudioSource::ForEachPlayback(Action action) const {
    if (_playback) action(*_playback);
    for (const auto& oneShot : _oneShots) action(*oneShot);
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip == _clip) return;
    _clip = std::move(clip);
    _playback.reset();
    _startPosition = 0;
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::SetMuted(bool mute) {
    _mute = mute;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, 0.0F);
    ApplySettings();
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    // This also resumes paused one-shots, and raises no signal.
    if (_playback && _playback->IsPaused()) return Resume();
    // A seek in this same frame has already put the clip where it is wanted.
    if (!_playback || !_playback->IsFresh()) {
        // A stored seek serves once; the `Play` after that starts at 0.
        _playback = std::make_unique<Playback>(_clip, std::exchange(_startPosition, 0), 1);
        Begin(*_playback);
    }
    // The copy keeps the clip alive if a handler gives this source another one.
    Dispatch<ClipStartedSignal>(*Asset<AudioClip>(_clip), *this);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    Begin(*_oneShots.emplace_back(std::make_unique<Playback>(clip, 0, volumeScale)));
    Dispatch<ClipStartedSignal>(*clip, *this);
}

void AudioSource::Stop() {
    _playback.reset();
    _oneShots.clear();
    _startPosition = 0;
}

void AudioSource::Pause() {
    ForEachPlayback([](Playback& playback) { playback.SetPaused(true); });
}

void AudioSource::Resume() {
    ForEachPlayback([](Playback& playback) { playback.SetPaused(false); });
}

bool AudioSource::IsPlaying() const {
    bool playing = false;
    ForEachPlayback([&](const Playback& playback) { playing |= !playback.IsOver() && !playback.IsPaused(); });
    return playing;
}

float AudioSource::Position() const {
    return _playback && !_playback->IsOver() ? static_cast<float>(_playback->Position()) : _startPosition;
}

void AudioSource::Seek(float seconds) {
    seconds = std::clamp(seconds, 0.0F, LengthOf(_clip));
    if (!_playback || _playback->IsOver()) {
        _playback.reset();
        _startPosition = seconds;
        return;
    }
    // The old playback is asked whether it is paused before it is replaced, so a seek during a
    // pause stays silent.
    _playback = std::make_unique<Playback>(_clip, seconds, 1, _playback->IsPaused());
    Begin(*_playback);
}

void AudioSource::OnEnabled() {
    if (_playOnCreation) Play();
}

void AudioSource::OnUpdate() {
    if (_playback && _playback->IsOver()) _playback.reset();
    std::erase_if(_oneShots, [](const auto& oneShot) { return oneShot->IsOver(); });
    ForEachPlayback([](Playback& playback) { playback.CorrectDrift(); });
}

void AudioSource::Begin(Playback& playback) {
    // Comes first, because `Sound` fills the new voice from the settings held by the playback.
    ApplySettings();
    playback.Sound();
}

void AudioSource::ApplySettings() {
    ForEachPlayback([this](Playback& playback) {
        // Looping is for the source's own clip; a one-shot that looped would not end. Muting only
        // sends a volume of 0, and the clock runs on.
        playback.Apply(_mute ? 0 : _volume, _pitch, _loop && &playback == _playback.get());
    });
}

// A playback begun without a device stays silent until it is paused and resumed, sought or played
// again.
void SetAudioDevice(Platform::AudioDevice* device) { PerRun<Output>().device = device; }

}  // namespace Morwick
