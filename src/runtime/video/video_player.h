#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/component.h"

namespace Morwick {

class AudioSource;
class Image;
class Texture;

namespace Platform {
struct IVideo;
}

enum class VideoEvent { MetaDataReady, Started, FinishedPlaying, Error };

/// Opens and plays its video whenever its object is activated, waiting for the network where it must. A video that is
/// missing or damaged is logged, and plays as far as it can. Times are milliseconds.
///
/// Fields: `path`, `screen` (the image that shows it; hidden until the first picture), `audioSource` (which is also
/// the video's clock, and so keeps pictures and sound in step).
class VideoPlayer final : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    /// The key of a video of the content, a file, or an http(s) link. It counts from the next activation.
    void SetPath(std::string path) { _path = std::move(path); }

    void Play();
    void Pause();
    /// True also while it waits for the network.
    bool IsPlaying() const { return _wantsToPlay; }
    void Seek(float milliseconds);

    /// 0 while no video is loaded.
    float Duration() const { return 1000 * _duration; }
    float CurrentTime() const { return 1000 * Position(); }
    /// How far the video has been fetched.
    float BufferedTime() const { return 1000 * _buffered; }

    Event<VideoEvent> Events;

private:
    void OnEnabled() override { _playing = OpenAndPlay(); }
    void OnDisabled() override;

    Step OpenAndPlay();
    void Advance();
    void Load(float duration);
    void SetRunning(bool running);
    Task<> ShowPictureAt(float seconds);
    float Position() const;

    std::string _path;
    Handle<Image> _screen;
    Handle<AudioSource> _audioSource;

    Step _playing;
    std::shared_ptr<Platform::IVideo> _video;
    Asset<Texture> _picture;
    std::vector<std::uint8_t> _room;  ///< The bytes of a picture shown before, for the next one.
    Task<> _decoding;
    // In seconds.
    float _duration = 0;
    float _buffered = 0;
    float _shownPosition = -1;
    bool _wantsToPlay = false;
    bool _running = false;  ///< Whether the clock runs.
    bool _started = false;
    bool _finished = false;
};

}  // namespace Morwick
