/*
 * Checks how the command line is read and how the frame pacer counts, with made-up times so that
 * no test has to wait.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "app/frame_pacer.h"
#include "runtime/core/errors.h"

namespace Morwick {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, ReadsOptionsAndRefusesNonsense) {
    const CommandLine line = CommandLine::Parse(Arguments{"--size", "1280x720", "--fullscreen"});
    EXPECT_EQ(line.size, Vec2i(1280, 720));
    EXPECT_TRUE(line.fullscreen);

    EXPECT_THROW(CommandLine::Parse(Arguments{"--size"}), ArgumentError);
    EXPECT_THROW(CommandLine::Parse(Arguments{"--fast"}), ArgumentError);
    // These lack a number, are zero, negative or too large, or have a number too many.
    for (const char* size : {"1280", "1280x", "0x0", "-640x480", "640x480x2", "99999x480"}) {
        EXPECT_THROW(ParseScreenSize(size), ArgumentError) << size;
    }
}

TEST(FramePacer, KeepsItsBeatThroughJitterAndCountsMissedFramesUpToALimit) {
    constexpr auto Period = FramePacer::Period;
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);

    // Half a period late still counts as one, and the next due time stays on the beat instead of
    // moving by the delay.
    EXPECT_EQ(pacer.Begin(start + Period / 2), 1);
    EXPECT_EQ(pacer.Due(), start + Period);
    EXPECT_EQ(pacer.Begin(start + 3 * Period), 3);
    // The count is capped after the long gap, yet the due time moves on to period 1001, so the
    // missed frames aren't caught up later.
    EXPECT_EQ(pacer.Begin(start + 1000 * Period), FramePacer::MostPeriodsInAFrame);
    EXPECT_EQ(pacer.Due(), start + 1001 * Period);
}

}  // namespace
}  // namespace Morwick
