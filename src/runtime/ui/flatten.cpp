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

}  // namespace

void FlattenWhileMoving::OnEnabled() { CanvasParts::Enter(&CanvasParts::flatten, *this); }

void FlattenWhileMoving::OnDisabled() {
    CanvasParts::Leave(&CanvasParts::flatten, *this);
    _picture.reset();
    _lastAt.reset();
    _reach.reset();
}

void FlattenWhileMoving::Draw(DrawList& list, const std::function<void(DrawList&)>& drawTree) {
    const float scale = list.ScreenPixelsPerUnit();
    const Rect view = list.View();
    const auto asItself = [&] {
        _picture.reset();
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
    // Where in a pixel the object lies decides whether what it draws reaches a pixel further, so a picture one pixel
    // larger serves it wherever it comes to rest. Each picture made anew takes memory that the system may have to hand
    // out afresh, which cost a frame of a scrolling list 6 to 8 ms here.
    const Vec2i needed = max - min;
    if (!_picture || glm::any(glm::lessThan(_picture->Size(), needed)) ||
        glm::any(glm::greaterThan(_picture->Size(), needed + 1))) {
        _picture = std::make_shared<RenderTexture>(needed + 1, TextureOptions{.filter = TextureFilter::Nearest});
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
