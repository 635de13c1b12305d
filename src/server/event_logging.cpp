/*
 * Starts analytics once and sends named events to it. LogEvents does the start when created;
 * AnalyticsLogger joins an id and a state into an event name and keeps recent names in a limited
 * cache.
 */
#include "server/event_logging.h"

#include "runtime/services/analytics.h"
#include "runtime/services/app_config.h"
#include "runtime/services/device.h"

namespace Morwick {

namespace {

constexpr int OldestAndroidWithAnalytics = 21;

}  // namespace

void LogEvents::IconClick(const std::string& nameOfCategory) { Analytics::LogEvent(nameOfCategory + " content"); }

void LogEvents::OnCreated() {
    const std::optional<int> apiLevel = DeviceServices::Current().androidApiLevel;
    // Options already present mean that analytics is running. An unknown API level does not
    // prevent the start.
    if (Analytics::CurrentOptions() || (apiLevel && *apiLevel < OldestAndroidWithAnalytics)) return;
    Analytics::Initialize(
        {.key = AppConfig::Current().analyticsKey, .trackSessions = true, .childDirected = true, .debugLogging = true});
    Analytics::LogEvent("User properties");
    Analytics::Upload();
}

void AnalyticsLogger::Log(const std::string& eventID, const std::string& eventState) {
    // The cache saves only the joining; the event is logged on every call.
    const std::pair key(eventID, eventState);
    std::optional<std::string> name = _cachedEventLogs.TryGetValue(key);
    if (!name) {
        name = eventID + Separator + eventState;
        _cachedEventLogs.Add(key, *name);
    }
    Analytics::LogEvent(*name);
}

}  // namespace Morwick
