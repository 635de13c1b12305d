#pragma once

#include <string>
#include <vector>

/// Counts what is used, by event name. Events are queued, and an upload appends them to "analytics.log" in the data
/// folder: nothing leaves the machine. What is still queued when the app quits is uploaded then.
namespace Morwick::Analytics {

struct Options {
    std::string key;
    bool trackSessions = false;  ///< Adds a line for the start and the end of the run.
    bool childDirected = false;  ///< Forbids identifiers, which this sink never records anyway.
    bool debugLogging = false;   ///< Repeats each event in the debug log.
};

/// Events may be logged before this; they are uploaded only after it.
void Initialize(Options options);
/// Null before `Initialize`.
const Options* CurrentOptions();

void LogEvent(const std::string& name);
void Upload();

/// The names of this run's events in order, uploaded or not; only the latest thousand are kept.
const std::vector<std::string>& LoggedEvents();

}  // namespace Morwick::Analytics
