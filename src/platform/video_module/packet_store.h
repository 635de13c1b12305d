#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "platform/video.h"

namespace Morwick::Platform {

template <auto Free>
struct FreeThrough {
    void operator()(auto* pointer) const { Free(&pointer); }
};

/// Owns one of FFmpeg's objects, whose freeing functions take the pointer's address.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeThrough<Free>>;

/// Throws FFmpeg's text for a negative result, and passes any other on.
int Checked(int result);

enum class TrackKind { Pictures, Sound };

/// The compressed pictures and sound of one video, which grow while they are fetched. Safe to use from any thread.
class PacketStore {
public:
    /// Reads the source to its end, or until it fails or is stopped.
    void Fetch(const std::string& source, const std::stop_token& stop);

    IVideo::Status GetStatus(std::chrono::milliseconds patience = {}) const;

    /// Null until the metadata have been read, and for a track that the video lacks.
    const AVCodecParameters* Parameters(TrackKind kind) const;
    /// Null when it hasn't been fetched. A packet never changes, and lives as long as the store.
    const AVPacket* Packet(TrackKind kind, std::size_t index) const;
    /// The last packet, not later than this moment, at which decoding can begin.
    std::size_t KeyPacketAt(TrackKind kind, double seconds) const;

    /// All timestamps are turned into this unit, and count from the video's beginning.
    static constexpr AVRational TimeUnit{1, AV_TIME_BASE};

private:
    using OwnedPacket = Owned<AVPacket, av_packet_free>;

    struct Track {
        int stream = -1;
        Owned<AVCodecParameters, avcodec_parameters_free> parameters;
        std::vector<OwnedPacket> packets;
        double buffered = 0;
    };

    void ReadMetadata(AVFormatContext& input);
    void Keep(const AVFormatContext& input, OwnedPacket packet);
    const Track& TrackOf(TrackKind kind) const { return kind == TrackKind::Pictures ? _pictures : _sound; }

    mutable std::mutex _mutex;
    mutable std::condition_variable _ended;
    IVideo::Status _status;
    Track _pictures;
    Track _sound;
    std::size_t _bytes = 0;
};

}  // namespace Morwick::Platform
