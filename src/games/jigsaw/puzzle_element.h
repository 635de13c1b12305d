#pragma once

#include <vector>

#include "runtime/core/resource.h"
#include "runtime/graphics/pixels.h"

namespace Morwick {
class Texture;
}

namespace Morwick::Jigsaw {

/// One value for each side of a piece.
struct Sides {
    int top = 0, left = 0, bottom = 0, right = 0;
};

/// The shape of the tabs: the alpha of a picture in which one points up from the bottom row. It may be empty.
struct Knob {
    explicit Knob(Pixels picture);

    Pixels pointingUp;
    Pixels pointingLeft;
};

/// One cell of the grid: its outline as a mask, and the part of the picture that is cut with it.
class PuzzleElement {
public:
    static constexpr int Tab = 1;
    static constexpr int Blank = -1;

    /// `sides` holds `Tab`, `Blank` or 0 for a flat side; `baseSize` is the side of the core square in mask pixels.
    PuzzleElement(Sides sides, int baseSize, const Knob& knob);

    /// Multiplies the alpha of a block of the picture by the mask, which is stretched over it.
    void ApplyMask(Pixels& block) const;

    Sides shape;
    Sides pixelOffset;  ///< The mask's margins around the core, which hold the tabs.
    int maskWidth;
    int maskHeight;
    std::vector<float> mask;  ///< From 0 to 1, row after row from the bottom.
    Asset<Texture> texture;
    Vec2 pivot;

private:
    float& MaskAt(int x, int y) { return mask.at(static_cast<std::size_t>(y) * maskWidth + x); }
    /// Adds the knob as a tab, or takes it away as a blank. A `direction` of -1 turns it by half a turn.
    void LayKnob(const Pixels& knob, Vec2i origin, int side, int direction);
};

}  // namespace Morwick::Jigsaw
