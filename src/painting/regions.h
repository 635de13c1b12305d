#pragma once

#include <optional>

#include "runtime/graphics/texture.h"

namespace Morwick::Tintora {

/// Where each area of a page's region picture lies. An area is every pixel of one colour, as the swatches' region test
/// sees it, so it need not be connected.
class RegionMap {
public:
    /// More areas than this, or a picture with transparent pixels, leave the map without bounds.
    static constexpr std::size_t MostAreas = 255;

    explicit RegionMap(const Pixels& picture);

    /// A rectangle, in the page's texture coordinates, that holds every pixel the region test lets through for a stroke
    /// that begins at `firstPointUv`, with a pixel to spare on each side. None when the map can't tell.
    std::optional<Rect> AreaAround(Vec2 firstPointUv) const;

private:
    struct Bounds {
        Vec2i min, max;  ///< Both inside.
    };

    Vec2i _size{0};
    std::vector<std::uint8_t> _areas;  ///< One index into `_bounds` for each pixel, row after row.
    std::vector<Bounds> _bounds;
};

/// The map of a canvas's region picture, which is read off the frame loop from the first time it is asked for.
namespace RegionMaps {

/// None while it is being read, when the picture can't be read, or when its filtering blends areas at their edges.
const RegionMap* Of(const Asset<Texture>& picture);
/// Happens by itself when the scene changes.
void Forget();

}  // namespace RegionMaps

}  // namespace Morwick::Tintora
