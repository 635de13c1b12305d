/*
 * Plays Ogg Vorbis files through OpenAL, with one thread that serves all sounds. `Play` leaves a
 * channel in `_arrivals` under the lock; the thread takes it into its own list and services it
 * again and again. Each service applies the voice's volume and pitch, refills the buffers that
 * have been played and reports the position back. A channel goes when its voice is stopped, its
 * sound runs out or its stream throws, and its destructor then marks the voice as stopped.
 */
#include "platform/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace Morwick::Platform {

namespace {

class VorbisStream final : public ISoundStream {
public:
    explicit VorbisStream(std::string path) : _path(std::move(path)) {}
    ~VorbisStream() override {
        if (_open) ov_clear(&_file);
    }

    Format Open() override {
        _open = ov_fopen(_path.c_str(), &_file) == 0;
        // `ov_info` is asked only once the file is open. A file with too many channels is refused
        // with `_open` still set, so the destructor closes it.
        if (!_open || ov_info(&_file, -1)->channels > 2) throw std::runtime_error("Can't read the sound " + _path);
        const vorbis_info* info = ov_info(&_file, -1);
        return {info->channels, static_cast<int>(info->rate)};
    }

    // A failed seek, such as one beyond the end, makes `Read` answer 0 as if the sound were over.
    // The seek back to 0 for a loop clears this again.
    void Seek(double seconds) override { _pastEnd = ov_time_seek(&_file, seconds) != 0; }

    std::size_t Read(std::span<std::int16_t> samples) override {
        if (_pastEnd) return 0;
        long bytes = OV_HOLE;
        // `OV_HOLE` reports a gap in the data, after which reading can go on. Other negative
        // results throw.
        while (bytes == OV_HOLE) {
            bytes = ov_read(&_file, reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                            std::endian::native == std::endian::big ? 1 : 0, sizeof(std::int16_t), 1, nullptr);
        }
        if (bytes < 0) throw std::runtime_error("The sound " + _path + " is damaged");
        return bytes / sizeof(std::int16_t);
    }

private:
    std::string _path;
    OggVorbis_File _file{};
    bool _open = false;
    bool _pastEnd = false;
};

/// One stream on one OpenAL source, with a few short buffers queued ahead.
class Channel {
public:
    // Makes no OpenAL calls, as it runs on the thread that calls `Play`. The source is made by
    // `Open` on the first `Service`.
    Channel(std::unique_ptr<ISoundStream> stream, std::shared_ptr<Voice> voice)
        : _stream(std::move(stream)), _voice(std::move(voice)) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() {
        _voice->stopped = true;
        if (!_source) return;
        // The source goes first: OpenAL refuses to delete buffers that are still queued on one.
        alDeleteSources(1, &_source);
        alDeleteBuffers(BufferCount, _buffers.data());
    }

    /// Keeps the source fed. False once the sound is over.
    bool Service() {
        // `stopped` is tested first, so a sound stopped before its first service never opens its
        // file.
        if (_voice->stopped || (!_source && !Open())) return false;
        alSourcef(_source, AL_GAIN, _voice->volume);
        alSourcef(_source, AL_PITCH, _voice->pitch);

        // Read before the queue is emptied: a source that stops after that must not replay its old buffers.
        const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
        for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(_source, 1, &buffer);
            _free.push_back(buffer);
            _queuedStarts.pop_front();
        }
        while (!_free.empty() && QueueMore()) {
        }
        // At the end of the stream nothing more is queued, but the channel lives on until the last
        // buffers have been played.
        if (_queuedStarts.empty()) return false;
        // Covers the first start as well as a source that ran dry because the thread came too
        // late.
        if (!playing) alSourcePlay(_source);
        // The offset counts from the front of the queue. The factor 1.0 avoids integer division:
        // 22050 at a rate of 44100 is 0.5 and not 0.
        _voice->position = _queuedStarts.front() + 1.0 * Ask(AL_SAMPLE_OFFSET) / _format.rate;
        return true;
    }

private:
    // Four buffers of a twelfth of a second keep about a third of a second queued at normal pitch.
    static constexpr int BufferCount = 4;
    static constexpr int BuffersPerSecond = 12;

    bool Open() {
        _format = _stream->Open();
        _decodedTo = _voice->position;
        if (_decodedTo > 0) _stream->Seek(_decodedTo);
        // Dividing before multiplying keeps whole frames: 44100 / 12 = 3675 frames, or 7350
        // samples in stereo.
        _samples.resize(static_cast<std::size_t>(_format.rate / BuffersPerSecond) * _format.channels);
        alGenSources(1, &_source);
        if (!_source) return false;
        alGenBuffers(BufferCount, _buffers.data());
        _free.assign(_buffers.begin(), _buffers.end());
        return true;
    }

    // A read may give less than asked for, so only 0 counts as the end. The result falls short
    // only for the last piece.
    std::size_t Decode() {
        std::size_t count = 0;
        while (count < _samples.size()) {
            const std::size_t read = _stream->Read(std::span(_samples).subspan(count));
            if (read == 0) break;
            count += read;
        }
        return count;
    }

    bool QueueMore() {
        std::size_t count = Decode();
        // Starts over only when nothing is left, so no buffer spans the loop and each has one
        // start time. A stream that is still empty after the seek ends the sound instead of
        // looping forever.
        if (count == 0 && _voice->loop) {
            _stream->Seek(_decodedTo = 0);
            count = Decode();
        }
        if (count == 0) return false;
        alBufferData(_free.back(), _format.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _samples.data(),
                     static_cast<ALsizei>(count * sizeof(std::int16_t)), _format.rate);
        alSourceQueueBuffers(_source, 1, &_free.back());
        _free.pop_back();
        _queuedStarts.push_back(_decodedTo);
        // Samples to seconds: 7350 / 2 channels / 44100 is a twelfth of a second.
        _decodedTo += static_cast<double>(count) / _format.channels / _format.rate;
        return true;
    }

    int Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_source, property, &value);
        return value;
    }

    std::unique_ptr<ISoundStream> _stream;
    std::shared_ptr<Voice> _voice;
    ISoundStream::Format _format;
    ALuint _source = 0;
    std::array<ALuint, BufferCount> _buffers{};
    std::vector<ALuint> _free;
    std::deque<double> _queuedStarts;  ///< Where in the sound each queued buffer begins.
    double _decodedTo = 0;
    std::vector<std::int16_t> _samples;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context)
        : _device(device), _context(context), _thread([this](const std::stop_token& stop) { Run(stop); }) {}
    ~OpenAlDevice() override {
        _thread.request_stop();
        // Joining first lets the thread destroy its channels while the context is still current.
        // Channels left in `_arrivals` were never opened and have nothing in OpenAL to free.
        _thread.join();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Play(std::unique_ptr<ISoundStream> stream, std::shared_ptr<Voice> voice) override {
        const std::scoped_lock lock(_mutex);
        _arrivals.emplace_back(std::move(stream), std::move(voice));
        _wake.notify_one();
    }

private:
    static constexpr std::chrono::milliseconds ServiceInterval{15};

    void Run(const std::stop_token& stop) {
        std::list<Channel> channels;
        const auto hasArrivals = [this] { return !_arrivals.empty(); };
        while (!stop.stop_requested()) {
            std::unique_lock lock(_mutex);
            if (channels.empty()) {
                _wake.wait(lock, stop, hasArrivals);
            } else {
                _wake.wait_for(lock, stop, ServiceInterval, hasArrivals);
            }
            channels.splice(channels.end(), _arrivals);
            // Decoding happens without the lock, so `Play` doesn't wait for it.
            lock.unlock();
            channels.remove_if([](Channel& channel) {
                try {
                    return !channel.Service();
                } catch (const std::exception& error) {
                    Log::Error("{}", error.what());
                    return true;
                }
            });
        }
    }

    ALCdevice* _device;
    ALCcontext* _context;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::list<Channel> _arrivals;
    // Must stay the last member: it starts running during construction and uses the mutex, the
    // condition and the list above.
    std::jthread _thread;
};

}  // namespace

std::unique_ptr<ISoundStream> StreamVorbisFile(std::string path) {
    return std::make_unique<VorbisStream>(std::move(path));
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The context is current for the whole process, so the device's thread can use it too.
    alcMakeContextCurrent(context);
    return std::make_unique<OpenAlDevice>(device, context);
}

}  // namespace Morwick::Platform
