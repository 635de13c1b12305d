#include "runtime/services/http.h"

#include <fmt/core.h>

#include "platform/log.h"
#include "runtime/core/per_run.h"
#include "runtime/core/time.h"
#include "runtime/core/workers.h"

namespace Morwick::Http {

namespace {

struct Replacement {
    std::function<Task<HttpResponse>(const HttpRequest&)> handler;
};

/// Time-outs up to this many seconds end within the frame that waits for them in lock-step.
constexpr float ShortTimeout = 2;

/// How long a frame in lock-step waits before the request counts as one that hangs: a moment, so that a loopback
/// server seems instant, and a short time-out on top. A longer time-out ends by the frame loop's clock, as in any run.
std::chrono::milliseconds PatienceFor(const HttpRequest& request) {
    if (!Workers::IsLockStep()) return {};
    const float timeout = request.timeout <= ShortTimeout ? request.timeout : 0;
    return std::chrono::milliseconds(static_cast<int>(timeout * 1000) + 1000);
}

[[noreturn]] void Fail(const HttpRequest& request, std::string_view reason, int status = 0) {
    throw HttpError(fmt::format("The request to {} failed: {}", ShownAddress(request.url), reason), status);
}

/// The time-out is kept by the frame loop's clock too, so that a run on a virtual clock sees it in the same frame.
Task<HttpResponse> Transfer(HttpRequest request) {
    Platform::HttpTransfer transfer(request);
    const double deadline = Time::UnscaledNow() + request.timeout;
    co_await NextFrame();
    for (auto patience = PatienceFor(request); !transfer.IsDone(patience); patience = {}) {
        if (request.timeout > 0 && Time::UnscaledNow() >= deadline) {
            Fail(request, fmt::format("it timed out after {} s", request.timeout));
        }
        co_await NextFrame();
    }
    auto [response, failure] = transfer.TakeResult();
    if (!failure.empty()) Fail(request, failure);
    co_return response;
}

Task<HttpResponse> AskHandler(HttpRequest request) {
    const Task<HttpResponse> answer = PerRun<Replacement>().handler(request);
    co_await NextFrame();
    co_return co_await answer;
}

}  // namespace

std::string ShownAddress(std::string url) {
    url = url.substr(0, url.find('?'));
    const std::size_t host = url.find("//") == std::string::npos ? 0 : url.find("//") + 2;
    const std::size_t at = url.rfind('@', url.find('/', host));
    if (at != std::string::npos && at >= host) url.erase(host, at + 1 - host);
    return Log::Quoted(url);
}

Task<HttpResponse> Send(HttpRequest request) {
    const Task<HttpResponse> answer = PerRun<Replacement>().handler ? AskHandler(request) : Transfer(request);
    HttpResponse response = co_await answer;
    if (response.status >= 400) Fail(request, fmt::format("status {}", response.status), response.status);
    co_return response;
}

Task<HttpResponse> Get(std::string url, float timeout) { return Send({.url = std::move(url), .timeout = timeout}); }

void SetHandler(std::function<Task<HttpResponse>(const HttpRequest&)> handler) {
    PerRun<Replacement>().handler = std::move(handler);
}

}  // namespace Morwick::Http
