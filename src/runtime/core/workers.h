#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "runtime/core/task.h"

namespace Morwick {

/// A few threads for work that would stall a frame. Such work touches nothing but its own data.
namespace Workers {

/// Runs `work` on a worker; the task completes on the frame loop. All work is finished before the app quits.
Task<> Run(std::function<void()> work);

/// Blocks until no work is queued or running.
void WaitUntilIdle();

/// In lock-step each frame first waits for all work, and decoding is put off until its result is needed, so that a
/// run on a virtual clock is repeatable and pays only for the pixels that it looks at.
void SetLockStep(bool lockStep);
bool IsLockStep();

/// Completes the tasks of finished work. For the frame loop.
void DeliverResults();

}  // namespace Workers

namespace Detail {

/// Completes on a later frame with true once `call` has returned (or with its error), or with false once `limit`
/// seconds have passed on the frame loop's clock (0 for no limit).
Task<bool> CallOnOwnThread(std::function<void(const std::stop_token&)> call, float limit);

/// Work that runs once, on whichever thread gets to it first.
class SharedJob;
std::shared_ptr<SharedJob> StartJob(std::function<void()> work);
bool IsJobReady(const SharedJob& job);
void FinishJob(SharedJob& job);

}  // namespace Detail

namespace Workers {

/// Makes a call that may block for a long time, such as one to a service of the desktop, on a thread of its own. The
/// task completes on a later frame with the call's result or error, or with none once `limit` seconds have passed on
/// the frame loop's clock (0 for no limit). When it gives up, or the run ends first, the call's stop token is set and
/// nothing waits for the call to return, so that neither a frame nor quitting is held up by it.
template <class T>
Task<std::optional<T>> OnOwnThread(std::function<T(const std::stop_token&)> call, float limit = 0) {
    auto result = std::make_shared<std::optional<T>>();
    const Task<bool> returned = Detail::CallOnOwnThread(
        [call = std::move(call), result](const std::stop_token& stop) { result->emplace(call(stop)); }, limit);
    const bool hasReturned = co_await returned;
    if (!hasReturned) co_return std::nullopt;
    co_return std::move(*result);
}

}  // namespace Workers

/// A value that is being decoded on a worker. Dropping it before its turn cancels the work.
template <class T>
class Decoded {
public:
    explicit Decoded(std::function<T()> decode)
        : _job(Detail::StartJob([decode = std::move(decode), value = _value] { value->emplace(decode()); })) {}

    /// Whether `Get` should be called now; always true in lock-step.
    bool IsReady() const { return Detail::IsJobReady(*_job); }

    /// Waits for the value, or decodes it here. Throws what the decoding threw.
    T& Get() const {
        Detail::FinishJob(*_job);
        return **_value;
    }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
    std::shared_ptr<Detail::SharedJob> _job;
};

}  // namespace Morwick
