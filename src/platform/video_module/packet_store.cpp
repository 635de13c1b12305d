/*
 * Reads a video's compressed packets into memory on one thread while other threads look at them.
 * Fetch drives it: it opens the source, takes the duration and the track parameters from it, then
 * sorts packet after packet into the picture or the sound track. One mutex guards the tracks and
 * the status, and is not held while the source is being read, so lookups don't wait for the
 * network. Failures end up as text in the status, which GetStatus can wait for.
 */
#include "platform/video_module/packet_store.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Morwick::Platform {

namespace {

constexpr std::size_t LargestVideo = 512 << 20;
/// A stream that ends more than this many seconds before its stated duration was cut short.
constexpr double LargestShortfall = 1;

// The input keeps the address of `stop` for its interrupt callback, so the token must outlive the
// returned input.
Owned<AVFormatContext, avformat_close_input> OpenInput(const std::string& source, const std::stop_token& stop) {
    const bool isLink = source.starts_with("http://") || source.starts_with("https://");
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", isLink ? "http,https,tcp,tls,httpproxy" : "file", 0);
    // Playlists and the like are left out: they would open whatever they name.
    av_dict_set(&options, "format_whitelist", "mov,matroska,ogg", 0);
    av_dict_set(&options, "tls_verify", "1", 0);
    // In microseconds: a connection that stalls for 20 seconds fails.
    av_dict_set(&options, "rw_timeout", "20000000", 0);

    AVFormatContext* input = avformat_alloc_context();
    input->interrupt_callback = {
        [](void* token) -> int { return static_cast<const std::stop_token*>(token)->stop_requested(); },
        const_cast<std::stop_token*>(&stop)};
    // On failure this frees the context itself, so the throw below leaks nothing. The "file:"
    // prefix keeps a path with a colon from being taken for a protocol.
    const int result = avformat_open_input(&input, (isLink ? source : "file:" + source).c_str(), nullptr, &options);
    av_dict_free(&options);
    Checked(result);
    return Owned<AVFormatContext, avformat_close_input>(input);
}

}  // namespace

int Checked(int result) {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(result, text.data(), text.size());
    throw std::runtime_error(text.data());
}

void PacketStore::Fetch(const std::string& source, const std::stop_token& stop) {
    std::string failure;
    try {
        const auto input = OpenInput(source, stop);
        ReadMetadata(*input);
        while (!stop.stop_requested()) {
            OwnedPacket packet(av_packet_alloc());
            const int result = av_read_frame(input.get(), packet.get());
            // The end is a negative result too, so it must be told apart before Checked would
            // throw.
            if (result == AVERROR_EOF) break;
            Checked(result);
            Keep(*input, std::move(packet));
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    const std::scoped_lock lock(_mutex);
    // The longer track counts, as one may rightly end early. With a duration of 60, packets up to
    // 58.5 seconds are a failure and up to 59.2 are not.
    if (failure.empty() && std::max(_pictures.buffered, _sound.buffered) < _status.duration - LargestShortfall) {
        failure = "It is cut short";
    }
    _status.failure = failure;
    _status.complete = failure.empty();
    if (_status.complete) _status.buffered = _status.duration;
    _ended.notify_all();
}

void PacketStore::ReadMetadata(AVFormatContext& input) {
    // Done before locking, since it may read from the source for a while.
    Checked(avformat_find_stream_info(&input, nullptr));
    if (input.duration <= 0) throw std::runtime_error("It has no duration");
    const std::scoped_lock lock(_mutex);
    // Pictures are required, so their absence throws; a negative index for the sound stays and
    // means that there is none.
    _pictures.stream = Checked(av_find_best_stream(&input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0));
    _sound.stream = av_find_best_stream(&input, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    for (Track* track : {&_pictures, &_sound}) {
        if (track->stream < 0) continue;
        track->parameters.reset(avcodec_parameters_alloc());
        // A copy, because the input is closed when Fetch ends.
        Checked(avcodec_parameters_copy(track->parameters.get(), input.streams[track->stream]->codecpar));
    }
    _status.duration = static_cast<double>(input.duration) / AV_TIME_BASE;
}

void PacketStore::Keep(const AVFormatContext& input, OwnedPacket packet) {
    const std::scoped_lock lock(_mutex);
    Track& track = packet->stream_index == _pictures.stream ? _pictures : _sound;
    // Drops packets of other streams, which the line above took for sound, and those without a
    // time.
    if (packet->stream_index != track.stream || packet->pts == AV_NOPTS_VALUE) return;
    _bytes += packet->size;
    if (_bytes > LargestVideo) throw std::runtime_error("It is too large");

    // Rescaling comes first because the start time is already in microseconds. A pts of 180000 at
    // 1/90000 becomes 2000000, and a start time of 500000 leaves 1500000.
    av_packet_rescale_ts(packet.get(), input.streams[track.stream]->time_base, TimeUnit);
    if (input.start_time != AV_NOPTS_VALUE) packet->pts -= input.start_time;
    packet->dts = AV_NOPTS_VALUE;
    // Packets come in decoding order, so a later one may be shown earlier; the maximum keeps this
    // from falling back.
    track.buffered = std::max(track.buffered, static_cast<double>(packet->pts + packet->duration) / AV_TIME_BASE);
    track.packets.push_back(std::move(packet));
    // Playback needs both tracks: pictures up to 12 seconds and sound up to 9.5 give 9.5.
    _status.buffered = _sound.parameters ? std::min(_pictures.buffered, _sound.buffered) : _pictures.buffered;
}

IVideo::Status PacketStore::GetStatus(std::chrono::milliseconds patience) const {
    std::unique_lock lock(_mutex);
    if (patience.count() > 0)
        _ended.wait_for(lock, patience, [this] { return _status.complete || !_status.failure.empty(); });
    return _status;
}

const AVCodecParameters* PacketStore::Parameters(TrackKind kind) const {
    const std::scoped_lock lock(_mutex);
    return TrackOf(kind).parameters.get();
}

// The pointer stays good after the lock is gone: a growing vector moves the owners, not the
// packets.
const AVPacket* PacketStore::Packet(TrackKind kind, std::size_t index) const {
    const std::scoped_lock lock(_mutex);
    const auto& packets = TrackOf(kind).packets;
    return index < packets.size() ? packets[index].get() : nullptr;
}

// With key packets at 0, 2 and 4 seconds, 3.2 gives the one at 2. It is 0 when no key packet is
// early enough or none has been fetched.
std::size_t PacketStore::KeyPacketAt(TrackKind kind, double seconds) const {
    const std::scoped_lock lock(_mutex);
    const auto& packets = TrackOf(kind).packets;
    std::size_t key = 0;
    for (std::size_t index = 0; index < packets.size(); ++index) {
        if (!(packets[index]->flags & AV_PKT_FLAG_KEY)) continue;
        if (static_cast<double>(packets[index]->pts) > seconds * AV_TIME_BASE) break;
        key = index;
    }
    return key;
}

}  // namespace Morwick::Platform
