/*
 * Connects the app to push messaging and reports the notification permission. `PushServiceInvoker`
 * checks the service and raises `OnPushServicePrepared`; only then does `PushMessageListener`
 * attach the handlers that upload tokens and show messages. The listener must have started before
 * that event is raised, which is why `Wake` lets a frame pass. The permission report runs apart
 * from this, and compares the device's answer with the one stored last.
 */
#include "server/notifications.h"

#include "foundation/constants.h"
#include "platform/system_info.h"
#include "runtime/services/settings_store.h"
#include "server/device_info.h"
#include "server/event_logging.h"
#include "server/server_request.h"
#include "server/urls.h"

namespace Morwick {

namespace {

// `Send` calls this while it builds the model, so an unsupported platform throws to the caller of
// `Send` and no upload starts.
const char* NameOf(PlatformType platform) {
    switch (platform) {
        case PlatformType::Android: return "Android";
        case PlatformType::IOS: return "iOS";
        default: throw ArgumentError(fmt::format("Platform {} is not supported!", EnumName(platform)));
    }
}

// `hh_mm_ss` holds the parts without their sign, so the sign is written separately: minus 30
// minutes gives "-00:30:00", where the hours alone couldn't show it. An offset of 5:45 gives
// "05:45:00", with no plus.
std::string TimeZoneText() {
    const std::chrono::hh_mm_ss offset(Platform::BaseUtcOffset());
    return fmt::format("{}{:02}:{:02}:{:02}", offset.is_negative() ? "-" : "", offset.hours().count(),
                       offset.minutes().count(), offset.seconds().count());
}

Task<> Upload(PushNotificationTokenModel model) {
    std::string url = UrlGetterExtension::GetUrl(UrlType::Notification);
    const Task<Response> request = ServerRequestFactory::Create<PushNotificationTokenModel>(ServerRequestType::Default)
                                       ->SendPostRequestAsync(model, url);
    // The status isn't looked at. A failed transfer, or a 200 whose body can't be read as the
    // model, throws here and ends in `SendInBackground`.
    co_await request;
}

std::string InnerMessageOf(const std::exception& error) {
    // Only an exception thrown with `std::throw_with_nested` or the like is also a
    // `nested_exception`, and even that can hold a null pointer. Either case gives an empty text.
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    return nested && nested->nested_ptr() ? MessageOf(nested->nested_ptr()) : std::string();
}

void OnTokenReceived(const std::string& token) {
    try {
        NotificationSender::Send(PlatformType::Android, token);
    } catch (const std::exception& error) {
        Log::Message("OnTokenReceived exception: {}", error.what());
    }
}

void OnMessageReceived(const PushMessage& message) {
    const NotificationChannel channel{"foreground_push", "Default Channel", "Generic notifications",
                                      NotificationChannel::Importance::High};
    try {
        // A message of data alone is not shown; the throw takes it to the log line below.
        if (!message.notification) throw ArgumentNullError("The message has no notification");
        DeviceServices::Current().showNotification(channel, *message.notification);
    } catch (const std::exception& error) {
        Log::Message("OnMessageReceived exception: {}", error.what());
    }
}

/// No method, so that an answer that comes after the start-up scene has gone still counts.
Task<> ReportNotificationPermission() {
    const Task<bool> asking = AndroidNotificationStatus::AreNotificationsEnabledInternal();
    const bool allowed = co_await asking;
    // With 1 stored and the answer true nothing has changed, and nothing is logged; with 1 stored
    // and the answer false, the change is reported and 0 stored. `HasKey` comes first so that a
    // first start always reports, even when the answer is no.
    if (SettingsStore::HasKey(Constants::notifPrefs) && (SettingsStore::GetInt(Constants::notifPrefs) == 1) == allowed)
        co_return;
    LoggerFactory::GetInstance().Log("Notification", allowed ? Constants::TrueStatus : Constants::FalseStatus);
    // Stored after the logging, so if that throws, the next start reports again.
    SettingsStore::SetInt(Constants::notifPrefs, allowed ? 1 : 0);
}

}  // namespace

void PushNotificationTokenModel::Describe(Type<PushNotificationTokenModel>& type) {
    type.Field("deviceToken", &PushNotificationTokenModel::deviceToken)
        .Field("projectId", &PushNotificationTokenModel::projectId)
        .Field("platform", &PushNotificationTokenModel::platform)
        .Field("deviceId", &PushNotificationTokenModel::deviceId)
        .Field("deviceTimeZone", &PushNotificationTokenModel::deviceTimeZone);
}

void NotificationSender::Send(PlatformType platformType, const std::string& notificationToken) {
    // The values follow the order of the model's fields, and the app's id serves as `projectId`.
    // As all five are strings, a wrong order would still compile.
    SendInBackground(
        Upload({notificationToken, DeviceInfo::AppId(), NameOf(platformType), DeviceInfo::DeviceId(), TimeZoneText()}));
}

Task<> PushServiceInvoker::Wake() const {
    try {
        // The check is started before the frame is waited for, so the two waits overlap. Its
        // exceptions come out at the second await, still inside the `try`.
        const Task<PushStatus> check = PushService::Current().checkDependencies();
        co_await NextFrame();
        const PushStatus status = co_await check;
        if (status == PushStatus::Available) OnPushServicePrepared.Raise();
    } catch (const std::exception& error) {
        Log::Message("Push service wake exception: {}", error.what());
        Log::Message("Push service wake inner exception: {}", InnerMessageOf(error));
    }
}

void PushMessageListener::Describe(Type<PushMessageListener>& type) {
    type.Field("_pushServiceInvoker", &PushMessageListener::_pushServiceInvoker);
}

void PushMessageListener::OnStart() {
    ListenWhileEnabled(_pushServiceInvoker->OnPushServicePrepared, &PushMessageListener::Subscribe);
}

void PushMessageListener::Subscribe() {
    ListenWhileEnabled(PushService::Current().TokenReceived, OnTokenReceived);
    ListenWhileEnabled(PushService::Current().MessageReceived, OnMessageReceived);
}

void NotificationChecker::OnStart() { ReportNotificationPermission(); }

}  // namespace Morwick
