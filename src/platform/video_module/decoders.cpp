extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/video_module/packet_store.h"

namespace Morwick::Platform {

namespace {

using Frame = Owned<AVFrame, av_frame_free>;

// In seconds: a `pts` of 1,500,000 is 1.5. This relies on frames keeping the time unit of their
// packets, counted in `AV_TIME_BASE` parts of a second.
double TimeOf(const AVFrame& frame) { return static_cast<double>(frame.pts) / AV_TIME_BASE; }

/// Turns one track's packets into frames, in the order in which they are shown.
class TrackDecoder {
public:
    // Throws when the store has no such track or no decoder is found for it, so whoever has
    // constructed one may rely on the track's parameters being there.
    TrackDecoder(std::shared_ptr<const PacketStore> store, TrackKind kind) : _store(std::move(store)), _kind(kind) {
        const AVCodecParameters* parameters = _store->Parameters(kind);
        const AVCodec* codec = parameters ? avcodec_find_decoder(parameters->codec_id) : nullptr;
        if (!codec) throw std::runtime_error("There is no decoder for the video's format");
        _codec.reset(avcodec_alloc_context3(codec));
        Checked(avcodec_parameters_to_context(_codec.get(), parameters));
        _codec->pkt_timebase = PacketStore::TimeUnit;
        Checked(avcodec_open2(_codec.get(), codec, nullptr));
    }

    /// Whether going straight on would decode packets that a seek to this moment skips.
    bool IsFarBefore(double seconds) const { return _store->KeyPacketAt(_kind, seconds) > _next; }

    /// The next frames begin at or before this moment.
    void Seek(double seconds) {
        // Drops the frames still held from the old place. It also ends the draining state, in
        // which the decoder would take no more packets after `Next` has reached the end.
        avcodec_flush_buffers(_codec.get());
        _next = _store->KeyPacketAt(_kind, seconds);
    }

    /// Null at the end of what has been fetched.
    Frame Next() {
        // Asks the decoder for a frame first and feeds it a packet only when it wants more, as one
        // packet may yield no frame or several. Null can mean the true end or merely that fetching
        // lags behind; in the second case `_next` stays put, and a later call carries on from
        // there.
        Frame frame(av_frame_alloc());
        while (true) {
            const int result = avcodec_receive_frame(_codec.get(), frame.get());
            if (result == AVERROR_EOF) return nullptr;
            if (result >= 0) return frame;
            if (result != AVERROR(EAGAIN)) Checked(result);
            // Must be read before the packet. The other way round, the last packets could arrive
            // between the two calls, and a missing packet paired with a complete status would
            // drain the decoder too early.
            const bool complete = _store->GetStatus().complete;
            const AVPacket* packet = _store->Packet(_kind, _next);
            if (!packet && !complete) return nullptr;
            if (packet) ++_next;
            // No packet tells the decoder to give up the frames that it holds back.
            Checked(avcodec_send_packet(_codec.get(), packet));
        }
    }

private:
    std::shared_ptr<const PacketStore> _store;
    TrackKind _kind;
    Owned<AVCodecContext, avcodec_free_context> _codec;
    // Index of the packet to send next, which may be ahead of the frame last received.
    std::size_t _next = 0;
};

// Picks the picture for a moment by decoding up to the first frame that lies beyond it. That frame
// waits in `_upcoming` for a later call, and only the chosen one is converted.
class PictureDecoder {
public:
    explicit PictureDecoder(std::shared_ptr<const PacketStore> store) : _track(std::move(store), TrackKind::Pictures) {}

    std::optional<IVideo::Picture> At(double seconds, std::vector<std::uint8_t>& room) {
        // Going back needs a seek, as frames come in rising order. Going forward needs one only
        // when a later key packet can be used: with key packets 0 and 50 and `_next` at 10, a
        // moment that belongs to packet 50 skips the 40 between.
        const bool jumped = seconds < _askedFor || _track.IsFarBefore(seconds);
        _askedFor = seconds;
        if (jumped) {
            _track.Seek(seconds);
            _upcoming.reset();
        }
        Frame due;
        // With frames at 0, 0.04 and 0.08, a call for 0.05 passes over the first, answers the
        // second and keeps the third. A call for 0.06 then finds nothing due.
        while (_upcoming || (_upcoming = _track.Next())) {
            // The very first picture is shown even if it begins a little late.
            if (TimeOf(*_upcoming) > seconds && (due || _converter)) break;
            due = std::move(_upcoming);
        }
        // `room` is taken only when there is a picture to fill it; otherwise the caller keeps its
        // bytes.
        return due ? std::optional(Convert(*due, std::move(room))) : std::nullopt;
    }

private:
    IVideo::Picture Convert(const AVFrame& frame, std::vector<std::uint8_t> room) {
        // The library either answers the old context or frees it and makes a new one, so ownership
        // must be released to it first.
        _converter.reset(sws_getCachedContext(_converter.release(), frame.width, frame.height,
                                              static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                              AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!_converter) throw std::runtime_error("The video's pictures have an unknown format");
        // The converter writes whole blocks, so it needs rows with room behind them. They are kept for the next
        // picture, which is nearly always of the same size.
        if (!_converted) _converted.reset(av_frame_alloc());
        // An emptied frame makes `sws_scale_frame` allocate a buffer of the new size; otherwise
        // the old buffer is written again.
        if (_converted->width != frame.width || _converted->height != frame.height) av_frame_unref(_converted.get());
        const Frame& converted = _converted;
        Checked(sws_scale_frame(_converter.get(), converted.get(), &frame));

        IVideo::Picture picture{frame.width, frame.height, std::move(room)};
        const std::size_t rowSize = 4UL * frame.width;
        // Allocates nothing when the recycled bytes already have the capacity.
        picture.rgba.resize(rowSize * frame.height);
        for (int row = 0; row < frame.height; ++row) {
            // Rows are copied one by one because the source's may be padded, and because their
            // order turns round: of three rows, row 0 goes to offset 2 * `rowSize`.
            std::memcpy(picture.rgba.data() + (frame.height - 1 - row) * rowSize,
                        converted->data[0] + static_cast<std::ptrdiff_t>(row) * converted->linesize[0], rowSize);
        }
        return picture;
    }

    TrackDecoder _track;
    Frame _upcoming;
    double _askedFor = 0;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> _converter{nullptr, sws_freeContext};
    Frame _converted;
};

// Delivers a track's sound as interleaved 16-bit stereo at the track's own rate. `Open` must come
// before `Seek` and `Read`, which use the decoder that it makes.
class SoundDecoder final : public ISoundStream {
public:
    explicit SoundDecoder(std::shared_ptr<const PacketStore> store) : _store(std::move(store)) {}

    Format Open() override {
        _track.emplace(_store, TrackKind::Sound);
        _rate = _store->Parameters(TrackKind::Sound)->sample_rate;
        if (_rate < LowestRate) throw std::runtime_error("The video's sound has no usable rate");
        return {Channels, _rate};
    }

    void Seek(double seconds) override {
        _track->Seek(seconds);
        // The decoder may start earlier than asked; `Convert` cuts off what lies before this
        // moment.
        _from = seconds;
        _unread = {};
    }

    std::size_t Read(std::span<std::int16_t> samples) override {
        // Loops because a frame that ends before `_from` leaves nothing to read. One call answers
        // at most the rest of one frame, counted in single values, not stereo pairs; 0 means that
        // no frame is to be had now.
        while (_unread.empty()) {
            const Frame frame = _track->Next();
            if (!frame) return 0;
            Convert(*frame);
        }
        const std::size_t count = std::min(samples.size(), _unread.size());
        std::copy_n(_unread.begin(), count, samples.begin());
        _unread = _unread.subspan(count);
        return count;
    }

private:
    static constexpr int Channels = 2;
    static constexpr int LowestRate = 1000;

    void Convert(const AVFrame& frame) {
        // Replaces the memory that `_unread` points into, so this may run only once that is used
        // up, as in `Read`.
        _converted.reset(av_frame_alloc());
        av_channel_layout_default(&_converted->ch_layout, Channels);
        _converted->format = AV_SAMPLE_FMT_S16;
        _converted->sample_rate = _rate;
        Checked(swr_convert_frame(_converter.get(), _converted.get(), &frame));

        // If `_from` is 2.0 and the frame begins at 1.99, 480 samples per channel are dropped at
        // 48,000 Hz. The clamp keeps a frame that begins later whole and drops no more than there
        // is.
        const auto early =
            static_cast<std::size_t>(std::clamp((_from - TimeOf(frame)) * _rate, 0.0, 1.0 * _converted->nb_samples));
        _unread = std::span(reinterpret_cast<const std::int16_t*>(_converted->data[0]),
                            static_cast<std::size_t>(_converted->nb_samples) * Channels)
                      .subspan(early * Channels);
    }

    std::shared_ptr<const PacketStore> _store;
    std::optional<TrackDecoder> _track;
    Owned<SwrContext, swr_free> _converter{swr_alloc()};
    int _rate = 0;
    double _from = 0;
    Frame _converted;
    std::span<const std::int16_t> _unread;
};

// Ties one fetching thread to the decoders that read its packets. They share only the store, which
// lives until the last of them lets go of it.
class Video final : public IVideo {
public:
    explicit Video(const std::string& source)
        : _fetcher([store = _store, source](const std::stop_token& stop) { store->Fetch(source, stop); }) {}
    /// Not joined: a name look-up can't be interrupted, and the thread owns all that it uses.
    ~Video() override {
        _fetcher.request_stop();
        // Without this the `std::jthread` would join in its own destructor and wait for the
        // network.
        _fetcher.detach();
    }

    Status GetStatus(std::chrono::milliseconds patience) const override { return _store->GetStatus(patience); }

    std::optional<Picture> PictureAt(double seconds, std::vector<std::uint8_t>& room) override {
        // Made on first use rather than with the video. If that throws, the optional stays empty
        // and the next call tries again.
        if (!_pictures) _pictures.emplace(_store);
        return _pictures->At(seconds, room);
    }

    std::unique_ptr<ISoundStream> StreamSound() const override {
        // Each stream has its own decoder and position, so it disturbs neither the pictures nor
        // another stream.
        return _store->Parameters(TrackKind::Sound) ? std::make_unique<SoundDecoder>(_store) : nullptr;
    }

private:
    // Must be declared before `_fetcher`, whose thread function copies this pointer while the
    // members are initialized in order.
    std::shared_ptr<PacketStore> _store = std::make_shared<PacketStore>();
    std::optional<PictureDecoder> _pictures;
    std::jthread _fetcher;
};

}  // namespace

// The app finds this by its plain name at run time, where nothing checks the type: name and
// parameters must match `VideoModuleEntry` and its loader.
extern "C" [[gnu::visibility("default")]] void PimbleOpenVideo(const std::string& source,
                                                               std::shared_ptr<IVideo>& video) {
    // Failures are reported to the app, which logs them once.
    av_log_set_level(AV_LOG_QUIET);
    video = std::make_shared<Video>(source);
}

}  // namespace Morwick::Platform
