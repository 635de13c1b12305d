/*
 * Runs slow work on up to four threads and brings the outcome back to the frame loop. `Run` and
 * `StartJob` wrap the work in a shared job and queue it; `Run` also pairs the job with a task
 * source, which `DeliverResults` completes. In lock-step `StartJob` queues nothing, and
 * `FinishJob` does the work on the calling thread. Calls that may block for long get a detached
 * thread instead, polled once a frame.
 */
#include "runtime/core/workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/system_info.h"
#include "runtime/core/per_run.h"
#include "runtime/core/time.h"

namespace Morwick {

// The mutex is held while the work runs, so a second caller blocks until the first is through,
// then finds `_done` set and returns without running it again.
class Detail::SharedJob {
public:
    explicit SharedJob(std::function<void()> work) : _work(std::move(work)) {}

    /// Does the work, or waits for the thread that is doing it.
    void Finish() {
        if (_done) return;
        const std::scoped_lock lock(_mutex);
        if (_done) return;
        try {
            _work();
        } catch (...) {
            _error = std::current_exception();
        }
        // Frees what the work captured. `_done` must be set last, since whoever sees it reads
        // `_error` without the lock.
        _work = nullptr;
        _done = true;
    }

    bool IsDone() const { return _done; }
    std::exception_ptr Error() const { return _error; }

private:
    std::mutex _mutex;
    std::function<void()> _work;
    std::exception_ptr _error;
    std::atomic<bool> _done = false;
};

namespace {

using Detail::SharedJob;

class Pool {
public:
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    // Queued work is still done, as a worker leaves only once the queue is empty. The lock is
    // released before joining because the workers need it to get there.
    ~Pool() {
        {
            const std::scoped_lock lock(_mutex);
            _closing = true;
        }
        _changed.notify_all();
        for (std::thread& thread : _threads) thread.join();
    }

    void Queue(const std::shared_ptr<SharedJob>& job) {
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(job);
            ++_unfinished;
            // Threads are added as work piles up: the first job starts one, and a second job
            // queued before that one has ended starts another.
            if (_threads.size() < std::min(_unfinished, MaxThreads)) _threads.emplace_back([this] { Serve(); });
        }
        // Workers and `WaitUntilIdle` share this condition, so waking a single thread could wake
        // the wrong one.
        _changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _unfinished == 0; });
    }

    bool lockStep = false;
    // Workers don't touch this list, so the mutex doesn't cover it. It keeps the jobs of `Run`
    // alive, which the weak pointers in the queue don't.
    std::vector<std::pair<std::shared_ptr<SharedJob>, TaskSource<>>> awaited;

private:
    static constexpr std::size_t MaxThreads = 4;

    void Serve() {
        // Decoding a picture or a film's frame ahead must leave the frame loop and the rasterizer's threads the cores
        // that they want, on a machine with few.
        Platform::LowerThreadPriority();
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _closing || !_queue.empty(); });
            if (_queue.empty()) return;
            auto job = _queue.front().lock();
            _queue.pop_front();
            lock.unlock();
            // Null if the job was dropped before its turn; it is still counted down below. The
            // exchange releases the job here, so that it isn't destroyed under the lock.
            if (job) std::exchange(job, nullptr)->Finish();
            lock.lock();
            if (--_unfinished == 0) _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::weak_ptr<SharedJob>> _queue;
    std::size_t _unfinished = 0;
    bool _closing = false;
    std::vector<std::thread> _threads;
};

}  // namespace

namespace Workers {

Task<> Run(std::function<void()> work) {
    auto& pool = PerRun<Pool>();
    const auto& [job, source] = pool.awaited.emplace_back(std::make_shared<SharedJob>(std::move(work)), TaskSource<>());
    pool.Queue(job);
    return source.GetTask();
}

void WaitUntilIdle() { PerRun<Pool>().WaitUntilIdle(); }

void SetLockStep(bool lockStep) { PerRun<Pool>().lockStep = lockStep; }

bool IsLockStep() { return PerRun<Pool>().lockStep; }

void DeliverResults() {
    auto& pool = PerRun<Pool>();
    if (pool.awaited.empty()) return;
    if (pool.lockStep) pool.WaitUntilIdle();
    // Completing a task runs its continuations, which may call `Run` and append to `awaited`. The
    // loop therefore walks a list moved out of it, and puts unfinished jobs back.
    for (auto& [job, source] : std::exchange(pool.awaited, {})) {
        if (!job->IsDone()) {
            pool.awaited.emplace_back(std::move(job), std::move(source));
        } else if (job->Error()) {
            source.SetError(job->Error());
        } else {
            source.SetResult();
        }
    }
}

}  // namespace Workers

Task<bool> Detail::CallOnOwnThread(std::function<void(const std::stop_token&)> call, float limit) {
    struct Outcome {
        std::atomic<bool> returned = false;
        std::exception_ptr error;  ///< Written before `returned`.
    };
    /// Asks the call to stop however the task ends, also when its run ends first.
    class StopAtEnd {
    public:
        explicit StopAtEnd(std::stop_source source) : _source(std::move(source)) {}
        StopAtEnd(const StopAtEnd&) = delete;
        StopAtEnd& operator=(const StopAtEnd&) = delete;
        ~StopAtEnd() { _source.request_stop(); }

    private:
        std::stop_source _source;
    };

    auto outcome = std::make_shared<Outcome>();
    std::jthread thread([outcome, call = std::move(call)](const std::stop_token& stop) {
        try {
            call(stop);
        } catch (...) {
            outcome->error = std::current_exception();
        }
        outcome->returned = true;
    });
    const StopAtEnd stopper(thread.get_stop_source());
    thread.detach();

    const double deadline = Time::UnscaledNow() + limit;
    // Waits at least once, so the task can't complete inside the call that made it. At 60 frames a
    // second, a limit of 0.04 seconds gives up after the third wait.
    do {
        co_await NextFrame();
    } while (!outcome->returned && (limit <= 0 || Time::UnscaledNow() < deadline));
    if (!outcome->returned) co_return false;
    if (outcome->error) std::rethrow_exception(outcome->error);
    co_return true;
}

std::shared_ptr<SharedJob> Detail::StartJob(std::function<void()> work) {
    auto job = std::make_shared<SharedJob>(std::move(work));
    if (!Workers::IsLockStep()) PerRun<Pool>().Queue(job);
    return job;
}

// Lock-step has to answer true: a job that was never queued would otherwise keep a caller waiting
// for readiness forever.
bool Detail::IsJobReady(const SharedJob& job) { return job.IsDone() || Workers::IsLockStep(); }

void Detail::FinishJob(SharedJob& job) {
    job.Finish();
    if (job.Error()) std::rethrow_exception(job.Error());
}

}  // namespace Morwick
