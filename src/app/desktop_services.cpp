#include "app/desktop_services.h"

#include <future>
#include <thread>

#include "platform/desktop.h"
#include "platform/desktop_bus.h"
#include "platform/files.h"
#include "platform/log.h"
#include "runtime/services/device.h"
#include "runtime/services/folders.h"

namespace Morwick {

namespace {

/// On a thread of its own rather than a worker, because quitting must cancel the wait for a locked key ring.
Task<std::optional<std::string>> LoadSecretKey() {
    std::promise<std::optional<std::string>> promise;
    auto key = promise.get_future();
    const std::jthread fetcher(
        [&promise](const std::stop_token& stop) { promise.set_value(Platform::FetchSecretKey("server token", stop)); });
    while (key.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    co_return key.get();
}

}  // namespace

void UseDesktopServices() {
    Folders::Set(Platform::UserDataFolder() + "/pimble", Platform::UserCacheFolder() + "/pimble",
                 Platform::UserPicturesFolder());

    DeviceServices& device = DeviceServices::Current();
    device.reachability = [] { return Platform::HasNetwork() ? Reachability::LocalNetwork : Reachability::None; };
    device.openUrl = [](const std::string& url) {
        if (!Platform::OpenUrl(url)) Log::Warning("Can't open {}", Log::Quoted(url));
    };
    device.loadSecretKey = LoadSecretKey;
    device.notificationsAllowed = Platform::HasNotificationService;
    device.showNotification = [logIt = device.showNotification](const NotificationChannel& channel,
                                                                const Notification& notification) {
        if (!Platform::ShowNotification(notification.title, notification.text)) logIt(channel, notification);
    };
}

}  // namespace Morwick
