#pragma once

#include <any>
#include <string>

#include "runtime/services/http.h"

namespace Morwick {

/// What the app's server answered.
struct Response {
    const std::string& Value() const { return Message; }
    /// Only 200 counts: after 201 or 204 the work is not done.
    bool IsSuccess() const { return HttpStatusCode == 200; }

    int HttpStatusCode = 0;
    std::string Message;   ///< The body.
    bool IsError = false;  ///< Only for an answer made up locally: a failed transfer fails its task instead.
    std::any Data;         ///< The body as the request's model, after a typed request that succeeded with one.
};

/// Requests to the app's server, without retry. They follow redirects only within the server's own scheme, host and
/// port. No answer within `Timeout`, a redirect elsewhere, or a status of 400 or above fails the task.
namespace WebRequest {

/// Seconds for a whole request.
inline constexpr float Timeout = 15;

/// `data` is JSON.
Task<Response> SendPostRequestAsync(std::string data, std::string url);
Task<Response> SendPostRequestAsync(std::string data, std::string url, const std::string& token);
Task<Response> SendRequestAsync(HttpRequest request);

}  // namespace WebRequest

}  // namespace Morwick
