/*
 * Runs the app frame by frame and turns user actions and waits into frames. Taps, drags, typing
 * and waits all end up in `RunFrames`, which steps the app, rasterizes where asked and then checks
 * the captured log, so an error surfaces as a `Failure` in the frame that logged it. `BeginRun`
 * builds an app and points its services at the driver's folder and server; `Start` must follow
 * before there is a scene, and after `Quit` no frame can run until `NewRun`. The callbacks that
 * `BeginRun` installs write into the one `State`, which outlives the runs.
 */
#include "drive/driver.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "app/app.h"
#include "app/frame_pacer.h"
#include "platform/files.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/random.h"
#include "runtime/core/screen.h"
#include "runtime/core/workers.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"
#include "runtime/input/rays.h"
#include "runtime/services/device.h"
#include "runtime/services/folders.h"

namespace Morwick::Drive {

namespace {

using Kind = Platform::InputEvent::Kind;

/// Takes the log over for as long as it lives.
class LogCapture {
public:
    explicit LogCapture(bool print)
        : _previous(Log::SetSink([this, print](Log::Level level, std::string_view text) {
              const std::scoped_lock lock(_mutex);
              if (print) fmt::print("{}: {}\n", EnumName(level), text);
              _lines.emplace_back(level, text);
              // Errors are kept twice, so that `CheckLog` can use them up without taking them from
              // `TakeLog`, and the other way round.
              if (level == Log::Level::Error) _newErrors.emplace_back(text);
          })) {}
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink(std::move(_previous)); }

    std::vector<std::string> TakeNewErrors() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_newErrors, {});
    }

    std::vector<std::string> Take(Log::Level level) {
        const std::scoped_lock lock(_mutex);
        std::vector<std::string> taken;
        for (const auto& line : _lines) {
            if (line.first == level) taken.push_back(line.second);
        }
        std::erase_if(_lines, [level](const auto& line) { return line.first == level; });
        return taken;
    }

private:
    // Declared ahead of `_previous`, whose initializer already installs the sink: members are
    // built in this order, so the lock and the lists exist before the first line can arrive.
    std::mutex _mutex;
    std::vector<std::pair<Log::Level, std::string>> _lines;
    std::vector<std::string> _newErrors;
    Log::Sink _previous;
};

// Rounds to whole frames: at a sixtieth of a second each, 0.7 s makes 42, and less than half a
// frame makes none.
int FramesIn(float seconds) { return RoundToInt(seconds / Time::FrameSeconds); }

/// A condition that holds once the object has been reachable at one place for a few frames.
std::function<bool()> Tappable(std::function<const SceneObject*()> find) {
    constexpr int RestingFrames = 3;
    // The count lives in the closure, so a wait must keep calling the same copy. Looks at x 100,
    // 140, 141, 141, 141 count 0, 0, 1, 2, 3, and the last one holds; a drift of under 2 pixels a
    // look passes as rest.
    return [find = std::move(find), last = Vec2(-1), rested = 0]() mutable {
        const SceneObject* object = find();
        const Vec2 point = object && IsReachable(*object) ? Rays::ScreenPointOf(*object) : Vec2(-1);
        rested = point.x >= 0 && glm::distance(point, last) < 2 ? rested + 1 : 0;
        last = point;
        return rested >= RestingFrames;
    };
}

}  // namespace

// Callers build `otherwise` even when the condition holds, so it must not rest on what the
// condition guards.
void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw Failure(otherwise);
}

Spot Spot::InWorld(Vec2 worldPoint) {
    Require(Camera::Main() != nullptr, "The scene has no camera");
    return Camera::Main()->WorldToScreen(worldPoint);
}

Spot::Spot(const SceneObject& object) : point(Rays::ScreenPointOf(object)) {}

Spot::Spot(const std::string& path) : Spot(At(path)) {}

SceneObject& At(const std::string& path) {
    SceneObject* object = Scenes::FindObject(path);
    Require(object != nullptr, fmt::format("There is no active object \"{}\" in {}", path, Scenes::ActiveName()));
    return *object;
}

bool IsReachable(const SceneObject& object) {
    const Vec2 point = Rays::ScreenPointOf(object);
    if (!Input::IsEnabled() || !Rect::Between(Vec2(0), Screen::Size()).Contains(point)) return false;
    // Something that covers the object makes it unreachable: the ray then hits the cover, which
    // isn't inside the object.
    const RayHit hit = Rays::Cast(point);
    return hit.object && hit.object->IsInside(object);
}

struct Driver::State {
    Options options;
    LogCapture log{options.verbose};
    Platform::TemporaryFolder folder;
    DevServer server;
    std::vector<std::string> allowedErrors;
    std::vector<std::string> clips;
    std::vector<std::string> openedUrls;
    std::function<void()> frameWatcher;
    // Borrowed from the caller, who must keep it alive until `MeasureFrames` is given another or
    // null.
    FrameTimes* measured = nullptr;
    std::optional<FramePacer> pacer;
    Vec2 finger{0};
    // Last, so that it is destroyed first: its callbacks refer to the lists above, and what it
    // logs on the way out still finds `log`.
    std::optional<App> app;
};

Driver::Driver() : Driver(Options()) {}

Driver::Driver(const Options& options) : _state(std::make_unique<State>(options)) {
    // The software rasterizer takes fixed-point shortcuts in a tile by what else lies in it, so the same pixel drawn
    // in other company may come out a level apart, or take a neighbouring texel of a picture shown small. Without
    // them the two ways of drawing a frame must agree exactly. Only a context made from now on reads this.
    if (options.checkDamage) setenv("LP_PERF", "no_rast_linear,no_linear", 0);
    BeginRun();
}

// Defined here, where `State` is complete. It doesn't check the log, so errors logged while the
// app closes come to light only through `Quit`.
Driver::~Driver() = default;

// Replaces the app and the pacer, and leaves the rest of `State` alone: the folder, the allowed
// errors, untaken clips and the frame watcher carry over into the next run.
void Driver::BeginRun() {
    State& state = *_state;
    AppConfig config;
    config.connectivityCheckUrl = state.server.Url(DevServer::Probe);
    config.ipEchoUrl = state.server.Url(DevServer::AddressEcho);
    config.serverBaseUrl = state.server.Url();
    state.app.emplace(App::Options{PIMBLE_CONTENT_DIR, state.options.screenSize, config});

    Folders::SetBelow(state.folder.Path());
    Workers::SetLockStep(!state.options.realTime);
    // The next real-time frame starts a new schedule, so the pause between runs doesn't count as
    // lateness.
    state.pacer.reset();
    Random::Seed(state.options.seed);
    DeviceServices::Current().openUrl = [&state](const std::string& url) { state.openedUrls.push_back(url); };
    SignalOf<ClipStartedSignal>().Add([&state](const AudioClip& clip, const AudioSource& /*source*/) {
        if (state.options.verbose) fmt::print("Clip at {:.2f} s: {}\n", Time::UnscaledNow(), clip.Name());
        state.clips.push_back(clip.Name());
    });
}

void Driver::Start(const std::string& scene) {
    _state->app->Start("scenes/" + scene);
    RunFrames();
}

void Driver::NewRun() {
    Quit();
    BeginRun();
}

void Driver::Quit() {
    // The app goes first, so that errors logged while it closes are checked too. When the check
    // throws, the app is already gone and `IsRunning` answers false.
    _state->app.reset();
    CheckLog();
}

bool Driver::IsRunning() const { return _state->app.has_value(); }

DevServer& Driver::Server() { return _state->server; }

const std::string& Driver::Folder() const { return _state->folder.Path(); }

void Driver::RunFrames(int count) {
    Require(IsRunning(), "The app has quit");
    using Clock = FramePacer::Clock;
    const auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    State& state = *_state;
    if (state.options.checkDamage) Graphics::CheckDamage(true);
    for (int frame = 0; frame < count; ++frame) {
        float seconds = Time::FrameSeconds;
        if (state.options.realTime) {
            if (!state.pacer) state.pacer.emplace(Clock::now());
            std::this_thread::sleep_until(state.pacer->Due());
            // A late frame counts for those it missed: when `Begin` answers 3, this step covers
            // three frames' time.
            seconds *= static_cast<float>(state.pacer->Begin(Clock::now()));
        }
        const Clock::time_point start = Clock::now();
        state.app->Step(seconds);
        if (state.measured) state.measured->work.push_back(secondsSince(start));
        if (state.measured || state.options.realTime || state.options.checkDamage) Graphics::Rasterize();
        if (state.measured) state.measured->withRasterizing.push_back(secondsSince(start));
        // Comes after rasterizing, so that a difference found by the damage check fails this very
        // frame. The watcher isn't called for a frame that failed.
        CheckLog();
        if (state.frameWatcher) state.frameWatcher();
    }
}

void Driver::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

void Driver::MeasureFrames(FrameTimes* times) { _state->measured = times; }

void Driver::WatchFrames(std::function<void()> watcher) { _state->frameWatcher = std::move(watcher); }

bool Driver::TryWaitUntil(const std::function<bool()>& condition, float patience) {
    // The condition is asked once more than frames are run: a patience of 3 frames allows four
    // looks, and none allows one. If it holds at the first look, no frame runs.
    for (int frames = FramesIn(patience); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

void Driver::WaitUntil(const std::string& what, const std::function<bool()>& condition, float patience) {
    if (TryWaitUntil(condition, patience)) return;
    throw Failure(fmt::format("Timed out waiting for {} ({} s, in {})", what, patience, Scenes::ActiveName()));
}

void Driver::WaitForScene(const std::string& name, float patience) {
    WaitUntil(
        "the scene " + name, [&] { return Scenes::ActiveName() == name; }, patience);
    RunFrames();
}

SceneObject& Driver::WaitForObject(const std::string& path, float patience) {
    WaitUntil(
        "the object " + path, [&] { return Scenes::FindObject(path) != nullptr; }, patience);
    return At(path);
}

SceneObject& Driver::WaitUntilTappable(const std::string& path, float patience) {
    WaitUntil(path + " to be tappable", Tappable([&] { return Scenes::FindObject(path); }), patience);
    return At(path);
}

void Driver::WaitUntilTappable(const SceneObject& object, float patience) {
    const Handle<const SceneObject> handle(object);
    WaitUntil(object.Path() + " to be tappable", Tappable([&] { return handle.Get(); }), patience);
}

void Driver::Press(Spot spot) { SendPointer(Kind::PointerDown, spot.point); }

void Driver::MoveTo(Spot spot, int frames) {
    // A copy, since `SendPointer` moves the finger in each step. From 0 to 80 in 8 frames the
    // steps end at 10, 20 and so on to exactly 80; no frames means no move.
    const Vec2 from = _state->finger;
    for (int frame = 1; frame <= frames; ++frame) {
        SendPointer(Kind::PointerMove, Lerp(from, spot.point, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void Driver::Release() { SendPointer(Kind::PointerUp, _state->finger); }

void Driver::Tap(Spot spot) {
    Press(spot);
    Release();
}

void Driver::Drag(Spot from, Spot to, int frames) {
    Press(from);
    MoveTo(to, frames);
    RunFrames();
    Release();
}

void Driver::Fling(Spot from, Spot to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Driver::Trace(const std::vector<Vec2>& screenPoints) {
    // An empty list throws `std::out_of_range` here, not `Failure`. One point alone makes a tap.
    Press(screenPoints.at(0));
    for (std::size_t index = 1; index < screenPoints.size(); ++index) MoveTo(screenPoints[index]);
    Release();
}

void Driver::TypeText(const std::string& text) { Send({.kind = Kind::Text, .text = text}); }

void Driver::PressKey(Platform::InputEvent::KeyCode key) { Send({.kind = Kind::Key, .key = key}); }

void Driver::Send(const Platform::InputEvent& event) {
    Input::Push(event);
    // Gives the app a frame to take in this event before the next is sent, so a tap lasts two
    // frames.
    RunFrames();
}

void Driver::SendPointer(Kind kind, Vec2 point) {
    _state->finger = point;
    Send({.kind = kind, .x = point.x, .y = point.y, .finger = 0});
}

void Driver::Screenshot(const std::string& file) {
    Platform::WriteFile(file, Graphics::ReadScreen().EncodePng());
    CheckLog();
}

std::vector<std::string> Driver::TakeClips() { return std::exchange(_state->clips, {}); }

std::vector<std::string> Driver::TakeOpenedUrls() { return std::exchange(_state->openedUrls, {}); }

std::vector<std::string> Driver::TakeLog(Log::Level level) { return _state->log.Take(level); }

void Driver::AllowError(std::string text) { _state->allowedErrors.push_back(std::move(text)); }

void Driver::CheckLog() {
    // Taking the errors empties the list, so one that has thrown isn't raised again, nor are those
    // behind it. An allowed text may match anywhere in the error, and an empty one matches them
    // all.
    for (const std::string& error : _state->log.TakeNewErrors()) {
        const auto allows = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        Require(std::ranges::any_of(_state->allowedErrors, allows), "The app logged an error: " + error);
    }
}

}  // namespace Morwick::Drive
