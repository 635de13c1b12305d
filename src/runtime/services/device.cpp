/*
 * Fills the run's table of system services with functions that only log or give a fixed answer,
 * apart from the clock, which follows the frame loop. Code that calls through Current picks up
 * whatever function was last put in.
 */
#include "runtime/services/device.h"

#include "platform/log.h"
#include "runtime/core/per_run.h"
#include "runtime/core/time.h"

namespace Morwick {

namespace {

Task<> LogReviewRequest() {
    Log::Message("A store review was asked for, but this system has no store");
    // Makes the request end on a later frame instead of at once.
    co_await NextFrame();
}

}  // namespace

DeviceServices& DeviceServices::Current() { return PerRun<DeviceServices>(); }

DeviceServices::DeviceServices()
    : reachability([] { return Reachability::LocalNetwork; }),
      openUrl([](const std::string& url) { Log::Message("Opening {}", Log::Quoted(url)); }),
      requestReview(LogReviewRequest),
      launchReview([] { return Task<>(); }),
      loadSecretKey([] { return Task<std::optional<std::string>>(); }),
      notificationsAllowed([] { return TaskFromResult(true); }),
      showNotification([](const NotificationChannel& /*channel*/, const Notification& notification) {
          Log::Message("Notification: {}: {}", Log::Quoted(notification.title), Log::Quoted(notification.text));
      }),
      now([] {
          using namespace std::chrono;
          // Fractions of a second survive: 1.5 s of unscaled time becomes the epoch plus 1.5 s,
          // cut to the clock's own ticks.
          return system_clock::time_point(duration_cast<system_clock::duration>(duration<double>(Time::UnscaledNow())));
      }) {}

}  // namespace Morwick
