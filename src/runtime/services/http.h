#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/http_transfer.h"
#include "runtime/core/task.h"

namespace Morwick {

using Platform::HttpRequest;
using Platform::HttpResponse;

/// A request that got no answer, or one with a status of 400 or above. The message names the address.
class HttpError : public std::runtime_error {
public:
    explicit HttpError(const std::string& message, int status = 0) : std::runtime_error(message), _status(status) {}

    /// 0 when no answer came.
    int Status() const { return _status; }

private:
    int _status;
};

/// Requests that never hold up a frame. They complete on a later frame, fail with `HttpError`, and are aborted when
/// the app quits. In lock-step that frame waits a moment for the answer, so that a loopback server seems instant.
namespace Http {

Task<HttpResponse> Send(HttpRequest request);
/// `timeout` is in seconds; 0 for none.
Task<HttpResponse> Get(std::string url, float timeout = 0);

/// An address as a log line shows it: quoted, and without the password before its host or the keys in its query.
std::string ShownAddress(std::string url);

/// Answers this run's requests in place of the network. For tests.
void SetHandler(std::function<Task<HttpResponse>(const HttpRequest&)> handler);

}  // namespace Http

}  // namespace Morwick
