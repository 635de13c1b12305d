#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "runtime/core/math.h"

namespace Morwick {

inline void PrintTo(Color32 color, std::ostream* out) {
    *out << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

/// For tests that look at pixels.
namespace Colors {

inline constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
inline constexpr Color32 White{255, 255, 255, 255}, Black{0, 0, 0, 255};

/// Allows for rounding and for JPG.
MATCHER_P(IsNear, expected, "") {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= 4;
}

}  // namespace Colors

}  // namespace Morwick
