#pragma once

#include <bitset>

#include "runtime/graphics/texture.h"

namespace Morwick::Tintora {

/// Where each area of a page's region picture lies. An area is every pixel of one colour, as the swatches' region test
/// sees it, so it need not be connected.
class RegionMap {
public:
    /// More areas than this, or a picture with transparent pixels, leave the map without bounds.
    static constexpr std::size_t MostAreas = 255;

    /// The side of the squares that the map is cut into, in pixels of the picture.
    static constexpr int TileSize = 64;

    /// A rectangle in the page's texture coordinates. Where `whole`, each pixel that the region test may look at there
    /// is in the area, so that the test can be left out.
    struct Piece {
        Rect uv;
        bool whole = false;
    };

    explicit RegionMap(const Pixels& picture);

    /// Rectangles that do not overlap and hold every pixel that the region test lets through for a stroke that begins
    /// at `firstPointUv`, with a pixel to spare. Empty when the map can't tell.
    std::vector<Piece> AreaAround(Vec2 firstPointUv) const;

private:
    using Areas = std::bitset<MostAreas>;

    Vec2i _size{0};
    Vec2i _tiles{0};
    std::vector<std::uint8_t> _areas;  ///< The area of each pixel, row after row.
    std::vector<Areas> _inTile;        ///< The areas in each tile and a pixel round it, row after row.
};

/// The map of a canvas's region picture, which is read off the frame loop from the first time it is asked for.
namespace RegionMaps {

/// None while it is being read, when the picture can't be read, or when its filtering blends areas at their edges.
const RegionMap* Of(const Asset<Texture>& picture);
/// Happens by itself when the scene changes.
void Forget();

}  // namespace RegionMaps

}  // namespace Morwick::Tintora
