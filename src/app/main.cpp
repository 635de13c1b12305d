/*
 * Reads the command line, then prints a text or opens the window and steps the app until the
 * window asks to quit. Run sets things up in an order that matters, and RunUntilQuit ties each
 * frame to the clock through FramePacer. A std::exception on the way ends in main as one line on
 * stderr and exit code 1.
 */
#include <fmt/core.h>

#include <csignal>
#include <thread>

#include "app/app.h"
#include "app/command_line.h"
#include "app/desktop_services.h"
#include "app/frame_pacer.h"
#include "platform/audio_device.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/window.h"
#include "runtime/audio/audio_source.h"
#include "runtime/graphics/graphics.h"
#include "runtime/input/input.h"
#include "runtime/scene/content.h"

namespace Morwick {

namespace {

/// Beside the program in the build folder, or where an installation puts it.
std::string FindContent() {
    // The first place with a manifest wins. For a program in /usr/bin the second is
    // /usr/share/pimble/content.
    const std::string program = Platform::ProgramFolder();
    for (const char* place : {"/content", "/../share/pimble/content", "/../content"}) {
        if (Platform::FileExists(program + place + "/manifest.json")) return program + place;
    }
    throw ContentError(fmt::format("There is no content in {}/content; ./run.sh builds it", program));
}

void RunUntilQuit(App& app, Platform::Window& window) {
    FramePacer pacer(FramePacer::Clock::now());
    while (true) {
        std::this_thread::sleep_until(pacer.Due());
        const Platform::Window::Events events = window.TakeEvents();
        if (events.quit) return;
        if (events.exposed) Graphics::Invalidate();
        for (const auto& event : events.input) Input::Push(event);
        // A frame that begins 40 ms late counts for 1 + 2 periods, so the app steps once by the
        // time of three frames.
        app.Step(static_cast<float>(pacer.Begin(FramePacer::Clock::now())) * Time::FrameSeconds);
        // Comes after the step, which may have changed whether text is wanted.
        window.SetTextInput(Input::WantsText());
    }
}

void Run(const CommandLine& line) {
    const AppConfig config = AppConfig::FromFile(Platform::UserConfigFolder() + "/pimble/config.json");
    const std::string content = FindContent();

    Platform::Window window({"Pimble Academy", line.size.x, line.size.y, line.fullscreen});
    const auto audio = Platform::AudioDevice::Open();
    if (!audio) Log::Warning("There is no sound device, so the app will be silent");

    // Opens the content that the icon below is looked up in. Declared after the window and the
    // sound device, it is destroyed before them.
    App app({content, {window.LogicalScreen().width, window.LogicalScreen().height}, config});
    // Must come before Start, which looks for abandoned drafts in the folders set here.
    UseDesktopServices();
    SetAudioDevice(audio.get());
    if (const ContentEntry* icon = Content::FindEntry("ui/app-icon")) window.SetIcon(icon->path);
    app.Start();
    RunUntilQuit(app, window);
}

}  // namespace

}  // namespace Morwick

int main(int argc, char** argv) {
    Morwick::Platform::StartWithLargePages(argv);
    // A peer that hangs up must fail the write, not end the app.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto line = Morwick::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (line.help) {
            fmt::print("{}", Morwick::CommandLine::Usage);
        } else if (line.version) {
            fmt::print("Pimble Academy {}\n", PIMBLE_VERSION);
        } else {
            Morwick::Run(line);
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "pimble: {}\n", error.what());
        return 1;
    }
}
