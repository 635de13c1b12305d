#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/dev_server.h"
#include "platform/input_event.h"
#include "runtime/scene/scenes.h"

namespace Morwick::Drive {

/// The app didn't do what was expected of it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `Failure` unless the condition holds.
void Require(bool condition, const std::string& otherwise);

/// A point of the screen, in pixels from its bottom left: given as such, or as the middle of an active object.
struct Spot {
    /// A point of the main camera's world.
    static Spot InWorld(Vec2 worldPoint);

    Spot(float x, float y) : point(x, y) {}
    Spot(Vec2 screenPoint) : point(screenPoint) {}
    Spot(const SceneObject& object);
    Spot(const Component& component) : Spot(component.Object()) {}
    Spot(const std::string& path);
    Spot(const char* path) : Spot(std::string(path)) {}

    Vec2 point;
};

/// The first active object whose path ends with `path`. Throws `Failure` when there is none.
SceneObject& At(const std::string& path);

/// Whether a press at the object's middle would land on it or on one of its descendants.
bool IsReachable(const SceneObject& object);

/// The whole app, off screen, on a virtual clock, with a seeded generator, a temporary data folder and its own loopback
/// server. It may read the scene, but acts only as a user can. Each step runs the frames that it needs, and throws
/// `Failure` as soon as the app logs an error. Times are seconds of the virtual clock, unless it runs in real time. One
/// may exist at a time.
class Driver {
public:
    static constexpr float UsualPatience = 30;

    struct Options {
        Vec2i screenSize{1920, 1080};
        std::uint64_t seed = 1;
        bool verbose = false;  ///< Prints the app's log and each clip that it starts.
        /// As the app's own loop does, each frame waits for its turn, 60 times a second, counts for the time that it
        /// missed when it is late, and is rasterized when it differs from the last; the workers run beside the frames.
        /// Times are then seconds of real time, and a run no longer repeats exactly.
        bool realTime = false;
        /// Each frame is rasterized, drawing only what changed, and compared with the same frame drawn in full; where
        /// they differ, an error is logged.
        bool checkDamage = false;
    };

    /// What measured frames took, in seconds of real time.
    struct FrameTimes {
        std::vector<double> work;             ///< The app's own, without rasterizing.
        std::vector<double> withRasterizing;  ///< The whole frame.
    };

    Driver();
    explicit Driver(const Options& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    // Runs. A new run stands before its first scene, so that its settings, files and services can still be changed.

    /// Loads the first scene, by name, and runs a frame.
    void Start(const std::string& scene = "Splash");
    /// Quits, and begins another run on the same data folder.
    void NewRun();
    /// Ends the run as closing the window does, and checks what that logged.
    void Quit();
    bool IsRunning() const;

    DevServer& Server();
    /// Holds the folders "data", "cache" and "pictures".
    const std::string& Folder() const;

    // Time

    void RunFrames(int count = 1);
    void Wait(float seconds);
    /// While `times` is set, each frame is rasterized as the window would show it, also on the virtual clock, and its
    /// times are added to it: a frame that is the same as the last costs no rasterizing, as in the window.
    void MeasureFrames(FrameTimes* times);
    /// Calls `watcher` after every frame, until another takes its place.
    void WatchFrames(std::function<void()> watcher);
    /// Answers whether the condition came true in time. It is asked before each frame.
    bool TryWaitUntil(const std::function<bool()>& condition, float patience);
    /// Fails with "Timed out waiting for <what>".
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, float patience = UsualPatience);
    /// Until the scene of this name is loaded and has run a frame.
    void WaitForScene(const std::string& name, float patience = UsualPatience);
    SceneObject& WaitForObject(const std::string& path, float patience = UsualPatience);
    /// Until the object is reachable and has come to rest.
    SceneObject& WaitUntilTappable(const std::string& path, float patience = UsualPatience);
    void WaitUntilTappable(const SceneObject& object, float patience = UsualPatience);

    /// The first `T` on an active object, once there is one.
    template <class T>
    T& WaitFor(float patience = UsualPatience) {
        WaitUntil(
            NameOfType(typeid(T)), [] { return Scenes::Find<T>() != nullptr; }, patience);
        return *Scenes::Find<T>();
    }

    // The finger and the keyboard

    void Press(Spot spot);
    /// In equal steps of one frame each.
    void MoveTo(Spot spot, int frames = 1);
    void Release();
    void Tap(Spot spot);
    /// Waits until the object is tappable, and taps it.
    void TapWhenReady(const std::string& path) { Tap(WaitUntilTappable(path)); }
    /// Rests for a frame before it lets go, so that nothing is flung.
    void Drag(Spot from, Spot to, int frames = 15);
    /// Lets go while still moving.
    void Fling(Spot from, Spot to, int frames = 6);
    /// Presses at the first point, moves on to the next in each frame, and lets go.
    void Trace(const std::vector<Vec2>& screenPoints);
    void TypeText(const std::string& text);
    void PressKey(Platform::InputEvent::KeyCode key);
    /// Any other event, such as a second finger or the loss of the focus.
    void Send(const Platform::InputEvent& event);

    // Looking and listening

    /// Writes the last frame as a PNG file.
    void Screenshot(const std::string& file);
    /// The names of the clips started since the last call.
    std::vector<std::string> TakeClips();
    /// The addresses that the app asked the system to open since the last call.
    std::vector<std::string> TakeOpenedUrls();
    /// The lines of this level that were logged since the last call.
    std::vector<std::string> TakeLog(Log::Level level);
    /// From now on an error that contains this text is no failure.
    void AllowError(std::string text);

private:
    void BeginRun();
    void CheckLog();
    void SendPointer(Platform::InputEvent::Kind kind, Vec2 point);

    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Morwick::Drive
