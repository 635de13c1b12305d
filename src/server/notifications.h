#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/scene/component.h"
#include "runtime/services/device.h"

namespace Morwick {

enum class PushStatus { Available, Unavailable };

struct PushMessage {
    std::optional<Notification> notification;  ///< A message of data alone has none.
};

/// The push-messaging service of this run. A desktop has none, so it is unavailable unless a port or a test replaces
/// the check and raises the events, on the main thread.
struct PushService {
    static PushService& Current() { return PerRun<PushService>(); }

    std::function<Task<PushStatus>()> checkDependencies = [] { return TaskFromResult(PushStatus::Unavailable); };
    Event<const std::string&> TokenReceived;
    Event<const PushMessage&> MessageReceived;
};

enum class PlatformType { None, Android, IOS };

struct PushNotificationTokenModel {
    static void Describe(Type<PushNotificationTokenModel>& type);

    std::string deviceToken;
    std::string projectId;
    std::string platform;
    std::string deviceId;
    std::string deviceTimeZone;  ///< The offset from UTC without daylight saving, such as "-03:30:00".
};

namespace NotificationSender {
/// Starts the upload of a push token, whose answer is of no interest. Throws `ArgumentError` for no platform.
void Send(PlatformType platformType, const std::string& notificationToken);
}  // namespace NotificationSender

/// Wakes the push service when the app starts.
class PushServiceInvoker final : public Component {
public:
    /// Once the service is available; never in the frame of the starts, so that every listener has had its turn.
    Event<> OnPushServicePrepared;

private:
    void OnStart() override { Wake(); }
    Task<> Wake() const;
};

/// Uploads each push token, and shows each message that arrives while the app runs. Once disabled it listens no more.
class PushMessageListener final : public Component {
public:
    static void Describe(Type<PushMessageListener>& type);

private:
    void OnStart() override;
    void Subscribe();

    Handle<PushServiceInvoker> _pushServiceInvoker;
};

/// Tells analytics whether notifications are allowed, at the first start and whenever that has changed. It asks when
/// it starts, and reports when the answer comes, also after its scene has gone.
class NotificationChecker final : public Component {
private:
    void OnStart() override;
};

namespace AndroidNotificationStatus {
inline Task<bool> AreNotificationsEnabledInternal() { return DeviceServices::Current().notificationsAllowed(); }
}  // namespace AndroidNotificationStatus

/// Does nothing.
class NotificationIos final : public Component {};

}  // namespace Morwick
