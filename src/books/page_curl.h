#pragma once

#include "runtime/core/math.h"

namespace Morwick::Books {

/// `RightToLeft` turns forward.
enum class FlipMode { RightToLeft, LeftToRight };

/// The geometry of a sheet that is folded over by its bottom corner, in the space of an open book whose origin is the
/// middle of the spine.
struct PageCurl {
    /// Folds the sheet so that its corner comes as near to `wanted` as the binding allows.
    static PageCurl Towards(Vec2 wanted, Vec2 bookSize, FlipMode mode);

    Vec2 corner;
    Vec2 foot;             ///< Where the fold meets the book's bottom edge.
    float foldAngle = 0;   ///< Of the fold, from upright.
    float sheetAngle = 0;  ///< Of the folded-over side, from how it lies once turned.
};

}  // namespace Morwick::Books
