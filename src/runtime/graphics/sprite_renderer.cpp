/*
 * Draws a sprite at its object's place, optionally cut by masks. Enabled masks keep themselves in
 * a list for the run, and a renderer that asks for masking adds the sprites of those that apply to
 * the draw list just before its own.
 */
#include "runtime/graphics/sprite_renderer.h"

#include "runtime/graphics/draw_list.h"

namespace Morwick {
namespace {

struct EnabledMasks {
    std::vector<Handle<SpriteMask>> masks;
};

void AddMasksOf(const SceneObject& masked, DrawList& list) {
    for (const auto& mask : PerRun<EnabledMasks>().masks) {
        // A handle in the list may have become empty, and a mask without a sprite has no shape to
        // add.
        if (!mask || !mask->GetSprite()) continue;
        const auto* group = mask->Object().FindInParents<SortingGroup>();
        if (group && !masked.IsInside(group->Object())) continue;
        list.AddSprite(*mask->GetSprite(), mask->GetSprite()->Bounds(), mask->Object().LocalToWorld(), Color::White);
    }
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::_sprite)
        .Field("color", &SpriteRenderer::_color)
        .Field("flipX", &SpriteRenderer::_flipX)
        .Field("flipY", &SpriteRenderer::_flipY)
        .Field("material", &SpriteRenderer::_material)
        .Field("maskInteraction", &SpriteRenderer::_maskInteraction);
}

// Mirrors about the pivot, which is the origin here: x from -1 to 3 becomes 1 to -3 when flipped.
// `Draw` passes the flip on in no other way.
Rect SpriteRenderer::LocalRect() const {
    const Rect bounds = _sprite ? _sprite->Bounds() : Rect();
    const Vec2 flip(_flipX ? -1 : 1, _flipY ? -1 : 1);
    return Rect::Between(bounds.Min() * flip, bounds.Max() * flip);
}

Rect SpriteRenderer::Bounds() const {
    const Rect local = LocalRect();
    // Starts from a real corner, since starting from zero would stretch the box to the world's
    // origin. Every corner is then transformed, as rotation can make a different one outermost.
    Vec2 min = Object().ToWorld(Vec3(local.Min(), 0));
    Vec2 max = min;
    for (const Vertex& corner : MakeQuad(local)) {
        const Vec2 point = Object().ToWorld(Vec3(corner.position, 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite) return;
    // Decided once, so that `PopMask` below always pairs with the mask begun here. A fully
    // transparent sprite is spared the work of its masks.
    const bool masked = _maskInteraction != MaskInteraction::None && _color.a > 0;
    if (masked) {
        list.BeginMask();
        AddMasksOf(Object(), list);
        list.EndMask(_maskInteraction == MaskInteraction::VisibleInsideMask);
    }
    list.AddSprite(*_sprite, LocalRect(), Object().LocalToWorld(), _color, _material);
    if (masked) list.PopMask();
}

void SpriteMask::OnEnabled() { PerRun<EnabledMasks>().masks.emplace_back(*this); }

void SpriteMask::OnDisabled() {
    // Drops handles that have become empty along with this one.
    std::erase_if(PerRun<EnabledMasks>().masks,
                  [this](const Handle<SpriteMask>& mask) { return !mask || mask == this; });
}

}  // namespace Morwick
