#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "runtime/core/handle.h"

// Tasks and timed steps are coroutines that start at once and resume on the frame loop. Take their parameters by
// value, and never make a capturing lambda one: its captures are gone at the first wait.

namespace Morwick {

class Component;

/// What awaiting a task throws when that task died with its owner. It is never logged.
struct TaskCancelled : std::exception {
    const char* what() const noexcept override { return "The task was cancelled"; }
};

namespace Detail {

/// A running coroutine. The scheduler owns it, and destroys it once it is stopped or its owner is gone.
struct Routine;
using RoutinePtr = std::shared_ptr<Routine>;

/// The outcome of a task, shared by its copies. An error that nobody looked at is logged at the end.
struct Outcome {
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    ~Outcome();

    /// Runs the continuations. Only the first call counts.
    void Finish(std::exception_ptr failure = nullptr);
    /// Fails with `TaskCancelled`; the continuations run on the frame loop, not inside this call.
    void Cancel();
    void WhenFinished(std::function<void()> continuation);
    void ThrowIfFailed();

    bool finished = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

class PromiseBase {
public:
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { _error = std::current_exception(); }

    const RoutinePtr& GetRoutine() const { return _routine; }

protected:
    PromiseBase(std::shared_ptr<Outcome> outcome, Liveness owner);
    ~PromiseBase();

    void Attach(std::coroutine_handle<> frame);

    std::shared_ptr<Outcome> _outcome;
    RoutinePtr _routine;

private:
    std::exception_ptr _error;
};

void ResumeWhenFinished(const RoutinePtr& routine, Outcome& outcome);

template <class T>
struct PromiseOf : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<OutcomeOf<T>&>(*_outcome).value.emplace(std::move(value)); }
};

template <>
struct PromiseOf<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

inline Liveness OwnerAmong() { return Liveness::Forever(); }

template <class First, class... Rest>
Liveness OwnerAmong([[maybe_unused]] const First& first, const Rest&... /*rest*/) {
    if constexpr (std::is_base_of_v<Tracked, First>) {
        return first.Watch();
    } else {
        return Liveness::Forever();
    }
}

}  // namespace Detail

/// Work that ends with a result or an error. Copies share it, and any number of them may be awaited.
///
/// A task coroutine that is a method of a `Tracked` class, or takes one as its first parameter, dies silently with
/// that owner; any other runs to its end. Awaiting a finished task continues at once. To fire and forget, drop it.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::PromiseOf<T> {
        template <class... Args>
        explicit promise_type(const Args&... args)
            : Detail::PromiseOf<T>(std::make_shared<Detail::OutcomeOf<T>>(), Detail::OwnerAmong(args...)) {}

        Task get_return_object() {
            this->Attach(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(std::static_pointer_cast<Detail::OutcomeOf<T>>(this->_outcome));
        }
        std::suspend_never initial_suspend() { return {}; }
    };

    /// A task that has succeeded already, with a default result.
    Task() : _outcome(std::make_shared<Detail::OutcomeOf<T>>()) {
        _outcome->value.emplace();
        _outcome->Finish();
    }
    explicit Task(std::shared_ptr<Detail::OutcomeOf<T>> outcome) : _outcome(std::move(outcome)) {}

    bool IsCompleted() const { return _outcome->finished; }
    bool IsSucceeded() const { return IsCompleted() && !_outcome->error; }
    bool IsFaulted() const { return IsCompleted() && _outcome->error; }

    /// The error of a faulted task, which then counts as observed.
    std::exception_ptr Error() const {
        _outcome->observed = IsFaulted();
        return _outcome->error;
    }

    /// The result of a completed task. Throws its error, or `InvalidOperationError` while it runs.
    T Result() const {
        _outcome->ThrowIfFailed();
        if constexpr (!std::is_void_v<T>) return *_outcome->value;
    }

    /// Calls `continuation` once the task has ended in any way; at once if it has.
    void WhenCompleted(std::function<void()> continuation) const { _outcome->WhenFinished(std::move(continuation)); }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Detail::ResumeWhenFinished(frame.promise().GetRoutine(), *_outcome);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Detail::OutcomeOf<T>> _outcome;
};

/// The other end of a task that is completed by hand. Whoever awaits it continues inside that call.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_outcome); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (_outcome->finished) return;
        const auto outcome = _outcome;  // A continuation may destroy this source.
        outcome->value.emplace(std::forward<Value>(value)...);
        outcome->Finish();
    }
    void SetError(std::exception_ptr error) const { std::shared_ptr(_outcome)->Finish(std::move(error)); }

private:
    std::shared_ptr<Detail::OutcomeOf<T>> _outcome = std::make_shared<Detail::OutcomeOf<T>>();
};

template <class T>
Task<T> TaskFromResult(T value) {
    co_return std::move(value);
}

/// The same work without its result, to be listed with others.
template <class T>
Task<> WithoutResult(Task<T> task) {
    co_await task;
}

/// Succeeds when all have; fails as soon as one does, and leaves the others running.
Task<> WhenAll(const std::vector<Task<>>& tasks);

/// A timed step: a coroutine that is a method of a component, or takes one as its first parameter. It stops when
/// that component's object is deactivated or destroyed (not when the component is only disabled), and doesn't start
/// on an inactive object. The value is a handle: dropping it leaves the step running. Errors are logged.
class Step {
public:
    struct promise_type : Detail::PromiseOf<void> {
        template <class Owner, class... Args>
        explicit promise_type(Owner& owner, const Args&... /*args*/) : promise_type(&owner, 0) {}

        struct Start {
            bool await_ready() const;
            void await_suspend(std::coroutine_handle<> frame) const;
            void await_resume() const {}
            Detail::RoutinePtr routine;
        };

        Step get_return_object();
        Start initial_suspend() { return {_routine}; }

    private:
        promise_type(const Component* owner, int /*tag*/);
    };

    Step() = default;

    /// Also stops the step that this one is awaiting. Safe from inside the step, which then ends at its next wait.
    void Stop() const;
    bool IsRunning() const;

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        ResumeAfter(frame.promise().GetRoutine());
    }
    void await_resume() const {}

private:
    void ResumeAfter(const Detail::RoutinePtr& parent) const;

    Detail::RoutinePtr _routine;
};

/// Something for a task or a step to `co_await`. It holds no state, and never resumes inside the call that began it.
struct Wait {
    enum class Kind { GameTime, UnscaledTime, FixedStep, EndOfFrame };

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Schedule(frame.promise().GetRoutine());
    }
    void await_resume() const {}

    void Schedule(const Detail::RoutinePtr& routine) const;

    Kind kind = Kind::GameTime;
    float seconds = 0;
};

constexpr Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr Wait UnscaledSeconds(float seconds) { return {Wait::Kind::UnscaledTime, seconds}; }
/// Resumes after the updates of the next frame.
constexpr Wait NextFrame() { return UnscaledSeconds(0); }
constexpr Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// Resumes after layout and rendering; in the next frame when made during that phase.
constexpr Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// The frame loop's side of tasks and steps.
namespace Scheduler {

/// Runs `action` in the next pass over the timed steps.
void Post(std::function<void()> action);

void RunFixedStepWaits();
void RunTimedWaits();
void RunEndOfFrameWaits();
/// Destroys the routines that were stopped or lost their owner. Never call it from inside one.
void DropStopped();
/// Destroys every routine, at the end of the run.
void DropAll();

}  // namespace Scheduler

}  // namespace Morwick
