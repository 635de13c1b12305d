/*
 * Records events in one sink per run, in two forms: bare names for LoggedEvents, and time-stamped
 * lines that wait in memory for the log file. Upload writes nothing until Initialize has set the
 * path and the options. The sink's destructor adds the closing line and uploads the rest.
 */
#include "runtime/services/analytics.h"

#include <fmt/chrono.h>

#include <exception>
#include <optional>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "runtime/core/per_run.h"
#include "runtime/services/folders.h"

namespace Morwick::Analytics {

namespace {

constexpr std::size_t KeptEvents = 1000;

struct Sink {
    Sink() = default;
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    // An exception that left a destructor would end the program, so whatever Upload doesn't handle
    // itself is caught here.
    ~Sink() {
        try {
            if (options && options->trackSessions) Queue("Session end");
            Upload();
        } catch (const std::exception& error) {
            Log::Warning("The end of the session isn't recorded: {}", error.what());
        }
    }

    void Queue(const std::string& name) {
        queued += fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), name);
    }

    void Upload() {
        if (!options || queued.empty()) return;
        try {
            // The queue is emptied before the write, so lines whose write fails are not tried
            // again.
            Platform::AppendToFile(path, std::exchange(queued, {}));
        } catch (const Platform::FileError& error) {
            Log::Warning("{}", error.what());
        }
    }

    std::optional<Options> options;
    std::string path;
    std::string queued;  ///< The lines that are still to be written.
    std::vector<std::string> events;
};

}  // namespace

void Initialize(Options options) {
    Sink& sink = PerRun<Sink>();
    sink.path = Folders::PersistentData() + "/analytics.log";
    // Empty options mark the first call, so initializing again adds no second start line. Events
    // logged earlier stand before that line in the file.
    if (options.trackSessions && !sink.options) sink.Queue("Session start");
    sink.options = std::move(options);
}

const Options* CurrentOptions() {
    const auto& options = PerRun<Sink>().options;
    return options ? &*options : nullptr;
}

void LogEvent(const std::string& name) {
    Sink& sink = PerRun<Sink>();
    if (sink.options && sink.options->debugLogging) Log::Message("Analytics event: {}", name);
    // Event 1001 pushes out event 1. This trims only the names; the queued lines stay complete.
    if (sink.events.size() == KeptEvents) sink.events.erase(sink.events.begin());
    sink.events.push_back(name);
    sink.Queue(name);
}

void Upload() { PerRun<Sink>().Upload(); }

const std::vector<std::string>& LoggedEvents() { return PerRun<Sink>().events; }

}  // namespace Morwick::Analytics
