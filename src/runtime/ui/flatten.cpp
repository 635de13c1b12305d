#include "runtime/ui/flatten.h"

#include <algorithm>
#include <array>

#include "runtime/core/per_run.h"
#include "runtime/core/time.h"
#include "runtime/graphics/device.h"
#include "runtime/graphics/fingerprint.h"
#include "runtime/graphics/texture.h"
#include "runtime/ui/parts.h"

namespace Morwick {
namespace {

/// Finer than this share of a pixel, two places count as the same.
constexpr float Steps = 64;

/// Of what a list draws, in the upright view.
Rect BoundsOf(const DrawList& list) {
    Rect bounds = list.Batches().front().bounds;
    for (const DrawList::Batch& batch : list.Batches()) bounds = Union(bounds, batch.bounds);
    return bounds;
}

/// Whether some of the pixels from `min` to `max` lie on a list of `pixels`.
bool Shows(Vec2 min, Vec2 max, Vec2 pixels) { return max.x > 0 && max.y > 0 && min.x < pixels.x && min.y < pixels.y; }

/// Whether a picture of `size` serves one that needs `needed`. Where in a pixel the object lies decides whether what it
/// draws reaches a pixel further, so one is made a pixel larger, to serve it wherever it comes to rest; and the tiles
/// of a list, which give their pictures to each other, reach a pixel or two further as they bob or grow.
bool Fits(Vec2i size, Vec2i needed) {
    constexpr int MostClearPixels = 3;
    return glm::all(glm::greaterThanEqual(size, needed)) &&
           glm::all(glm::lessThanEqual(size, needed + MostClearPixels));
}

/// The pictures that tiles have given up, as they went out of sight or came to rest, for the next that need one of
/// their size, as those that come into sight: each picture made anew takes memory that the system may have to hand
/// out afresh, which cost a frame of a scrolling list 10 to 14 ms here. Those that go unused for a while are freed.
class SparePictures {
public:
    static constexpr std::size_t MostBytes = 8 << 20;

    /// One whose size fits `needed`, or none.
    Asset<RenderTexture> Take(Vec2i needed) {
        FreeUnused();
        const auto fits =
            std::ranges::find_if(_spares, [&](const Spare& spare) { return Fits(spare.picture->Size(), needed); });
        if (fits == _spares.end()) return nullptr;
        Asset<RenderTexture> picture = std::move(fits->picture);
        _bytes -= BytesOf(*picture);
        _spares.erase(fits);
        return picture;
    }

    void Give(Asset<RenderTexture> picture) {
        if (!picture || BytesOf(*picture) > MostBytes) return;
        _bytes += BytesOf(*picture);
        _spares.push_back({std::move(picture), Time::Frame()});
        // The oldest go first.
        while (_bytes > MostBytes) Drop();
    }

    void FreeUnused() {
        while (!_spares.empty() && Time::Frame() - _spares.front().given > FlattenWhileMoving::SpareFrames) Drop();
    }

private:
    struct Spare {
        Asset<RenderTexture> picture;
        std::int64_t given;  ///< A frame number.
    };

    static std::size_t BytesOf(const RenderTexture& picture) {
        return static_cast<std::size_t>(picture.Size().x) * static_cast<std::size_t>(picture.Size().y) * 4;
    }

    void Drop() {
        _bytes -= BytesOf(*_spares.front().picture);
        _spares.erase(_spares.begin());
    }

    std::vector<Spare> _spares;
    std::size_t _bytes = 0;
};

SparePictures& Spares() {
    // Made after the device, so that the pictures are freed before it at the end of a run.
    PerRun<Device>();
    return PerRun<SparePictures>();
}

}  // namespace

void FlattenWhileMoving::OnEnabled() { CanvasParts::Enter(&CanvasParts::flatten, *this); }

void FlattenWhileMoving::OnDisabled() {
    CanvasParts::Leave(&CanvasParts::flatten, *this);
    if (_picture) Spares().Give(std::move(_picture));
    _lastAt.reset();
    _reach.reset();
}

void FlattenWhileMoving::Draw(DrawList& list, const std::function<void(DrawList&)>& drawTree) {
    const float scale = list.ScreenPixelsPerUnit();
    const Rect view = list.View();
    auto& spares = Spares();
    spares.FreeUnused();
    const auto asItself = [&] {
        spares.Give(std::move(_picture));
        _flat = false;
        drawTree(list);
    };
    if (list.Degrees() != 0 || !(scale > 0)) return asItself();

    // Where the object lies in the list's pixels.
    const Vec2 anchor(Object().LocalToWorld()[3]);
    const Vec2 at = (anchor - view.Min()) * scale;
    const bool moving = _lastAt && *_lastAt != at;
    _lastAt = at;
    _still = moving ? 0 : std::min(_still + 1, RestingFrames + 1);
    if (_still > RestingFrames) return asItself();
    // What lay out of sight in the last frame that drew it is, where it has moved since, drawn as itself: that leaves
    // it out at the cost of a walk.
    const Vec2 pixels = view.Size() * scale;
    if (_reach && !Shows(at + _reach->Min(), at + _reach->Max(), pixels)) return asItself();

    // Drawn over a view that reaches a whole list's size beyond it on each side, so that nothing of what comes into
    // view is cut off; the pixels keep their places.
    const Vec2 margin = glm::ceil(pixels);
    _drawn.Begin(Rect::Between(view.Min() - margin / scale, view.Max() + margin / scale), pixels + 2.0F * margin);
    _drawn.SetPreparing(false);
    drawTree(_drawn);
    if (_drawn.Batches().empty()) return asItself();
    const Rect bounds = BoundsOf(_drawn);
    const Vec2 min = glm::floor((bounds.Min() - view.Min()) * scale),
               max = glm::ceil((bounds.Max() - view.Min()) * scale);
    _reach = Rect::Between(min - at, max - at);
    // Only what shows, and isn't as large as most of the view.
    if (!Shows(min, max, pixels) || (max.x - min.x) * (max.y - min.y) * 2 > pixels.x * pixels.y) return asItself();
    const bool plain = std::ranges::all_of(_drawn.Batches(), [](const auto& batch) {
        return !batch.material && batch.stencil == DrawList::Stencil::Ignore &&
               (!batch.texture || batch.texture->IsReady());
    });
    if (!plain) return asItself();
    const std::uint64_t print = FingerprintFrom(_drawn, anchor, scale);
    const bool steady = print == std::exchange(_last, print);

    const bool settled = !moving && _still >= StillFrames;
    const bool held = _picture && print == _held;
    // At rest the picture is made where the object lies, so that it is drawn as the object would be.
    const bool astray = held && settled && at - _madeAt != glm::round(at - _madeAt);
    if ((!held && steady && (moving || settled)) || astray) {
        struct Made {
            std::int64_t frame = -1;
            int count = 0;
        };
        auto& made = PerRun<Made>();
        if (made.frame != Time::Frame()) made = {Time::Frame(), 0};
        if (made.count < MostMadeInAFrame) {
            ++made.count;
            MakePicture(_drawn, -margin, Vec2i(min), Vec2i(max));
            _held = print;
            _pictureMin = min;
            _madeAt = at;
        }
    }
    if (!_picture || print != _held) return asItself();
    const Vec2 placed = _pictureMin + glm::round(at - _madeAt);
    const Vec2 size(_picture->Size());
    list.AddQuad(MakeQuad(Rect::Between(view.Min() + placed / scale, view.Min() + (placed + size) / scale)), _picture);
    _flat = true;
}

std::uint64_t FlattenWhileMoving::FingerprintFrom(const DrawList& list, Vec2 anchor, float pixelsPerUnit) {
    Fingerprinter hash;
    for (const DrawList::Batch& batch : list.Batches()) hash.Add(batch.Fingerprint(), batch.indexCount);
    for (const Vertex& vertex : list.Geometry().vertices) {
        const Vec2i place(glm::round((vertex.position - anchor) * pixelsPerUnit * Steps));
        hash.Add(place, vertex.uv, vertex.color);
    }
    hash.Add(list.Geometry().triangles.size());
    return hash.Value();
}

void FlattenWhileMoving::MakePicture(const DrawList& drawn, Vec2 gridOrigin, Vec2i min, Vec2i max) {
    const Vec2i needed = max - min;
    if (!_picture || !Fits(_picture->Size(), needed)) {
        auto& spares = Spares();
        spares.Give(std::move(_picture));
        _picture = spares.Take(needed);
        if (!_picture) {
            _picture = std::make_shared<RenderTexture>(needed + 1, TextureOptions{.filter = TextureFilter::Nearest});
        }
    }
    const Vec2i size = _picture->Size();
    auto& device = PerRun<Device>();
    const Rect whole = Rect::Between({0, 0}, Vec2(size));
    device.SetTarget(_picture.get());
    device.Clear(whole, Color::Clear);
    // The drawn list's first pixel is the list's `gridOrigin`, the picture's its `min`.
    const Vec2 origin = gridOrigin - Vec2(min);
    const Vec2 pixels = drawn.View().Size() * drawn.ScreenPixelsPerUnit();
    device.Draw(drawn, Rect::Between(origin, origin + glm::round(pixels)), Device::Undecoded::Wait, std::array{whole});
}

}  // namespace Morwick
