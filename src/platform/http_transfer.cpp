#include "platform/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>
#include <future>
#include <mutex>
#include <thread>

namespace Morwick::Platform {

namespace {

constexpr std::size_t LargestBody = 16 << 20;
constexpr long MostRedirects = 32;

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

std::size_t Collect(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > LargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

void Configure(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, std::getenv("no_proxy") ? nullptr : "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    if (request.body) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
}

HttpTransfer::Result Perform(CURLM* multi, const HttpRequest& request, const std::stop_token& stop) {
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return {.failure = "A header holds a line break"};
        const std::string line = value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value);
        curl_slist_append(headers.get(), line.c_str());
    }

    HttpTransfer::Result result;
    std::array<char, CURL_ERROR_SIZE> reason{};
    const std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> easy(curl_easy_init());
    Configure(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, reason.data());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &result.response.body);

    curl_multi_add_handle(multi, easy.get());
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int waiting = 0;
    const CURLMsg* end = curl_multi_info_read(multi, &waiting);
    const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    if (code != CURLE_OK) result.failure = reason[0] ? reason.data() : curl_easy_strerror(code);
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    result.response.status = static_cast<int>(status);
    curl_multi_remove_handle(multi, easy.get());
    return result;
}

}  // namespace

struct HttpTransfer::Native {
    std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi{curl_multi_init()};
    std::promise<Result> promise;
    std::future<Result> result = promise.get_future();
    std::jthread thread;
};

HttpTransfer::HttpTransfer(HttpRequest request) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _native = std::make_unique<Native>();
    _native->thread = std::jthread([&native = *_native, request = std::move(request)](const std::stop_token& stop) {
        native.promise.set_value(Perform(native.multi.get(), request, stop));
    });
}

HttpTransfer::~HttpTransfer() {
    _native->thread.request_stop();
    curl_multi_wakeup(_native->multi.get());
}

bool HttpTransfer::IsDone(std::chrono::milliseconds patience) const {
    return _native->result.wait_for(patience) == std::future_status::ready;
}

HttpTransfer::Result HttpTransfer::TakeResult() { return _native->result.get(); }

}  // namespace Morwick::Platform
