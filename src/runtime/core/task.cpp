/*
 * Runs coroutines in step with the frame loop. A Routine tracks one coroutine frame, its owner and
 * whether it was stopped, while an Outcome holds the result state and the continuations waiting
 * for it. Waits park routines in the per-run Schedule, and the Scheduler's Run functions resume
 * those that can still run. Stopping only sets a flag; DropStopped later destroys the frames.
 * Destroying an unfinished frame cancels its Outcome through the promise's destructor, and that
 * posts the continuations for the next RunTimedWaits.
 */
#include "runtime/core/task.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "runtime/core/errors.h"
#include "runtime/core/per_run.h"
#include "runtime/core/time.h"
#include "runtime/scene/component.h"

namespace Morwick {

struct Detail::Routine {
    bool CanRun() const { return frame && !stopped && owner.IsAlive(); }

    std::coroutine_handle<> frame;  ///< Null once it has ended.
    Liveness owner;
    bool stopped = false;
    bool isStep = false;
    std::weak_ptr<Outcome> outcome;
    // Weak, because the awaited outcome's continuation holds this routine, and strong links both
    // ways would form a cycle.
    std::weak_ptr<Routine> awaitedStep;
};

namespace {

using Detail::RoutinePtr;

/// Forgives the rounding of frame times, so that a wait of whole frames ends in the frame that one expects.
constexpr double TimeTolerance = 1e-5;

struct TimedWait {
    bool IsDue() const {
        // The frame check makes even a wait of 0 seconds last until a later frame. With due at
        // 0.5, a clock at 0.499995 already counts as there.
        return Time::Frame() > madeInFrame && (unscaled ? Time::UnscaledNow() : Time::Now()) >= due - TimeTolerance;
    }

    RoutinePtr routine;
    std::int64_t madeInFrame;
    double due;
    bool unscaled;
};

struct Schedule {
    std::vector<RoutinePtr> routines;
    std::vector<std::function<void()>> posted;
    std::vector<TimedWait> timed;
    std::vector<RoutinePtr> fixedStep;
    std::vector<RoutinePtr> endOfFrame;
};

void Resume(const RoutinePtr& routine) {
    if (routine->CanRun()) routine->frame.resume();
}

void ResumeAll(std::vector<RoutinePtr>& waiting) {
    // Takes the list out first, so a routine that waits again while being resumed joins a fresh
    // list and runs at the next call.
    for (const RoutinePtr& routine : std::exchange(waiting, {})) Resume(routine);
}

// Rethrows to learn the type, so `error` must not be null.
bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void DestroyFrame(const RoutinePtr& routine) {
    // Clears the handle before destroying, so that destructors leading back here find nothing to
    // destroy a second time.
    if (const auto frame = std::exchange(routine->frame, nullptr)) frame.destroy();
}

}  // namespace

namespace Detail {

Outcome::~Outcome() {
    if (error && !observed && !IsCancellation(error)) Log::Error("Unobserved task error: {}", MessageOf(error));
}

void Outcome::Finish(std::exception_ptr failure) {
    // The first ending wins; later calls to Finish or Cancel do nothing. As the flag is set before
    // the continuations run, one that calls WhenFinished on this outcome runs its new continuation
    // at once.
    if (std::exchange(finished, true)) return;
    error = std::move(failure);
    for (const auto& continuation : std::exchange(continuations, {})) RunGuarded("Task continuation", continuation);
}

void Outcome::Cancel() {
    if (std::exchange(finished, true)) return;
    error = std::make_exception_ptr(TaskCancelled());
    // Posted rather than run here, because this can be called while a coroutine frame is being
    // destroyed.
    for (auto& continuation : std::exchange(continuations, {})) Scheduler::Post(std::move(continuation));
}

void Outcome::WhenFinished(std::function<void()> continuation) {
    if (finished) return continuation();
    continuations.push_back(std::move(continuation));
}

void Outcome::ThrowIfFailed() {
    if (!finished) throw InvalidOperationError("The task has not completed");
    observed = true;
    if (error) std::rethrow_exception(error);
}

PromiseBase::PromiseBase(std::shared_ptr<Outcome> outcome, Liveness owner)
    : _outcome(std::move(outcome)), _routine(std::make_shared<Routine>()) {
    _routine->owner = std::move(owner);
    _routine->outcome = _outcome;
}

// Has no effect after a normal end, since final_suspend has already finished the outcome.
PromiseBase::~PromiseBase() { _outcome->Cancel(); }

void PromiseBase::Attach(std::coroutine_handle<> frame) {
    _routine->frame = frame;
    PerRun<Schedule>().routines.push_back(_routine);
}

std::suspend_never PromiseBase::final_suspend() noexcept {
    // With suspend_never the frame destroys itself after this function, so the handle must be gone
    // first or DropStopped would destroy it twice.
    _routine->frame = nullptr;
    if (_routine->isStep && _error) {
        if (!IsCancellation(_error)) Log::Error("Timed step: {}", MessageOf(_error));
        // A step's error ends here: its outcome finishes without one, so it does not reach a step
        // waiting on it.
        _error = nullptr;
    }
    _outcome->Finish(_error);
    return {};
}

void ResumeWhenFinished(const RoutinePtr& routine, Outcome& outcome) {
    outcome.WhenFinished([routine] { Resume(routine); });
}

}  // namespace Detail

Task<> WhenAll(const std::vector<Task<>>& tasks) {
    if (tasks.empty()) return {};
    const TaskSource<> all;
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    // A routine for each task, rather than a continuation that holds it: a task that never ends would keep itself.
    const auto watch = [](Task<> task, TaskSource<> source, std::shared_ptr<std::size_t> left) -> Task<> {
        try {
            co_await task;
            // With three tasks the count goes 3, 2, 1, 0 and the last one sets the result. A
            // failed task never counts down, so the result is then never set.
            if (--*left == 0) source.SetResult();
        } catch (...) {
            source.SetError(std::current_exception());
        }
    };
    for (const Task<>& task : tasks) watch(task, all, remaining);
    return all.GetTask();
}

Step::promise_type::promise_type(const Component* owner, int /*tag*/)
    : PromiseOf<void>(std::make_shared<Detail::Outcome>(), owner->StepScope()) {
    _routine->isStep = true;
}

// If the owner is already gone, the coroutine suspends and await_suspend marks it stopped, leaving
// its frame to DropStopped. CanRun also needs the frame, which get_return_object attaches
// beforehand.
bool Step::promise_type::Start::await_ready() const { return routine->CanRun(); }

void Step::promise_type::Start::await_suspend(std::coroutine_handle<> /*frame*/) const { routine->stopped = true; }

Step Step::promise_type::get_return_object() {
    Attach(std::coroutine_handle<promise_type>::from_promise(*this));
    Step step;
    step._routine = _routine;
    return step;
}

void Step::Stop() const {
    // Follows the chain of awaited steps, so stopping an outer step also stops the inner one it
    // waits for. A step that stops itself runs on to its next suspension.
    for (RoutinePtr routine = _routine; routine; routine = routine->awaitedStep.lock()) routine->stopped = true;
}

bool Step::IsRunning() const { return _routine && _routine->CanRun(); }

void Step::ResumeAfter(const RoutinePtr& parent) const {
    parent->awaitedStep = _routine;
    // A parent stopped while it was still running could not reach this step through awaitedStep,
    // so the stop is passed on here.
    if (parent->stopped) Stop();
    Detail::ResumeWhenFinished(parent, *_routine->outcome.lock());
}

void Wait::Schedule(const RoutinePtr& routine) const {
    // Qualified because the method's own name hides the struct here.
    auto& schedule = PerRun<Morwick::Schedule>();
    switch (kind) {
        case Kind::GameTime: schedule.timed.push_back({routine, Time::Frame(), Time::Now() + seconds, false}); break;
        case Kind::UnscaledTime:
            schedule.timed.push_back({routine, Time::Frame(), Time::UnscaledNow() + seconds, true});
            break;
        case Kind::FixedStep: schedule.fixedStep.push_back(routine); break;
        case Kind::EndOfFrame: schedule.endOfFrame.push_back(routine); break;
    }
}

namespace Scheduler {

void Post(std::function<void()> action) { PerRun<Schedule>().posted.push_back(std::move(action)); }

void RunFixedStepWaits() { ResumeAll(PerRun<Schedule>().fixedStep); }

void RunTimedWaits() {
    auto& schedule = PerRun<Schedule>();
    for (const auto& action : std::exchange(schedule.posted, {})) RunGuarded("Posted action", action);
    // By index: a resumed routine adds its next wait to the list.
    for (std::size_t i = 0, count = schedule.timed.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // The count was fixed before the loop, so waits added by resumed routines are left for a
        // later call. Emptying the entry marks it for removal below.
        if (schedule.timed[i].IsDue()) Resume(std::exchange(schedule.timed[i].routine, nullptr));
    }
    std::erase_if(schedule.timed, [](const TimedWait& wait) { return !wait.routine || !wait.routine->CanRun(); });
}

void RunEndOfFrameWaits() { ResumeAll(PerRun<Schedule>().endOfFrame); }

void DropStopped() {
    auto& routines = PerRun<Schedule>().routines;
    // By index, and on a copy of the pointer: the destructors of a frame's variables may start other routines.
    for (std::size_t i = 0; i < routines.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!routines[i]->CanRun()) DestroyFrame(RoutinePtr(routines[i]));
    }
    std::erase_if(routines, [](const RoutinePtr& routine) { return !routine->frame; });
}

void DropAll() {
    auto& schedule = PerRun<Schedule>();
    while (!schedule.routines.empty()) {
        const auto routines = std::exchange(schedule.routines, {});
        // Flags the whole batch before destroying any frame, so that a destructor cannot resume a
        // routine about to be dropped. The outer loop repeats for routines that destructors start.
        for (const RoutinePtr& routine : routines) routine->stopped = true;
        for (const RoutinePtr& routine : routines) DestroyFrame(routine);
    }
    // Discards the continuations that the cancelled outcomes have just posted, along with other
    // pending actions.
    std::exchange(schedule.posted, {});
}

}  // namespace Scheduler

}  // namespace Morwick
