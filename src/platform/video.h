#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio_device.h"

namespace Morwick::Platform {

/// One video. A thread of its own fetches the compressed stream into memory, from which pictures and sound are decoded
/// on demand, so that nothing else ever waits for the network. Times are seconds.
struct IVideo {
    struct Status {
        double duration = 0;  ///< 0 until the metadata have been read.
        double buffered = 0;  ///< Everything before this moment can be decoded.
        bool complete = false;
        std::string failure;  ///< Why fetching stopped short; empty while all is well.
    };

    /// Rows of R, G, B, A bytes, bottom row first.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    /// Destroying it aborts the fetching.
    virtual ~IVideo() = default;

    /// Waits at most `patience` for the fetching to end first.
    virtual Status GetStatus(std::chrono::milliseconds patience = {}) const = 0;
    /// The picture that shows at this moment; none when it is the one answered last. It takes a few milliseconds, and
    /// is for one thread at a time. Throws when the stream is damaged. A picture takes the bytes of `room`, those of
    /// one that is no longer shown, and writes into them: new memory for each picture would cost more than its
    /// conversion.
    virtual std::optional<Picture> PictureAt(double seconds, std::vector<std::uint8_t>& room) = 0;
    /// Null for a silent video. The stream ends where the buffer does, and may outlive the video.
    virtual std::unique_ptr<ISoundStream> StreamSound() const = 0;
};

/// Starts fetching a file or an http(s) link. The first call loads the decoder module, which is slow, so call it off
/// the frame loop. Throws when the module can't be loaded.
std::shared_ptr<IVideo> OpenVideo(const std::string& source);

/// What the decoder module exports, as "PimbleOpenVideo".
using VideoModuleEntry = void(const std::string& source, std::shared_ptr<IVideo>& video);

}  // namespace Morwick::Platform
