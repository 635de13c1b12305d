/*
 * Points the run's folders and device services at the desktop. UseDesktopServices swaps entries of
 * the shared DeviceServices, so whoever calls them afterwards gets the desktop's answers. The
 * questions for the secret key and for notifications may block, so they run on a thread of their
 * own while the coroutine that asked waits for a limited time. When no answer comes, the app goes
 * on without it.
 */
#include "app/desktop_services.h"

#include "platform/desktop.h"
#include "platform/desktop_bus.h"
#include "platform/files.h"
#include "platform/log.h"
#include "runtime/core/workers.h"
#include "runtime/services/device.h"
#include "runtime/services/folders.h"

namespace Morwick {

namespace {

/// Seconds. A key ring that is locked may wait for its password for ever, and a session bus that is stuck for longer.
constexpr float KeyStorePatience = 10;
constexpr float BusPatience = 5;

std::optional<std::string> FetchTokenKey(const std::stop_token& stop) {
    return Platform::FetchSecretKey("server token", stop);
}

bool AskForNotificationService(const std::stop_token& /*stop*/) { return Platform::HasNotificationService(); }

}  // namespace

Task<std::optional<std::string>> DesktopServices::LoadSecretKey() {
    const auto fetching = Workers::OnOwnThread<std::optional<std::string>>(FetchTokenKey, KeyStorePatience);
    // The outer optional is empty when time ran out, the inner one when FetchTokenKey came back
    // without a key. Only the first gets a warning, and value_or below folds both into none.
    const std::optional<std::optional<std::string>> key = co_await fetching;
    if (!key) {
        Log::Warning("The desktop's key store didn't answer within {} s, so the server's token serves this run only",
                     KeyStorePatience);
    }
    co_return key.value_or(std::nullopt);
}

Task<bool> DesktopServices::NotificationsAllowed() {
    const auto asking = Workers::OnOwnThread<bool>(AskForNotificationService, BusPatience);
    const std::optional<bool> allowed = co_await asking;
    co_return allowed.value_or(false);
}

void UseDesktopServices() {
    Folders::Set(Platform::UserDataFolder() + "/pimble", Platform::UserCacheFolder() + "/pimble",
                 Platform::UserPicturesFolder());

    DeviceServices& device = DeviceServices::Current();
    device.reachability = [] { return Platform::HasNetwork() ? Reachability::LocalNetwork : Reachability::None; };
    device.openUrl = [](const std::string& url) {
        if (!Platform::OpenUrl(url)) Log::Warning("Can't open {}", Log::Quoted(url));
    };
    device.loadSecretKey = DesktopServices::LoadSecretKey;
    device.now = [] { return std::chrono::system_clock::now(); };
    device.notificationsAllowed = DesktopServices::NotificationsAllowed;
    // The capture takes the present handler before the assignment replaces it, so a notification
    // that the desktop doesn't show still goes there.
    device.showNotification = [logIt = device.showNotification](const NotificationChannel& channel,
                                                                const Notification& notification) {
        if (!Platform::ShowNotification(notification.title, notification.text)) logIt(channel, notification);
    };
}

}  // namespace Morwick
