/*
 * Makes resized and turned copies of a picture, leaving the source as it was.
 */
#include "games/jigsaw/texture_utility.h"

#include "platform/log.h"

namespace Morwick::Jigsaw::TextureUtility {

std::optional<Pixels> Scale(const Pixels& source, int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Scale is impossible! Target size should be at least 1x1");
        return std::nullopt;
    }
    Pixels scaled(Vec2i(width, height));
    // Sampling at x / width makes a width of 4 read at 0, 0.25, 0.5 and 0.75.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            scaled.At(x, y) = ToColor32(source.SampleBilinear(Vec2(x, y) / Vec2(width, height)));
    }
    return scaled;
}

Pixels Rotate90(const Pixels& source) {
    Pixels turned(Vec2i(source.Height(), source.Width()));
    for (int y = 0; y < source.Height(); ++y) {
        // From a 3 x 2 source, (2, 0) lands at (1, 2) in a 2 x 3 result.
        for (int x = 0; x < source.Width(); ++x) turned.At(source.Height() - 1 - y, x) = source.At(x, y);
    }
    return turned;
}

}  // namespace Morwick::Jigsaw::TextureUtility
