#pragma once

#include <string>
#include <vector>

#include "drive/games.h"

namespace Morwick::Drive {

struct BenchOptions {
    Vec2i screenSize{1920, 1080};
    /// Each kind among them gets a row, played with its first game; the long run plays one of each kind in turn.
    std::vector<GameEntry> games;
    /// Of the long run, whose memory is compared with that after a tenth of them. None leaves the long run out.
    int longRunGames = 200;
    /// Leaves out the table and the other figures, and prints the memory after each game of the long run.
    bool longRunOnly = false;
    float stillSeconds = 10;  ///< Of real time, on a still screen.
    /// Keeps each measured process and its software rasterizer to the first so many of the cores that this process may
    /// use; none leaves them all. The rasterizer's threads are left as they are when the environment sets them.
    int cores = 0;
};

/// Measures the app in real time, and prints what it found as it goes. Each row is a fresh run in a process of its
/// own, from a cold start, with its workers beside the frames as in the app: first the floor, an otherwise empty app
/// that shows one full-screen blended picture anew in each frame, then the main menu, a game list, the parents' zone
/// and each kind of game while it is played, each frame rasterized as the window would show it. A figure depends on how
/// busy the machine is, so it is no test. Throws `Failure` when a row can't be measured.
void RunBench(const BenchOptions& options);

/// For the launch's measurement, in a process of its own: starts the app, and prints the time of the steady clock, in
/// nanoseconds, at which its first picture was drawn.
void PrintFirstPicture(Vec2i screenSize);

}  // namespace Morwick::Drive
