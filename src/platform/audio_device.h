#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Morwick::Platform {

/// Sound that is decoded as it plays. Only the device's thread calls it; a failure is an exception.
struct ISoundStream {
    struct Format {
        int channels = 1;  ///< 1 or 2.
        int rate = 0;      ///< Frames a second.
    };

    virtual ~ISoundStream() = default;
    virtual Format Open() = 0;
    virtual void Seek(double seconds) = 0;
    /// Writes interleaved samples and answers how many; 0 at the end.
    virtual std::size_t Read(std::span<std::int16_t> samples) = 0;
};

/// An Ogg Vorbis file. Nothing is read before `Open`.
std::unique_ptr<ISoundStream> StreamVorbisFile(std::string path);

/// The controls of one sound that the device is playing.
struct Voice {
    std::atomic<float> volume = 1;
    std::atomic<float> pitch = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopped = false;  ///< Ends the sound for good. The device sets it when the sound runs out.
    std::atomic<double> position = 0;   ///< In seconds: where to start, and from then on how far the device is.
};

/// The loudspeaker. It decodes on a thread of its own, a fraction of a second ahead.
class AudioDevice {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<AudioDevice> Open();

    virtual ~AudioDevice() = default;
    virtual void Play(std::unique_ptr<ISoundStream> stream, std::shared_ptr<Voice> voice) = 0;
};

}  // namespace Morwick::Platform
