/*
 * Keeps a canvas element's mesh of quads current and adds it, placed and tinted, to a draw list.
 * Drawing asks for the quads, which are built anew when marked stale or when the rectangle has
 * changed, then passed through the enabled modifiers and measured for the visibility test. The
 * element's own colour goes into the mesh, so a change of it means a rebuild, while the tint is
 * multiplied in at each draw and can fade without one.
 */
#include "runtime/ui/graphic.h"

#include <cmath>
#include <limits>

#include "runtime/graphics/draw_list.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/parts.h"

namespace Morwick {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("rayTarget", &Graphic::_rayTarget)
        .Field("hitPadding", &Graphic::_hitPadding)
        .Field("material", &Graphic::_material);
}

void Graphic::OnEnabled() {
    if (CanvasParts::Of(Object()).graphic) Log::Warning("{} has two graphics; only one is drawn", Object().Path());
    CanvasParts::Enter(&CanvasParts::graphic, *this);
}

void Graphic::OnDisabled() {
    CanvasParts::Leave(&CanvasParts::graphic, *this);
    // A fade cut short ends at its target. Clearing the speed also ends the loop in `Fade`, should
    // that resume.
    if (std::exchange(_fadeSpeed, 0) > 0) _tint.a = _fadeTarget;
}

void Graphic::SetColor(Color color) {
    // Or-ed in, so that setting the same colour again doesn't cancel a rebuild already asked for.
    _meshStale |= color != _color;
    _color = color;
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) {
    _fadeTarget = alpha;
    // From alpha 1 to 0.25 in half a second the speed is 1.5 a second. A speed of 0 means no fade:
    // the alpha is then set at once, as it is for an inactive graphic.
    _fadeSpeed = seconds > 0 && IsActiveAndEnabled() ? std::abs(alpha - _tint.a) / seconds : 0;
    if (_fadeSpeed == 0) {
        _tint.a = alpha;
    } else if (!_fade.IsRunning()) {
        // A running fade reads target and speed afresh each frame, so it needs no restart; a
        // second one would step the alpha twice.
        _fade = Fade();
    }
}

Step Graphic::Fade() {
    while (_fadeSpeed > 0) {
        co_await NextFrame();
        const float step = _fadeSpeed * Time::Delta();
        // Holds the target to within one step of the alpha, so it works both up and down and lands
        // exactly: from 0.9 towards 1 with a step of 0.25 it gives 1, which the equality test
        // below relies on.
        _tint.a = glm::clamp(_fadeTarget, _tint.a - step, _tint.a + step);
        if (_tint.a == _fadeTarget) _fadeSpeed = 0;
    }
}

bool Graphic::ContainsWorldPoint(Vec2 worldPoint) const {
    const RectTransform* rect = Object().FindRect();
    const std::optional<Vec2> point = rect ? rect->ToLocal(worldPoint) : std::nullopt;
    return point && Rect::Between(LocalRect().Min() - _hitPadding, LocalRect().Max() + _hitPadding).Contains(*point);
}

Canvas* Graphic::GetCanvas() const { return Object().FindInParents<Canvas>(); }

Rect Graphic::LocalRect() const {
    const RectTransform* rect = Object().FindRect();
    return rect ? rect->LocalRect() : Rect{};
}

const std::vector<GraphicVertex>& Graphic::Quads() {
    // Must precede the test of `_meshStale`, which it may set.
    CheckMesh();
    if (_meshStale || _meshRect != LocalRect()) {
        // Cleared before building, so that an `InvalidateMesh` called meanwhile leads to another
        // build next time.
        _meshStale = false;
        _meshRect = LocalRect();
        _quads.clear();
        BuildMesh(_quads);
        ApplyModifiers();
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const GraphicVertex& corner : _quads) {
            low = glm::min(low, Vec2(corner.position));
            high = glm::max(high, Vec2(corner.position));
        }
        _quadBounds = _quads.empty() ? Rect{} : Rect::Between(low, high);
    }
    return _quads;
}

void Graphic::ApplyModifiers() {
    // Modifiers run in component order, each on what the one before left.
    for (Component* component : Object().Components()) {
        auto* modifier = dynamic_cast<MeshModifier*>(component);
        if (!modifier || !modifier->IsActiveAndEnabled()) continue;

        // One scratch vector serves all graphics, so `ModifyMesh` must not cause another graphic's
        // mesh to be built.
        auto& triangles = PerRun<std::vector<GraphicVertex>>();
        triangles.clear();
        for (std::size_t first = 0; first < _quads.size(); first += 4) {
            for (const int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(_quads[first + corner]);
        }
        modifier->ModifyMesh(triangles);
        _quads.clear();
        for (std::size_t first = 0; first + 6 <= triangles.size(); first += 6) {
            // Of the six vertices, slot 4 holds corner 3; slots 3 and 5 repeat corners 2 and 0,
            // and changes made only to them are dropped.
            for (const int corner : {0, 1, 2, 4}) _quads.push_back(triangles[first + corner]);
        }
    }
}

Quad Graphic::Placed(const GraphicVertex* corners, const Mat4& toWorld, Color tint) {
    const Vec2 xAxis = toWorld[0];
    const Vec2 yAxis = toWorld[1];
    const Vec2 origin = toWorld[3];
    const bool tinted = tint != Color::White;
    Quad quad;
    for (Vertex& vertex : quad) {
        const GraphicVertex& own = *corners++;
        vertex.position = origin + xAxis * own.position.x + yAxis * own.position.y;
        vertex.uv = own.uv;
        vertex.uv1 = own.uv2;
        vertex.color = tinted ? ToColor32(ToColor(own.color) * tint) : own.color;
    }
    return quad;
}

bool Graphic::MaySee(const DrawList& list, const Mat4& toWorld) const {
    const Vec2 xAxis = toWorld[0];
    const Vec2 yAxis = toWorld[1];
    const Vec2 origin = toWorld[3];
    const auto placed = [&](Vec2 point) { return origin + xAxis * point.x + yAxis * point.y; };
    const Vec2 low = _quadBounds.Min(), high = _quadBounds.Max();
    return list.MaySee({placed(low), placed({low.x, high.y}), placed(high), placed({high.x, low.y})});
}

void Graphic::Draw(DrawList& list, const Mat4& toWorld, Color tint) {
    // Comes before `MaySee`, which reads the bounds that this renews.
    const std::vector<GraphicVertex>& quads = Quads();
    if (quads.empty() || !MaySee(list, toWorld)) return;
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        list.AddQuad(Placed(&quads[first], toWorld, tint), MainTexture(), _material);
    }
}

void MeshModifier::InvalidateMesh() {
    // Without a graphic nothing is lost, since a new one starts out stale.
    if (auto* graphic = Find<Graphic>()) graphic->InvalidateMesh();
}

}  // namespace Morwick
