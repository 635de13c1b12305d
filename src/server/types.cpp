/*
 * Makes the server side's types known to the registry, among them the form, push and registration
 * components and the URL table loaded as content.
 */
#include "runtime/core/library_types.h"
#include "server/event_logging.h"
#include "server/mail_form.h"
#include "server/notifications.h"
#include "server/registration.h"
#include "server/urls.h"

namespace Morwick {

void RegisterServerTypes(TypeRegistry& types) {
    types.Add<UrlConfig, DeviceInfoSender, ChildDataSender, MailNameChecker, MailSender, LogEvents>();
    types.Add<PushServiceInvoker, PushMessageListener, NotificationChecker, NotificationIos>();
}

}  // namespace Morwick
