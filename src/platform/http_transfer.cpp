/*
 * Carries out one HTTP request with libcurl on a thread of its own and hands the outcome back
 * through a promise. The constructor starts the thread, which runs `Perform`: it sets up the
 * handle, drives the transfer in a loop and gathers the body and, if asked, the headers through
 * callbacks. The owner asks `IsDone` and then takes the result from the future. To abort, the
 * destructor sets the stop token and wakes the loop; the thread is joined before the handle that
 * it uses is freed.
 */
#include "platform/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include "platform/log.h"

namespace Morwick::Platform {

namespace {

// In bytes, so 16,777,216. `Collect` lets a body of just this size through and fails at one byte
// more.
constexpr std::size_t LargestBody = 16 << 20;
constexpr long MostRedirects = 32;

// Makes a C library's free function a deleter without state. `std::unique_ptr` doesn't call it for
// a null pointer.
template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

// Curl passes 1 as the size of an item, so `count` is the number of bytes. The error value ends
// the transfer, and `Perform` then reports a failure.
std::size_t Collect(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > LargestBody) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

bool BreaksLine(std::string_view text) {
    // The length is given because the set holds a zero byte, at which a plain literal would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string Lowered(std::string text) {
    // `std::tolower` is undefined for negative values, which a plain char may hold, hence the
    // unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// "scheme://host:port", with the port also when it is the scheme's usual one; none for what can't be read as an
/// address. A relative `reference` is read against `base`.
std::optional<std::string> OriginOf(const std::string& base, const std::string& reference = {}) {
    const std::unique_ptr<CURLU, FreeWith<curl_url_cleanup>> url(curl_url());
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (!reference.empty() && curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::array<std::string, 3> parts;
    for (const auto& [part, value] : {std::pair(CURLUPART_SCHEME, &parts[0]), std::pair(CURLUPART_HOST, &parts[1]),
                                      std::pair(CURLUPART_PORT, &parts[2])}) {
        char* text = nullptr;
        if (curl_url_get(url.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return std::nullopt;
        *value = Lowered(text);
        curl_free(text);
    }
    return fmt::format("{}://{}:{}", parts[0], parts[1], parts[2]);
}

/// Watches the headers of each answer, and ends the transfer at a redirect that would leave the request's origin.
struct RedirectGuard {
    // Not owned; the request must outlive the guard.
    const HttpRequest* request;
    int status = 0;  ///< Of the answer whose headers are coming in.
    std::string location;
    std::string refusal;  ///< Why the transfer was ended.

    /// False to end the transfer.
    bool Read(std::string_view line) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
        // A status line opens the headers of another answer, so the location of the one before
        // must not count any more. In "HTTP/1.1 302 Found" the blank is at 8, and the three
        // characters after it give 302.
        if (line.starts_with("HTTP/")) {
            const std::size_t blank = line.find(' ');
            status = blank == std::string_view::npos ? 0 : std::atoi(std::string(line.substr(blank + 1, 3)).c_str());
            location.clear();
        } else if (Lowered(std::string(line.substr(0, 9))) == "location:") {
            line.remove_prefix(9);
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
            location = line;
        } else if (line.empty() && status >= 300 && status < 400 && !location.empty()) {
            // The empty line ends an answer's headers. Only here are status and location both
            // known, and curl hasn't followed the redirect yet.
            const std::optional<std::string> target = OriginOf(request->url, location);
            // A target that can't be read is none, which differs from any readable origin, so it
            // is refused too and quoted as it came.
            if (target != OriginOf(request->url)) {
                refusal = fmt::format("status {} leads to another server, {}", status,
                                      Log::Quoted(target.value_or(location)));
                return false;
            }
        }
        return true;
    }
};

std::size_t ReadHeader(char* bytes, std::size_t /*one*/, std::size_t count, void* guard) {
    // Answering fewer bytes than came in makes curl end the transfer.
    return static_cast<RedirectGuard*>(guard)->Read({bytes, count}) ? count : 0;
}

// Curl keeps only a pointer to the body, so the request must live until the transfer is over.
void Configure(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    // Null leaves curl to its own reading of the environment; otherwise a local server is reached
    // directly even when a proxy is set.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, std::getenv("no_proxy") ? nullptr : "localhost,127.0.0.1");
    // Keeps curl from using signals for its timeouts, which would concern the whole process and
    // not just this thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // 2.5 seconds become 2500; 0 stays 0, which curl takes as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    if (request.body) {
        // With the size given, a body that holds zero bytes is sent whole instead of being
        // measured as a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
}

HttpTransfer::Result Perform(CURLM* multi, const HttpRequest& request, const std::stop_token& stop) {
    // A name without a value takes out the header that curl may add to larger posts, and with it
    // the wait for the server's go-ahead. It also gives the list its head, which later appends
    // leave in place.
    std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return {.failure = "A header holds a line break"};
        // "Name;" is curl's way to send a header with an empty value; "Name:" would drop the
        // header.
        const std::string line = value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value);
        curl_slist_append(headers.get(), line.c_str());
    }

    HttpTransfer::Result result;
    // Declared before the handle, as are the list and the result, so that they outlive it: curl
    // holds pointers to them.
    std::array<char, CURL_ERROR_SIZE> reason{};
    const std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> easy(curl_easy_init());
    Configure(easy.get(), request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, reason.data());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &result.response.body);
    RedirectGuard guard{&request};
    if (request.keepsOrigin) {
        curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, ReadHeader);
        curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &guard);
    }

    curl_multi_add_handle(multi, easy.get());
    int running = 0;
    // A wake-up that comes between the check and the poll isn't lost: it ends the next poll at
    // once.
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int waiting = 0;
    const CURLMsg* end = curl_multi_info_read(multi, &waiting);
    // There is a message only for a transfer that ended, so a stopped one counts as aborted. It
    // must be read before the handle is removed, which invalidates it.
    const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    if (code != CURLE_OK) result.failure = reason[0] ? reason.data() : curl_easy_strerror(code);
    // Replaces curl's text, which would only tell of a failed write.
    if (!guard.refusal.empty()) result.failure = guard.refusal;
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
    // Last, so that it is destroyed first: its destructor joins the thread while the promise and
    // the handle still exist.
    std::jthread thread;
};

HttpTransfer::HttpTransfer(HttpRequest request) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _native = std::make_unique<Native>();
    // The thread refers to the `Native` on the heap, whose address stays the same, and owns the
    // request.
    _native->thread = std::jthread([&native = *_native, request = std::move(request)](const std::stop_token& stop) {
        native.promise.set_value(Perform(native.multi.get(), request, stop));
    });
}

HttpTransfer::~HttpTransfer() {
    // The stop must come before the wake-up, or the loop could wake, see no stop and poll again
    // for up to a second.
    _native->thread.request_stop();
    curl_multi_wakeup(_native->multi.get());
}

bool HttpTransfer::IsDone(std::chrono::milliseconds patience) const {
    return _native->result.wait_for(patience) == std::future_status::ready;
}

// Waits if the transfer is still running. It empties the future, so `IsDone` mustn't be called
// afterwards either.
HttpTransfer::Result HttpTransfer::TakeResult() { return _native->result.get(); }

}  // namespace Morwick::Platform
