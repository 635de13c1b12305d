#pragma once

#include "foundation/singleton.h"
#include "runtime/services/http.h"

namespace Morwick {

namespace InternetConstants {
/// In seconds, for the whole request.
inline constexpr int InternetConnectionTimeOut = 2;
}  // namespace InternetConstants

namespace Common {

/// Asks whether the internet can be reached right now.
class InternetConnectionChecker final : public Singleton<InternetConnectionChecker> {
public:
    /// The app's setting `connectivityCheckUrl`.
    static const std::string& ConnectivityCheckUri();

    /// True when the probe is answered in time with a status below 400. It never fails and logs nothing.
    static Task<bool> CheckConnection();
    static HttpRequest CreateWebRequest();
    static bool HasConnection(const HttpResponse& response) { return response.status > 0 && response.status < 400; }
};

}  // namespace Common

}  // namespace Morwick
