#pragma once

#include "runtime/graphics/material.h"
#include "runtime/graphics/renderer.h"
#include "runtime/graphics/sprite.h"

namespace Morwick {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Shows a sprite in the world, with its pivot at the object.
class SpriteRenderer final : public Renderer {
public:
    /// Fields: sprite, color, flipX, flipY, material, maskInteraction.
    static void Describe(Type<SpriteRenderer>& type);

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    /// The upright box round it in the world; without a sprite, the object's position.
    Rect Bounds() const;

    void Draw(DrawList& list) override;

private:
    Rect LocalRect() const;

    Asset<Sprite> _sprite;
    Color _color = Color::White;
    bool _flipX = false;
    bool _flipY = false;
    Asset<Material> _material;
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

/// A shape that reveals or hides the sprite renderers which ask for it: those in its own sorting group, or all of them
/// when it is in none.
class SpriteMask final : public Component {
public:
    static void Describe(Type<SpriteMask>& type) { type.Field("sprite", &SpriteMask::_sprite); }

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Asset<Sprite> _sprite;
};

}  // namespace Morwick
