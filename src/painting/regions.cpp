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
    struct Reading {
        Asset<Texture> picture;
        Decoded<RegionMap> map;
    };

    MapOfPicture() {
        SignalOf<Scenes::UnloadedSignal>().Add(*this, [this] { Forget(); });
    }

    void Forget() {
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

RegionMap::RegionMap(const Pixels& picture) : _size(picture.Size()) {
    const std::span<const Color32> pixels = picture.All();
    _areas.resize(pixels.size());
    std::unordered_map<std::uint32_t, std::uint8_t> indices;
    std::uint32_t lastKey = 0;
    std::uint8_t lastIndex = 0;
    for (std::size_t at = 0; at < pixels.size(); ++at) {
        const std::uint32_t key = KeyOf(pixels[at]);
        if (at == 0 || key != lastKey) {
            // Premultiplied on the device, transparent pixels of different colours may look alike to the test.
            const bool opaque = pixels[at].a == 255;
            const auto [known, added] = indices.try_emplace(key, static_cast<std::uint8_t>(_bounds.size()));
            if (!opaque || (added && _bounds.size() == MostAreas)) {
                _bounds.clear();
                return;
            }
            if (added) _bounds.push_back({_size, Vec2i(-1)});
            lastKey = key;
            lastIndex = known->second;
        }
        const Vec2i pixel(static_cast<int>(at % _size.x), static_cast<int>(at / _size.x));
        Bounds& bounds = _bounds[lastIndex];
        bounds.min = glm::min(bounds.min, pixel);
        bounds.max = glm::max(bounds.max, pixel);
        _areas[at] = lastIndex;
    }
}

std::optional<Rect> RegionMap::AreaAround(Vec2 firstPointUv) const {
    if (_bounds.empty()) return std::nullopt;
    // The device may round the first point to either neighbour when it lies on the border of two pixels.
    constexpr float Slack = 0.01F;
    Vec2i min = _size, max(-1);
    for (const Vec2 nudge : {Vec2(-Slack), Vec2(Slack, -Slack), Vec2(-Slack, Slack), Vec2(Slack)}) {
        const Vec2i pixel = glm::clamp(Vec2i(glm::floor(firstPointUv * Vec2(_size) + nudge)), Vec2i(0), _size - 1);
        const Bounds& bounds = _bounds[_areas[static_cast<std::size_t>(pixel.y) * _size.x + pixel.x]];
        min = glm::min(min, bounds.min);
        max = glm::max(max, bounds.max);
    }
    const Vec2 size(_size);
    return Rect::Between(glm::max(Vec2(min - 1) / size, Vec2(0)), glm::min(Vec2(max + 2) / size, Vec2(1)));
}

const RegionMap* RegionMaps::Of(const Asset<Texture>& picture) {
    if (!picture) return nullptr;
    const TextureOptions& options = picture->Options();
    // What is drawn into lives on the device only, and the workers can't reach that.
    if (options.filter != TextureFilter::Nearest || options.mipmaps || options.wrap != TextureWrap::Clamp ||
        dynamic_cast<const RenderTexture*>(picture.get())) {
        return nullptr;
    }
    auto& known = PerRun<MapOfPicture>();
    if (!known.current || known.current->picture != picture) {
        known.Forget();
        known.current.emplace(
            picture, Decoded<RegionMap>([texture = picture.get()] { return RegionMap(texture->ReadPixels()); }));
    }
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
