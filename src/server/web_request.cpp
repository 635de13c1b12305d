/*
 * Turns JSON text into posts to the app's server, with a bearer token when one is given. Both
 * posting overloads end in the same sending function, which fixes the redirect rule and the time
 * limit before the transfer starts.
 */
#include "server/web_request.h"

namespace Morwick::WebRequest {

namespace {

HttpRequest JsonPost(std::string data, std::string url) {
    return {std::move(url), std::move(data), {{"Content-Type", "application/json"}}};
}

}  // namespace

Task<Response> SendPostRequestAsync(std::string data, std::string url) {
    return SendRequestAsync(JsonPost(std::move(data), std::move(url)));
}

Task<Response> SendPostRequestAsync(std::string data, std::string url, const std::string& token) {
    HttpRequest request = JsonPost(std::move(data), std::move(url));
    request.headers.emplace_back("Authorization", "Bearer " + token);
    return SendRequestAsync(std::move(request));
}

/// Every request to the app's server comes this way.
Task<Response> SendRequestAsync(HttpRequest request) {
    request.keepsOrigin = true;
    // A positive timeout set by the caller is kept; zero or less becomes the default.
    if (request.timeout <= 0) request.timeout = Timeout;
    const Task<HttpResponse> transfer = Http::Send(std::move(request));
    HttpResponse answer = co_await transfer;
    // A failed transfer leaves the coroutine at the `co_await`, so `IsError` and `Data` keep their
    // defaults here.
    Response response{answer.status, std::move(answer.body)};
    co_return response;
}

}  // namespace Morwick::WebRequest
