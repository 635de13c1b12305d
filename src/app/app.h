#pragma once

#include <string>

#include "runtime/core/math.h"
#include "runtime/frame_loop.h"
#include "runtime/services/app_config.h"

namespace Morwick {

/// One run of the whole app, whoever supplies its clock, its input and its display.
class App {
public:
    static constexpr const char* FirstScene = "scenes/Splash";

    struct Options {
        std::string contentFolder;
        Vec2i screenSize;
        AppConfig config;
    };

    /// Opens the content. Set the run's folders, and replace whichever services you want, before `Start`.
    /// Throws `ContentError`.
    explicit App(const Options& options);

    /// Removes what writes of earlier runs left half done, then loads the scene. Throws `ContentError`.
    void Start(const std::string& scene = FirstScene);
    void Step(float seconds = Time::FrameSeconds) { _loop.Step(seconds); }

private:
    FrameLoop _loop;
};

}  // namespace Morwick
