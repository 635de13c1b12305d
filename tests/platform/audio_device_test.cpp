/*
 * Plays generated streams through a real audio device whose output goes to a file, then looks into
 * that file for sound. One stream runs out by itself while a silent one loops until the test stops
 * it. The test follows both through the shared voices and through counters that the streams raise
 * when they are rewound.
 */
#include "platform/audio_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "platform/files.h"

namespace Morwick::Platform {
namespace {

using namespace std::chrono_literals;

/// Half a second of a square wave, which counts how often it was rewound.
class Buzz final : public ISoundStream {
public:
    explicit Buzz(std::atomic<int>& seeks) : _seeks(seeks) {}

    Format Open() override { return {1, Rate}; }
    void Seek(double seconds) override {
        // Seconds become a sample index: 0.25 gives 2000, halfway through the 4000 samples.
        _next = static_cast<int>(seconds * Rate);
        ++_seeks;
    }
    std::size_t Read(std::span<std::int16_t> samples) override {
        std::size_t count = 0;
        while (count < samples.size() && _next < Rate / 2) samples[count++] = _next++ % 40 < 20 ? 20000 : -20000;
        return count;
    }

private:
    static constexpr int Rate = 8000;
    std::atomic<int>& _seeks;
    int _next = 0;
};

template <class Condition>
bool Eventually(Condition condition) {
    // Waits up to about ten seconds. The condition is asked once more at the end, so it must stay
    // true once it holds.
    for (int tries = 0; tries < 1000 && !condition(); ++tries) std::this_thread::sleep_for(10ms);
    return condition();
}

TEST(AudioDevice, PlaysAStreamToItsEndAndLoopsAnotherUntilItIsStopped) {
    // The library's "wave" back end records to a file what a loudspeaker would get.
    const TemporaryFolder folder;
    const std::string recording = folder.Path() + "/out.wav";
    // Dither would add noise to silence, and the count of non-zero bytes below would then prove
    // little.
    WriteFile(folder.Path() + "/al.conf",
              "drivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile=" + recording + "\n");
    // Must come before the device is opened, as the library reads its settings when it starts.
    setenv("ALSOFT_CONF", (folder.Path() + "/al.conf").c_str(), 1);
    std::atomic<int> onceSeeks = 0;
    std::atomic<int> loopSeeks = 0;
    auto device = AudioDevice::Open();
    ASSERT_TRUE(device);

    const auto once = std::make_shared<Voice>();
    const auto looping = std::make_shared<Voice>();
    looping->loop = true;
    // Silent, so that what is heard in the recording comes from the other stream.
    looping->volume = 0;
    device->Play(std::make_unique<Buzz>(onceSeeks), once);
    device->Play(std::make_unique<Buzz>(loopSeeks), looping);

    EXPECT_TRUE(Eventually([&] { return once->stopped && loopSeeks >= 2; }));
    EXPECT_EQ(onceSeeks, 0);
    EXPECT_FALSE(looping->stopped);
    looping->stopped = true;
    // One owner left means that the device has let go of the voice.
    EXPECT_TRUE(Eventually([&] { return looping.use_count() == 1; }));

    // Closed before the file is read, so that the recording is complete.
    device.reset();
    const std::string heard = *ReadFile(recording, std::numeric_limits<std::size_t>::max());
    EXPECT_GT(std::ranges::count_if(heard, [](char byte) { return byte != 0; }), 20'000);
}

}  // namespace
}  // namespace Morwick::Platform
