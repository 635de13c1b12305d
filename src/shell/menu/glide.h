#pragma once

#include <functional>

#include "runtime/core/math.h"

// What the ring of categories and the swipe list share.
namespace Morwick {

/// How near `position` is to 0: 1 there, falling evenly to 0 at `reach` on either side.
float Closeness(float reach, float position);

/// A move that is spread over frames, each taking a share of what is left, and the last all of it.
class Glide {
public:
    /// A fast swipe glides this many times its last movement.
    static constexpr float FastSliderFactor = 5;

    bool IsRunning() const { return _framesLeft > 0; }
    Vec2 DistanceLeft() const { return _distanceLeft; }
    void SetDistanceLeft(Vec2 distance) { _distanceLeft = distance; }

    void Start(Vec2 distance, int frames);
    /// Adds to the distance of a running glide, or starts one.
    void Extend(Vec2 distance, int frames) { Start(IsRunning() ? _distanceLeft + distance : distance, frames); }
    void Stop() { _framesLeft = 0; }
    /// Lets the next glide that runs out go on to the centre.
    void CenterAfterwards() { _thenCenter = true; }

    /// Answers this frame's move. Going on to the centre takes `centeringFrames`, over the distance that `toCenter`
    /// answers.
    Vec2 Advance(float share, int centeringFrames, const std::function<Vec2()>& toCenter);

private:
    Vec2 _distanceLeft{0};
    Vec2 _lastStep{0};
    int _framesLeft = 0;
    bool _thenCenter = false;
};

}  // namespace Morwick
