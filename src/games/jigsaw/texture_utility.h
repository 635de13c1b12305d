#pragma once

#include <optional>

#include "runtime/graphics/pixels.h"

namespace Morwick::Jigsaw::TextureUtility {

/// Resamples a picture. A size below 1 x 1 is warned about, and answers none.
std::optional<Pixels> Scale(const Pixels& source, int width, int height);

/// A quarter turn counter-clockwise.
Pixels Rotate90(const Pixels& source);

}  // namespace Morwick::Jigsaw::TextureUtility
