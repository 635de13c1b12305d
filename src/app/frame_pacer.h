#pragma once

#include <algorithm>
#include <chrono>

namespace Morwick {

/// Says when the next frame is due, 60 times a second. A late frame isn't made up for by more frames but counts for
/// the time that was missed, which keeps the clock with the sound.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::nanoseconds Period{1'000'000'000 / 60};
    /// A longer stall, such as the machine's sleep, is a pause.
    static constexpr int MostPeriodsInAFrame = 20;

    explicit FramePacer(Clock::time_point now) : _due(now) {}

    Clock::time_point Due() const { return _due; }

    /// Begins a frame, and answers how many periods it counts for.
    int Begin(Clock::time_point now) {
        const auto periods = 1 + std::max(now - _due, Clock::duration::zero()) / Period;
        _due += periods * Period;
        return static_cast<int>(std::min<Clock::rep>(periods, MostPeriodsInAFrame));
    }

private:
    Clock::time_point _due;
};

}  // namespace Morwick
