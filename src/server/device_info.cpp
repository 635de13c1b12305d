/*
 * Gathers what identifies this device and app: ids kept in the settings, values from the platform
 * and configuration, and a public address read from a web page. The two parsing functions work on
 * plain text and fall back to the whole text or to nothing when it has another form.
 */
#include "server/device_info.h"

#include "platform/log.h"
#include "platform/secret_box.h"
#include "platform/system_info.h"
#include "runtime/core/random.h"
#include "runtime/services/app_config.h"
#include "runtime/services/http.h"
#include "runtime/services/settings_store.h"

namespace Morwick {

namespace {

std::string StoredOrNew(const std::string& key, std::string (*make)()) {
    // An empty stored value counts as missing, so a new one is made and kept; later calls return
    // that same one.
    if (SettingsStore::GetString(key).empty()) SettingsStore::SetString(key, make());
    return SettingsStore::GetString(key);
}

}  // namespace

std::string DeviceInfo::DeviceId() {
    return StoredOrNew("Device Id", [] { return Platform::SecretBox::RandomHex(8); });
}

std::string DeviceInfo::AppId() { return AppConfig::Current().appId; }

std::string DeviceInfo::OSVersion() { return VersionIn(Platform::OsDescription()); }

std::string DeviceInfo::Language() { return Platform::SystemLanguage(); }

Task<std::string> DeviceInfo::GetIPAddressAsync() {
    const std::string url = AppConfig::Current().ipEchoUrl;
    if (url.empty()) co_return std::string();
    try {
        const Task<HttpResponse> request = Http::Get(url);
        const HttpResponse page = co_await request;
        co_return AddressIn(page.body);
    } catch (const HttpError& error) {
        Log::Warning("{}", error.what());
        co_return std::string();
    }
}

std::string DeviceInfo::VersionIn(const std::string& osDescription) {
    const std::size_t slash = osDescription.find('/');
    // "Android OS 11 / API-30" has its slash at 14, so the first 13 characters remain, without the
    // space. A slash at 0 would make the length wrap around.
    return slash == std::string::npos || slash < 2 ? osDescription : osDescription.substr(0, slash - 1);
}

std::string DeviceInfo::AddressIn(std::string_view page) {
    const std::size_t colon = page.find(':');
    // Skipping past the end of a string_view is undefined, so a colon without a character after it
    // ends here.
    if (colon == std::string_view::npos || colon + 2 > page.size()) return {};
    page.remove_prefix(colon + 2);
    // "IP: text</p>" loses its first 4 characters and yields "text". Without a "<" the rest of the
    // page is taken, and the check below decides.
    const std::string address(page.substr(0, page.find('<')));
    return Platform::IsIpAddress(address) ? address : std::string();
}

std::string CustomUserId::GetCustomUserId() { return StoredOrNew("Custom User Id", Random::NewGuid); }

}  // namespace Morwick
