/*
 * Builds the server's addresses and gives background requests a common end. `GetUrl` throws
 * `NoServerError` when no base address is set, and `SendInBackground` turns that into a single log
 * message per run, while transfer and format errors are logged each time.
 */
#include "server/urls.h"

#include "platform/log.h"
#include "runtime/core/errors.h"
#include "runtime/core/per_run.h"
#include "runtime/scene/content.h"
#include "runtime/services/app_config.h"
#include "runtime/services/http.h"

namespace Morwick {

namespace {

struct NoServerNotice {
    bool given = false;
};

}  // namespace

void UrlConfig::Describe(Type<UrlConfig>& type) {
    type.Field("_serverBaseUrl", &UrlConfig::_serverBaseUrl).Field("_urls", &UrlConfig::_urls);
}

std::string UrlConfig::GetUrl(UrlType type) const {
    const std::string& setting = AppConfig::Current().serverBaseUrl;
    const std::string& base = setting.empty() ? _serverBaseUrl : setting;
    // Tested before the path, so without a server this is the error even for a type that has no
    // path.
    if (base.empty()) throw NoServerError();
    const std::string* path = _urls.Find(type);
    if (!path) throw KeyNotFoundError(fmt::format("{} has no path for {}", Name(), EnumName(type)));
    // Joined as they are: "host/" and "token" give "host/token", but "host" and "token" give
    // "hosttoken".
    return base + *path;
}

const IUrlGetter& UrlGetterFactory::GetInstance() { return *Content::Load<UrlConfig>("URL Config"); }

Task<> SendInBackground(Task<> request) {
    try {
        co_await request;
    } catch (const NoServerError& error) {
        // `exchange` returns the old value: false the first time, which logs, and true from then
        // on.
        if (!std::exchange(PerRun<NoServerNotice>().given, true)) Log::Message("{}", error.what());
    } catch (const HttpError& error) {
        // A server that is down, unreachable or misnamed is to be expected; the request is made again next time.
        Log::Warning("{}", error.what());
    } catch (const FormatError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace Morwick
