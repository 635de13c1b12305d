#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/task.h"

namespace Morwick {

enum class Reachability { None, CarrierData, LocalNetwork };

/// A kind of notification, which the user could switch off on its own. A desktop has no use for most of this.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    bool bypassesDoNotDisturb = false;
    bool privateOnLockScreen = true;
};

struct Notification {
    std::string title;
    std::string text;
};

/// What the app asks of the system around it. A run starts with stand-ins that touch nothing, are on a local network
/// and always succeed; the app puts the real ones in, and a test replaces whichever it wants to watch or break.
struct DeviceServices {
    static DeviceServices& Current();

    DeviceServices();

    std::function<Reachability()> reachability;
    /// Opens a web page or a mail draft.
    std::function<void(const std::string& url)> openUrl;
    /// The two halves of the store's review flow. A failure's message is the name of its error code. A desktop has no
    /// store, so there the request is only logged.
    std::function<Task<>()> requestReview;
    std::function<Task<>()> launchReview;

    /// The key that the system's key store keeps for the app; none where there is no key store, as in the stand-in, or
    /// where it doesn't answer within a few seconds.
    std::function<Task<std::optional<std::string>>()> loadSecretKey;

    /// Asked without holding up a frame.
    std::function<Task<bool>()> notificationsAllowed;
    /// Shows it now. The channel is registered by being used.
    std::function<void(const NotificationChannel&, const Notification&)> showNotification;

    /// None on any other system.
    std::optional<int> androidApiLevel;

    /// The system's clock. The stand-in counts from the epoch by the frame loop's unscaled time, so that a run on a
    /// virtual clock tells the same times again.
    std::function<std::chrono::system_clock::time_point()> now;
};

}  // namespace Morwick
