/*
 * Builds a piece's outline as a mask and cuts a block of the picture with it. The core square is
 * filled first, then the knob is laid on each side, since blanks are taken out of the filled core.
 */
#include "games/jigsaw/puzzle_element.h"

#include <algorithm>

#include "games/jigsaw/texture_utility.h"

namespace Morwick::Jigsaw {
namespace {

// Only tabs stick out: with a core of 200 and a knob 40 high, a tab on top and a blank on the
// right give a mask 200 wide and 240 high.
Sides MarginsFor(Sides shape, int tabLength) {
    const auto margin = [tabLength](int side) { return side == PuzzleElement::Tab ? tabLength : 0; };
    return {margin(shape.top), margin(shape.left), margin(shape.bottom), margin(shape.right)};
}

}  // namespace

Knob::Knob(Pixels picture) : pointingUp(std::move(picture)), pointingLeft(TextureUtility::Rotate90(pointingUp)) {}

// Each size is worked out from members before it, so their order of declaration matters.
PuzzleElement::PuzzleElement(Sides sides, int baseSize, const Knob& knob)
    : shape(sides),
      pixelOffset(MarginsFor(sides, knob.pointingUp.Height())),
      maskWidth(pixelOffset.left + baseSize + pixelOffset.right),
      maskHeight(pixelOffset.bottom + baseSize + pixelOffset.top),
      mask(static_cast<std::size_t>(maskWidth) * maskHeight) {
    const Vec2i core(pixelOffset.left, pixelOffset.bottom);
    for (int row = 0; row < baseSize; ++row) std::fill_n(&MaskAt(core.x, core.y + row), baseSize, 1.0F);

    const int tabLength = knob.pointingUp.Height();
    const Vec2i centred = core + (baseSize - knob.pointingUp.Width()) / 2;
    // The knob points outwards as a tab and inwards as a blank, hence the opposite signs for
    // opposite sides.
    LayKnob(knob.pointingUp, {centred.x, maskHeight - tabLength}, shape.top, shape.top);
    LayKnob(knob.pointingUp, {centred.x, 0}, shape.bottom, -shape.bottom);
    LayKnob(knob.pointingLeft, {0, centred.y}, shape.left, shape.left);
    LayKnob(knob.pointingLeft, {maskWidth - tabLength, centred.y}, shape.right, -shape.right);
}

void PuzzleElement::LayKnob(const Pixels& knob, Vec2i origin, int side, int direction) {
    if (side == 0) return;
    for (int y = 0; y < knob.Height(); ++y) {
        for (int x = 0; x < knob.Width(); ++x) {
            // Half a turn mirrors both axes: in a 60 by 40 knob, (0, 0) reads (59, 39).
            const Vec2i from = direction > 0 ? Vec2i(x, y) : knob.Size() - 1 - Vec2i(x, y);
            const float alpha = static_cast<float>(knob.At(from.x, from.y).a) / 255;
            float& cell = MaskAt(origin.x + x, origin.y + y);
            // Multiplying keeps what another blank has already cut away.
            cell = side == Tab ? alpha : cell * (1 - alpha);
        }
    }
}

void PuzzleElement::ApplyMask(Pixels& block) const {
    const int width = block.Width();
    const int height = block.Height();
    auto pixel = block.All().begin();
    for (int y = 0; y < height; ++y) {
        // Takes the nearest lower mask row: for 240 mask rows over 120 pixels, y = 119 reads row
        // 238.
        const std::size_t maskRow = static_cast<std::size_t>(maskHeight * y / height) * maskWidth;
        for (int x = 0; x < width; ++x, ++pixel) {
            pixel->a = static_cast<std::uint8_t>(static_cast<float>(pixel->a) * mask[maskRow + maskWidth * x / width]);
        }
    }
}

}  // namespace Morwick::Jigsaw
