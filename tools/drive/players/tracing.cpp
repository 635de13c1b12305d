/*
 * Traces strokes by leading the drawer along the current shape's points until the game ends.
 * FindDrawer tells both when a stroke can begin and, by answering null after the release, that it
 * was completed. Play first makes a stroke that stops at its first dot, which must not count, and
 * then traces in full.
 */
#include "drive/games.h"
#include "games/tracing/drawer.h"
#include "games/tracing/letters.h"
#include "runtime/core/random.h"

namespace Morwick::Drive {

namespace {

using namespace TraceSymbol;

/// The drawer, while it can be led.
DragEvents* FindDrawer() {
    const auto* drawer = Scenes::Find<DrawerDrag>();
    return drawer && drawer->Get<DragEvents>().IsEnabled() ? &drawer->Get<DragEvents>() : nullptr;
}

/// Goes from dot to dot as a small child does, never quite hitting one. Answers whether that ended the stroke.
bool FollowDots(
    Driver& driver, std::size_t count, const std::function<void()>& halfway = [] {}) {
    constexpr float Wobble = 0.3F;
    constexpr int FramesPerDot = 4;
    constexpr int FramesToLastDot = 12;
    // Kept in a local vector, so the points stay the same while the stroke is drawn.
    const std::vector<Vec3> dots = Scenes::Find<TraceStateSetter>()->CurrentShape()->PathPoints();
    driver.Press(*FindDrawer());
    for (std::size_t i = 0; i < std::min(count, dots.size()); ++i) {
        const Vec2 miss(Random::Range(-Wobble, Wobble), Random::Range(-Wobble, Wobble));
        // The last dot gets 12 frames instead of 4, which gives the drawer time to catch up before
        // the release.
        driver.MoveTo(Spot::InWorld(Vec2(dots[i]) + miss), i + 1 < dots.size() ? FramesPerDot : FramesToLastDot);
        // With 10 dots this runs after the fifth; with a single dot it never does.
        if (i + 1 == dots.size() / 2) halfway();
    }
    driver.Release();
    return FindDrawer() == nullptr;
}

void Play(const Playthrough& playthrough) {
    // More than any shape should have; FollowDots cuts it down to the number of dots.
    constexpr std::size_t All = 1000;
    Driver& driver = playthrough.driver;
    const auto waitForStroke = [&] {
        driver.WaitUntil("the drawer", [] { return HasGameEnded() || FindDrawer(); });
        return !HasGameEnded();
    };

    Require(waitForStroke(), "The game ended unplayed");
    Require(!FollowDots(driver, 1), "A stroke counted as traced at its first dot");
    for (int strokes = 0; waitForStroke(); ++strokes) {
        Require(strokes < 30, "The game doesn't end");
        const bool traced = FollowDots(driver, All, [&] {
            if (strokes == 2) playthrough.markMiddle();
        });
        Require(traced, "The drawer didn't follow the dots to the stroke's end");
    }
}

const Player player({"TraceData"}, Play);

}  // namespace

}  // namespace Morwick::Drive
