/*
 * Uses the session bus to keep a secret key in the user's keyring and to show notifications. The
 * public functions first ask `SessionBus`, which connects once, and without a bus they report
 * failure. Fetching a key and looking for the service block the caller; sending a notification
 * doesn't.
 */
#include "platform/desktop_bus.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include <memory>

#include "platform/files.h"
#include "platform/secret_box.h"

namespace Morwick::Platform {

namespace {

constexpr const char* NotificationService = "org.freedesktop.Notifications";
constexpr int BusTimeoutMilliseconds = 200;

template <class T>
using Owned = std::unique_ptr<T, void (*)(void*)>;
using OwnedVariant = std::unique_ptr<GVariant, void (*)(GVariant*)>;

/// Asking for a bus that isn't there would try to launch one.
bool HasSessionBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr ||
           (runtime != nullptr && FileExists(std::string(runtime) + "/bus"));
}

/// Null when there is none. It stays open for the process.
GDBusConnection* SessionBus() {
    // Runs once, and a null result is kept as well, so a bus that appears later goes unnoticed.
    static GDBusConnection* const bus = [] {
        GDBusConnection* connection = HasSessionBus() ? g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr) : nullptr;
        // By default GLib ends the process when this shared connection closes.
        if (connection) g_dbus_connection_set_exit_on_close(connection, FALSE);
        return connection;
    }();
    return bus;
}

// Needs a session bus, which the caller has to check. An error or a timeout counts as not listed.
bool IsListedBy(const char* listingMethod, const char* name) {
    const OwnedVariant answer(
        g_dbus_connection_call_sync(SessionBus(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", listingMethod, nullptr, G_VARIANT_TYPE("(as)"),
                                    G_DBUS_CALL_FLAGS_NONE, BusTimeoutMilliseconds, nullptr, nullptr),
        g_variant_unref);
    if (!answer) return false;
    const OwnedVariant list(g_variant_get_child_value(answer.get(), 0), g_variant_unref);
    // Only the array is freed here. The strings belong to `list`, which therefore has to outlive
    // it.
    const Owned<const char*> names(g_variant_get_strv(list.get(), nullptr), g_free);
    return g_strv_contains(names.get(), name) != FALSE;
}

// D-Bus strings must be valid UTF-8, and `g_variant_new` relies on that.
Owned<char> AsValidText(const std::string& text) { return {g_utf8_make_valid(text.c_str(), -1), g_free}; }

}  // namespace

std::optional<std::string> FetchSecretKey(const std::string& name, const std::stop_token& stop) {
    static const SecretSchema schema{
        "com.morwick.pimble.Key", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    if (!SessionBus()) return std::nullopt;
    const Owned<GCancellable> cancellable(g_cancellable_new(), g_object_unref);
    // Declared after `cancellable`, so it is unregistered before the object it uses is released.
    const std::stop_callback cancel(stop, [&] { g_cancellable_cancel(cancellable.get()); });

    GError* error = nullptr;
    const std::unique_ptr<char, void (*)(char*)> kept(
        secret_password_lookup_sync(&schema, cancellable.get(), &error, "name", name.c_str(), nullptr),
        secret_password_free);
    // A failed lookup doesn't mean that there is no key. Going on would store a new one over a key
    // that may still be there.
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    if (kept && SecretBox::IsKey(kept.get())) return kept.get();

    const std::string key = SecretBox::NewKey();
    const bool stored = secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Pimble Academy", key.c_str(),
                                                   cancellable.get(), nullptr, "name", name.c_str(), nullptr) != FALSE;
    // A key that couldn't be stored isn't given out, since the next call couldn't find it again.
    return stored ? std::optional(key) : std::nullopt;
}

bool HasNotificationService() {
    // A service that isn't running counts too if the bus can start it.
    return SessionBus() != nullptr &&
           (IsListedBy("ListNames", NotificationService) || IsListedBy("ListActivatableNames", NotificationService));
}

bool ShowNotification(const std::string& title, const std::string& body) {
    if (!SessionBus()) return false;
    // The service reads the body as markup.
    const Owned<char> escaped(g_markup_escape_text(AsValidText(body).get(), -1), g_free);
    // With no callback, the reply is ignored: true means sent, not shown. The null arrays are sent
    // empty.
    g_dbus_connection_call(SessionBus(), NotificationService, "/org/freedesktop/Notifications", NotificationService,
                           "Notify",
                           g_variant_new("(susssasa{sv}i)", "Pimble Academy", 0U, "pimble", AsValidText(title).get(),
                                         escaped.get(), nullptr, nullptr, -1),
                           nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    return true;
}

}  // namespace Morwick::Platform
