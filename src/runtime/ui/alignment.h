#pragma once

#include "runtime/core/math.h"

namespace Morwick {

/// Where text or a group's children sit in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The share of the spare room that lies to the left of the content, and above it.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0F;
}

}  // namespace Morwick
