/*
 * Keeps one clock for the run, which `Advance` moves on at the start of a frame and the getters
 * only read, so readings hold still in between.
 */
#include "runtime/core/time.h"

#include <algorithm>

#include "runtime/core/per_run.h"

namespace Morwick::Time {
namespace {

struct Clock {
    float scale = 1;
    float delta = FrameSeconds;
    float unscaledDelta = FrameSeconds;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
};

}  // namespace

float Delta() { return PerRun<Clock>().delta; }
float UnscaledDelta() { return PerRun<Clock>().unscaledDelta; }
double Now() { return PerRun<Clock>().now; }
double UnscaledNow() { return PerRun<Clock>().unscaledNow; }
std::int64_t Frame() { return PerRun<Clock>().frame; }
float Scale() { return PerRun<Clock>().scale; }
// A negative scale becomes 0, which stops game time.
void SetScale(float scale) { PerRun<Clock>().scale = std::max(scale, 0.0F); }

void Advance(float seconds) {
    auto& clock = PerRun<Clock>();
    clock.unscaledDelta = seconds;
    // A new scale first counts here: at 0.5, a frame of 0.02 seconds adds 0.01 to game time.
    clock.delta = seconds * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace Morwick::Time
