/*
 * Counts how many calls of Touch it takes to make a WarmPages ready, first with ample time for
 * each call and then with none at all.
 */
#include "platform/memory.h"

#include <gtest/gtest.h>

namespace Morwick::Platform {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t LargePage = 2 << 20;

/// How many touches it takes to get all the pages ready.
int TouchesUntilReady(WarmPages& pages, std::size_t bytes, std::chrono::microseconds budget) {
    int touches = 0;
    for (; !pages.IsReady() && touches < 100; ++touches) pages.Touch(bytes, budget);
    return touches;
}

TEST(WarmPages, TouchesAsManyBytesAsAskedOrOneLargePageOnceItsTimeIsUp) {
    WarmPages probe(LargePage);
    if (probe.IsReady()) GTEST_SKIP() << "This machine grants no large pages on request, so there is nothing to warm";

    WarmPages ample(4 * LargePage + 1);
    // Four large pages and one byte round up to five pages. Two per call give 2 + 2 + 1, so three
    // calls; with no time, one per call gives five.
    EXPECT_EQ(TouchesUntilReady(ample, 2 * LargePage, 1s), 3);
    WarmPages hurried(4 * LargePage + 1);
    EXPECT_EQ(TouchesUntilReady(hurried, 2 * LargePage, 0us), 5);
}

}  // namespace
}  // namespace Morwick::Platform
