#include "shell/menu/glide.h"

#include <cmath>
#include <utility>

namespace Morwick {

float Closeness(float reach, float position) { return reach == 0 ? 0 : Clamp01(1 - std::abs(position) / reach); }

void Glide::Start(Vec2 distance, int frames) {
    _distanceLeft = distance;
    _framesLeft = frames;
}

Vec2 Glide::Advance(float share, int centeringFrames, const std::function<Vec2()>& toCenter) {
    if (--_framesLeft > 0) {
        _lastStep = _distanceLeft * Clamp01(share);
    } else if (std::exchange(_thenCenter, false)) {
        // This frame repeats the step before, so the motion doesn't stall between the two glides.
        Start(toCenter(), centeringFrames);
    } else {
        _lastStep = _distanceLeft;
    }
    _distanceLeft -= _lastStep;
    return _lastStep;
}

}  // namespace Morwick
