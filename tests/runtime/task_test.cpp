/*
 * Checks how coroutine steps, tasks, worker threads and events behave under the frame loop. Ticker
 * supplies an endless step whose counter shows how often it was resumed, and the tests compare
 * that counter after a known number of frames or seconds. Background work hands its results back
 * while frames run, so tests start it, run frames and then look at the task.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "runtime/core/workers.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Its steps run at once up to their first wait, so ticks is already 1 when Tick returns.
struct Ticker final : Component {
    Step Tick(Wait wait) {
        while (true) {
            // Counting comes before raising, so a listener sees the number of the tick it is
            // called for.
            ++ticks;
            ticked.Raise();
            co_await wait;
        }
    }

    // Waits on a second step, so stopping the outer one has to stop the inner one too.
    Step TickThroughAnother() { co_await Tick(NextFrame()); }

    Task<int> Twice(Task<int> number) { co_return 2 * co_await number; }

    int ticks = 0;
    Event<> ticked;
};

class TaskTest : public SceneTest {
protected:
    Ticker& ticker = SceneObject::Create("Ticker").Add<Ticker>();
};

TEST_F(TaskTest, EveryKindOfWaitResumesOnceAFrameAtMost) {
    for (const Wait wait : {Seconds(0), NextFrame(), NextFixedStep(), EndOfFrame()}) {
        ticker.ticks = 0;
        const Step step = ticker.Tick(wait);
        EXPECT_EQ(ticker.ticks, 1);
        RunFrames(3);
        EXPECT_EQ(ticker.ticks, 4);
        // Without this the old step would go on raising the shared counter during the next round.
        step.Stop();
    }
}

TEST_F(TaskTest, StepsFollowGameTimeAndStopWithTheObjectNotTheComponent) {
    ticker.Tick(Seconds(0.5));
    ticker.SetEnabled(false);
    // Half a second is 30 frames here: after 29 the counter is still 1, and the next frame makes
    // it 2. Disabling the component does not matter.
    RunFrames(29);
    EXPECT_EQ(ticker.ticks, 1);
    RunFrames();
    EXPECT_EQ(ticker.ticks, 2);

    // With time standing still the step must not tick. Deactivating the object then ends it for
    // good, and a step begun while inactive never runs its body, so the count stays 2 after
    // reactivation.
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    ticker.Object().SetActive(false);
    EXPECT_FALSE(ticker.Tick(NextFrame()).IsRunning());
    ticker.Object().SetActive(true);
    RunFor(1);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(TaskTest, AStepCanBeRestartedFromInsideItselfAndStopsTheOneItAwaits) {
    Step step = ticker.TickThroughAnother();
    // At tick 2 the listener stops the outer step from within the inner one's Raise and starts a
    // new one, which ticks at once to 3. That nested call returns early, and the ten-second wait
    // keeps the count at 3.
    ticker.ticked.Add([&] {
        if (ticker.ticks != 2) return;
        step.Stop();
        step = ticker.Tick(Seconds(10));
    });
    RunFor(1);
    EXPECT_EQ(ticker.ticks, 3);
    EXPECT_TRUE(step.IsRunning());
}

TEST_F(TaskTest, ATaskContinuesAtOnceAndDiesSilentlyWithItsOwner) {
    // The awaited task is already complete, so 2 * 4 is there without a frame being run.
    EXPECT_EQ(ticker.Twice(TaskFromResult(4)).Result(), 8);

    const TaskSource<int> source;
    const Task<> waiting = WithoutResult(ticker.Twice(source.GetTask()));
    ticker.Object().Destroy();
    // The source completes after the owner is gone: the coroutine does not resume, and its task
    // ends as cancelled.
    source.SetResult(1);
    RunFrames(2);
    EXPECT_THROW(waiting.Result(), TaskCancelled);
}

TEST_F(TaskTest, WhenAllFailsWithTheFirstErrorAndOnlyUnobservedErrorsAreLogged) {
    EXPECT_TRUE(WhenAll({}).IsSucceeded());
    const TaskSource<> slow;
    const Task<> all = WhenAll({slow.GetTask(), Workers::Run([] { throw FormatError("seen"); })});
    Workers::Run([] { throw FormatError("unseen"); });
    RunFrames();
    // The combined task fails although slow is still pending. Its error belongs to an awaited task
    // and is not logged; the one nobody holds is.
    EXPECT_EQ(MessageOf(all.Error()), "seen");
    EXPECT_FALSE(slow.GetTask().IsCompleted());
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("unseen")));
}

TEST_F(TaskTest, WorkInTheBackgroundRunsAtALowerPriorityThanTheFrameLoop) {
    // On Linux a thread id is accepted here and gives that thread's own niceness; a higher number
    // means a lower priority.
    const auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    auto worker = std::make_shared<int>(0);
    const Task<> job = Workers::Run([&niceness, worker] { *worker = niceness(); });
    RunFrames();
    ASSERT_TRUE(job.IsSucceeded());
    EXPECT_GT(*worker, niceness());
}

TEST_F(TaskTest, ACallOnItsOwnThreadHoldsUpNoFrameAndIsStoppedWhenItTakesTooLongOrTheRunEnds) {
    // Builds work that ends only on a stop request and then sets its flag. The flag is shared
    // because the thread may still be running when the task has completed.
    const auto untilStopped = [](const std::shared_ptr<std::atomic<bool>>& stopped) {
        return [stopped](const std::stop_token& stop) {
            while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *stopped = true;
            return 1;
        };
    };
    const auto givenUp = std::make_shared<std::atomic<bool>>(false);
    const auto leftAtTheEnd = std::make_shared<std::atomic<bool>>(false);
    const Task<std::optional<int>> endless = Workers::OnOwnThread<int>(untilStopped(givenUp), 1);
    Workers::OnOwnThread<int>(untilStopped(leftAtTheEnd));
    const Task<std::optional<int>> quick = Workers::OnOwnThread<int>([](const std::stop_token&) { return 7; });
    const Task<std::optional<int>> failing =
        Workers::OnOwnThread<int>([](const std::stop_token&) -> int { throw FormatError("seen"); });
    // Even work that returns immediately does not complete its task before frames run.
    EXPECT_FALSE(quick.IsCompleted());

    RunFor(0.9F);
    EXPECT_FALSE(endless.IsCompleted());
    RunFor(0.2F);
    // Past its limit of 1 second the task yields no value, whatever the function returns after
    // noticing the stop.
    EXPECT_EQ(endless.Result(), std::nullopt);
    while (!*givenUp) std::this_thread::yield();
    while (!quick.IsCompleted() || !failing.IsCompleted()) RunFrames();
    EXPECT_EQ(quick.Result(), 7);
    EXPECT_THROW(failing.Result(), FormatError);

    Restart();
    while (!*leftAtTheEnd) std::this_thread::yield();
}

TEST_F(TaskTest, ListenersComeGoAndThrowDuringARaise) {
    Event<int> event;
    std::string calls;
    Subscription second;
    event.Add([&](int depth) {
        calls += "a";
        if (depth > 0) throw FormatError("nested");
        second.Cancel();
        event.Add([&] { calls += "late"; });
        event.Raise(1);
    });
    second = event.Add([&] { calls += "b"; });
    event.Add(ticker, [&] { calls += "c"; });
    event.Raise(0);
    // The outer raise calls "a", which cancels b, adds "late" and raises again. The inner raise
    // gives "a" (which throws), "c" and "late"; the outer one then goes on with "c" but skips the
    // listener added during it.
    EXPECT_EQ(calls, "aaclatec");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("nested")));
}

}  // namespace
}  // namespace Morwick
