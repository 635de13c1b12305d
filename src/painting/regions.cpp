/*
 * A region picture is boiled down to one area number per pixel and the set of areas in each tile,
 * so that a fill can be limited to the tiles its area touches. RegionMaps::Of starts that work on
 * a worker and gives null until it is done, so callers ask again later. AreaAround then turns a
 * stroke's first point into rectangles, each marked as lying wholly inside the area or not. State
 * for one current picture is kept per run and dropped when a scene unloads.
 */
#include "painting/regions.h"

#include <unordered_map>

#include "runtime/core/workers.h"
#include "runtime/scene/scenes.h"

namespace Morwick::Tintora {
namespace {

std::uint32_t KeyOf(Color32 color) {
    return std::uint32_t{color.r} | std::uint32_t{color.g} << 8 | std::uint32_t{color.b} << 16 |
           std::uint32_t{color.a} << 24;
}

/// The worker reads the picture in place, so a picture stays until its reading is done.
struct MapOfPicture : Tracked {
    // The worker gets a bare pointer, and `picture` is the reference that keeps it valid.
    struct Reading {
        Asset<Texture> picture;
        Decoded<RegionMap> map;
    };

    MapOfPicture() {
        SignalOf<Scenes::UnloadedSignal>().Add(*this, [this] { Forget(); });
    }

    void Forget() {
        // An unfinished reading is set aside rather than destroyed, because its worker still needs
        // the picture. Those that have finished are swept out below, at each call.
        if (current && !current->map.IsReady()) retired.push_back(std::move(*current));
        current.reset();
        unreadable = false;
        std::erase_if(retired, [](const Reading& reading) { return reading.map.IsReady(); });
    }

    std::optional<Reading> current;
    std::vector<Reading> retired;
    bool unreadable = false;
};

}  // namespace

// The division rounds up, so a partial tile at the edge counts: with tiles of 16, a width of 100
// gives 115 / 16 = 7. `_size` has to be declared before `_tiles`, which is worked out from it.
RegionMap::RegionMap(const Pixels& picture) : _size(picture.Size()), _tiles((_size + TileSize - 1) / TileSize) {
    const std::span<const Color32> pixels = picture.All();
    if (pixels.empty()) return;
    _areas.resize(pixels.size());
    std::unordered_map<std::uint32_t, std::uint8_t> indices;
    // Differs from the first pixel's key, so that pixel is sure to be looked up. Later pixels are
    // looked up only where the colour changes.
    std::uint32_t lastKey = KeyOf(pixels[0]) + 1;
    std::uint8_t lastIndex = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const std::uint32_t key = KeyOf(pixels[at]);
        if (key != lastKey) {
            // Premultiplied on the device, transparent pixels of different colours may look alike to the test.
            const auto [known, added] = indices.try_emplace(key, static_cast<std::uint8_t>(indices.size()));
            // Testing alpha only at a change of colour is enough, as alpha is part of the key.
            if (pixels[at].a != 255 || indices.size() > MostAreas) {
                // An empty `_areas` marks the map as unusable, and AreaAround then returns no
                // pieces.
                _areas.clear();
                return;
            }
            lastKey = key;
            lastIndex = known->second;
        }
        _areas[at] = lastIndex;
    }

    _inTile.resize(static_cast<std::size_t>(_tiles.x) * _tiles.y);
    for (int tileY = 0; tileY < _tiles.y; ++tileY) {
        for (int tileX = 0; tileX < _tiles.x; ++tileX) {
            // Each tile also counts the pixels just outside it, so a sample rounded across its
            // edge still finds a listed area. With tiles of 16, tile 1 covers pixels 15 to 32.
            const Vec2i min = glm::max(Vec2i(tileX, tileY) * TileSize - 1, Vec2i(0));
            const Vec2i max = glm::min(Vec2i(tileX + 1, tileY + 1) * TileSize + 1, _size);
            Areas& areas = _inTile[static_cast<std::size_t>(tileY) * _tiles.x + tileX];
            for (int y = min.y; y < max.y; ++y) {
                const std::uint8_t* row = &_areas[static_cast<std::size_t>(y) * _size.x];
                for (int x = min.x; x < max.x; ++x) areas.set(row[x]);
            }
        }
    }
}

std::vector<RegionMap::Piece> RegionMap::AreaAround(Vec2 firstPointUv) const {
    std::vector<Piece> pieces;
    if (_areas.empty()) return pieces;
    // The device may round the first point to either neighbour when it lies on the border of two pixels.
    constexpr float Slack = 0.01F;
    Areas started;
    for (const Vec2 nudge : {Vec2(-Slack), Vec2(Slack, -Slack), Vec2(-Slack, Slack), Vec2(Slack)}) {
        // In a picture 100 pixels wide, 0.5 lands on 49.99 and 50.01, so pixels 49 and 50 both
        // count as started. The clamp puts a point at 1 into the last pixel.
        const Vec2i pixel = glm::clamp(Vec2i(glm::floor(firstPointUv * Vec2(_size) + nudge)), Vec2i(0), _size - 1);
        started.set(_areas[static_cast<std::size_t>(pixel.y) * _size.x + pixel.x]);
    }
    // Each row of tiles gives runs of neighbours that are alike.
    const auto toUv = [this](int tileX, int tileY) {
        // The last tile may reach past the picture: 7 tiles of 16 over 100 pixels would end at
        // 1.12.
        return glm::min(Vec2(Vec2i(tileX, tileY) * TileSize) / Vec2(_size), Vec2(1));
    };
    for (int tileY = 0; tileY < _tiles.y; ++tileY) {
        for (int tileX = 0; tileX < _tiles.x;) {
            const Areas& areas = _inTile[static_cast<std::size_t>(tileY) * _tiles.x + tileX];
            // True when the tile holds no area other than the started ones, so the region test can
            // be left out there.
            const bool whole = (areas & ~started).none();
            if ((areas & started).none()) {
                ++tileX;
                continue;
            }
            const int first = tileX;
            while (++tileX < _tiles.x) {
                const Areas& next = _inTile[static_cast<std::size_t>(tileY) * _tiles.x + tileX];
                // Stops at the first tile that differs, which the outer loop then examines. Two
                // whole tiles, a mixed one, a foreign one and a whole one give three pieces: 0 to
                // 2, 2 to 3 and 4 to 5.
                if ((next & started).none() || (next & ~started).none() != whole) break;
            }
            pieces.push_back({Rect::Between(toUv(first, tileY), toUv(tileX, tileY + 1)), whole});
        }
    }
    return pieces;
}

// The result is valid only until Forget runs or another picture is asked for.
const RegionMap* RegionMaps::Of(const Asset<Texture>& picture) {
    if (!picture) return nullptr;
    const TextureOptions& options = picture->Options();
    // What is drawn into lives on the device only, and the workers can't reach that.
    if (options.filter != TextureFilter::Nearest || options.mipmaps || options.wrap != TextureWrap::Clamp ||
        dynamic_cast<const RenderTexture*>(picture.get())) {
        return nullptr;
    }
    auto& known = PerRun<MapOfPicture>();
    // Pictures are compared by identity, and only one is current: switching back to an earlier
    // picture reads it anew.
    if (!known.current || known.current->picture != picture) {
        known.Forget();
        known.current.emplace(
            picture, Decoded<RegionMap>([texture = picture.get()] { return RegionMap(texture->ReadPixels()); }));
    }
    // After a failure this returns early, so the warning is logged once until the state is
    // forgotten.
    if (known.unreadable || !known.current->map.IsReady()) return nullptr;
    try {
        return &known.current->map.Get();
    } catch (const FormatError& error) {
        Log::Warning("The areas of {} can't be read, so every fill goes over the whole page: {}", picture->Name(),
                     error.what());
        known.unreadable = true;
        return nullptr;
    }
}

void RegionMaps::Forget() { PerRun<MapOfPicture>().Forget(); }

}  // namespace Morwick::Tintora
