/*
 * Plays a video with an audio source as its clock. A coroutine opens the video on a worker and
 * then calls `Advance` once a frame, which checks how much has been fetched, starts or holds the
 * clock, and has the picture for the clock's position decoded on a worker. `Play` and `Pause`
 * mostly record a wish that `Advance` carries out. Failures end up as exceptions in `OpenAndPlay`,
 * which ends playback until the next activation.
 */
#include "runtime/video/video_player.h"

#include "platform/video.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/workers.h"
#include "runtime/graphics/texture.h"
#include "runtime/scene/content.h"
#include "runtime/ui/image.h"

namespace Morwick {

namespace {

/// How many seconds must be fetched ahead to go on playing, and to start again after running dry.
constexpr float LeastLead = 0.5F;
// Being well above `LeastLead`, it keeps a slow connection from stopping and starting the video in
// quick turns.
constexpr float StartingLead = 2;
/// In lock-step a video that can be fetched this quickly seems to be there at once.
constexpr std::chrono::seconds LockStepPatience{2};

Task<std::shared_ptr<Platform::IVideo>> Open(std::string path) {
    const ContentEntry* entry = Content::FindEntry(path);
    // The worker shares ownership of this slot, so it can still write there if the coroutine is
    // gone by then.
    const auto video = std::make_shared<std::shared_ptr<Platform::IVideo>>();
    const Task<> opening =
        Workers::Run([video, source = entry ? entry->path : path] { *video = Platform::OpenVideo(source); });
    co_await opening;
    if (Workers::IsLockStep()) (*video)->GetStatus(LockStepPatience);
    co_return std::move(*video);
}

}  // namespace

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("path", &VideoPlayer::_path)
        .Field("screen", &VideoPlayer::_screen)
        .Field("audioSource", &VideoPlayer::_audioSource)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause);
}

void VideoPlayer::Play() {
    if (_finished) Seek(0);
    _wantsToPlay = true;
}

void VideoPlayer::Pause() {
    _wantsToPlay = false;
    // A clock that has just run out is left for `Advance` to notice.
    if (_audioSource->IsPlaying()) SetRunning(false);
}

// `_started` stays set, so a replay doesn't raise `Started` again. A paused video shows the new
// position too, since pictures don't depend on the clock running.
void VideoPlayer::Seek(float milliseconds) {
    _finished = false;
    _audioSource->Seek(milliseconds / 1000);
}

void VideoPlayer::OnDisabled() {
    _playing.Stop();
    // The clip's callback shares ownership of the video, so resetting `_video` alone would not let
    // it go.
    if (_audioSource) _audioSource->SetClip(nullptr);
    _video.reset();
    _decoding = {};
    _room = {};
    _duration = _buffered = 0;
    _shownPosition = -1;
    _wantsToPlay = _running = _started = _finished = false;
}

Step VideoPlayer::OpenAndPlay() {
    _screen->SetEnabled(false);
    _wantsToPlay = true;
    try {
        const auto opening = Open(_path);
        _video = co_await opening;
        while (true) {
            Advance();
            co_await NextFrame();
        }
    } catch (const std::exception& error) {
        // Leaves the query of a link out of the log; a path without one is logged whole.
        Log::Error("The video {} can't be played: {}", _path.substr(0, _path.find('?')), error.what());
        Pause();
        Events.Raise(VideoEvent::Error);
    }
}

/// Any of the events may switch the player off, so each is the last thing that its frame does.
void VideoPlayer::Advance() {
    const Platform::IVideo::Status status = _video->GetStatus();
    _buffered = static_cast<float>(status.buffered);
    // At 10 seconds a running clock stops once no more than 10.5 are fetched, and starts again
    // only beyond 12.
    const bool canGoOn = status.complete || _buffered - Position() > (_running ? LeastLead : StartingLead);
    // A failed download matters only when the fetched part runs out; until then the video plays
    // on.
    if (!canGoOn && !status.failure.empty()) throw std::runtime_error(status.failure);
    if (_duration == 0) {
        if (status.duration > 0) Load(static_cast<float>(status.duration));
        return;
    }

    // The clock has stopped by itself, so the clip is over. This comes before `SetRunning`, which
    // could clear `_running` and so lose the end.
    if (_running && !_audioSource->IsPlaying()) {
        _wantsToPlay = _running = false;
        _finished = true;
        return Events.Raise(VideoEvent::FinishedPlaying);
    }
    SetRunning(_wantsToPlay && canGoOn);
    // One picture is decoded at a time. If that takes longer than a frame, the positions in
    // between are skipped and the picture catches up with the sound.
    if (_decoding.IsCompleted()) {
        _decoding.Result();
        if (Position() != _shownPosition && Position() <= _buffered) _decoding = ShowPictureAt(Position());
    }
    if (_running && !std::exchange(_started, true)) Events.Raise(VideoEvent::Started);
}

void VideoPlayer::Load(float duration) {
    _duration = duration;
    // The clip is as long as the video, so its end is also the end of the video.
    const auto sound = std::make_shared<AudioClip>(duration, [video = _video] { return video->StreamSound(); });
    sound->SetName(_path);
    _audioSource->SetClip(sound);
    Events.Raise(VideoEvent::MetaDataReady);
}

void VideoPlayer::SetRunning(bool running) {
    // Only a change reaches the audio source, which lets `Advance` call this in each frame.
    if (running == std::exchange(_running, running)) return;
    if (running) {
        _audioSource->Play();
    } else {
        _audioSource->Pause();
    }
}

Task<> VideoPlayer::ShowPictureAt(float seconds) {
    // Noted before decoding, so that a position that yields no picture isn't tried again in every
    // frame.
    _shownPosition = seconds;
    struct Decoded {
        std::vector<std::uint8_t> room;
        std::optional<Platform::IVideo::Picture> picture;
    };
    const auto result = std::make_shared<Decoded>(std::move(_room));
    const Task<> decoding =
        Workers::Run([result, seconds, video = _video] { result->picture = video->PictureAt(seconds, result->room); });
    co_await decoding;
    _room = std::move(result->room);
    if (!result->picture) co_return;

    Platform::IVideo::Picture& picture = *result->picture;
    Pixels pixels({picture.width, picture.height}, std::move(picture.rgba));
    if (_picture) {
        // The bytes of the replaced picture become the room for the next one, which spares an
        // allocation per picture.
        _room = _picture->SetPixels(std::move(pixels)).Release();
    } else {
        _picture = std::make_shared<Texture>(std::move(pixels), TextureOptions{.opaque = true});
    }
    _screen->SetTexture(_picture);
    _screen->SetEnabled(true);
}

float VideoPlayer::Position() const {
    // Also covers the time between the clock running out and `Advance` noticing it.
    const bool atEnd = _finished || (_running && !_audioSource->IsPlaying());
    return atEnd ? _duration : _audioSource->Position();
}

}  // namespace Morwick
