/*
 * Checks what the desktop services answer when the session bus falls silent. A private dbus-daemon
 * runs as a child process, the environment points the app at it, one call makes the connection,
 * and a stop signal then freezes the daemon. Both requests start on the frozen bus, and stepped
 * frames carry them past their time limit to the fallback results.
 */
#include "app/desktop_services.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/desktop_bus.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A session bus of the test's own, in a process that can be made to stop answering.
class PrivateBus {
public:
    PrivateBus() : _address("unix:path=" + _folder.Path() + "/bus") {
        const std::string addressOption = "--address=" + _address;
        // The vector holds bare pointers, so addressOption must live until the spawn has returned,
        // and the null marks the end of the list.
        std::vector<char*> arguments{const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                                     const_cast<char*>("--nofork"), const_cast<char*>(addressOption.c_str()), nullptr};
        if (posix_spawnp(&_process, "dbus-daemon", nullptr, nullptr, arguments.data(), environ) != 0) return;
        // The spawn returns before the daemon listens, so this polls for its socket file, for ten
        // seconds at most. If the file never comes, IsRunning says false and the test is skipped.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(_folder.Path() + "/bus") && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // A copy would signal and reap the same process a second time.
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus() {
        if (_process == 0) return;
        // A stopped process doesn't act on SIGTERM until it is continued; without SIGCONT first,
        // waitpid would block for good.
        kill(_process, SIGCONT);
        kill(_process, SIGTERM);
        waitpid(_process, nullptr, 0);
    }

    bool IsRunning() const { return _process != 0 && std::filesystem::exists(_folder.Path() + "/bus"); }
    const std::string& Address() const { return _address; }
    /// From now on the bus takes messages and answers none.
    void Freeze() const { kill(_process, SIGSTOP); }

private:
    // Must stay above _address, which is built from this folder's path when the members are
    // initialised in order.
    Platform::TemporaryFolder _folder;
    std::string _address;
    pid_t _process = 0;
};

using DesktopServicesTest = SceneTest;

TEST_F(DesktopServicesTest, ABusThatNoLongerAnswersHoldsUpNoFrameAndTheKeyIsThenForThisRunOnly) {
    const PrivateBus bus;
    if (!bus.IsRunning()) GTEST_SKIP() << "dbus-daemon can't be started";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    // The app keeps its connection for the run, so the bus goes quiet only once it is made.
    EXPECT_FALSE(Platform::HasNotificationService());
    bus.Freeze();

    const auto before = std::chrono::steady_clock::now();
    const Task<bool> allowed = DesktopServices::NotificationsAllowed();
    const Task<std::optional<std::string>> key = DesktopServices::LoadSecretKey();
    RunFrames();
    // Measured in real time: starting both requests and running the frames must not wait for the
    // bus.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));

    // The two steps bracket the limit: at 9.9 seconds the key is still pending, at 10.1 it has
    // come back empty.
    RunFor(9.9F);
    EXPECT_FALSE(key.IsCompleted());
    RunFor(0.2F);
    EXPECT_EQ(key.Result(), std::nullopt);
    EXPECT_FALSE(allowed.Result());
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("serves this run only")));
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
}  // namespace Morwick
