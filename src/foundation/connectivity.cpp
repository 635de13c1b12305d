/*
 * Turns one short HTTP request to a configured address into a yes or no, so a caller awaits
 * `CheckConnection` and has no error handling of its own to do.
 */
#include "foundation/connectivity.h"

#include "runtime/services/app_config.h"

namespace Morwick::Common {

const std::string& InternetConnectionChecker::ConnectivityCheckUri() {
    return AppConfig::Current().connectivityCheckUrl;
}

HttpRequest InternetConnectionChecker::CreateWebRequest() {
    HttpRequest request;
    request.url = ConnectivityCheckUri();
    request.timeout = InternetConstants::InternetConnectionTimeOut;
    return request;
}

Task<bool> InternetConnectionChecker::CheckConnection() {
    try {
        const Task<HttpResponse> probe = Http::Send(CreateWebRequest());
        co_return HasConnection(co_await probe);
    } catch (const std::exception&) {
        // Building the request happens inside the `try` as well, so a standard exception there
        // also counts as no connection.
        co_return false;
    }
}

}  // namespace Morwick::Common
