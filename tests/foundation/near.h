#pragma once

#include <gmock/gmock.h>

#include "runtime/core/math.h"

namespace Morwick {

/// Matches a point in the plane, or the x and y of one in space.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.002F;
}

}  // namespace Morwick
