#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Morwick::Platform {

struct HttpRequest {
    std::string url;                  ///< Only http and https are spoken.
    std::optional<std::string> body;  ///< Makes it a POST.
    std::vector<std::pair<std::string, std::string>> headers;
    float timeout = 0;  ///< Seconds for everything, name look-up and redirects included; 0 for none.
    /// Whether a redirect to another scheme, host or port fails the request rather than being followed.
    bool keepsOrigin = false;
};

struct HttpResponse {
    int status = 0;
    std::string body;
};

/// One request on its way, on a thread of its own. Certificates are checked and redirects are followed, without the
/// authorization when they lead to another host, unless the request keeps to its origin. Destroying it aborts it at
/// once.
class HttpTransfer {
public:
    struct Result {
        HttpResponse response;
        std::string failure;  ///< Why no whole answer came; empty when one did, whatever its status.
    };

    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Whether it has ended, after waiting at most `patience` for that.
    bool IsDone(std::chrono::milliseconds patience = {}) const;
    /// Once, when it is done.
    Result TakeResult();

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

}  // namespace Morwick::Platform
