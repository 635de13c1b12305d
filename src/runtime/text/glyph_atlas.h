#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/graphics/material.h"

namespace Morwick {

/// The one texture of all glyphs in use. It holds each texel's distance to the glyph's edge rather than its colour, so
/// one picture of a glyph is sharp at every scale, and gives its outline too.
class GlyphAtlas {
public:
    static constexpr int TexelsPerEm = 80;
    /// The margin around a glyph, and the largest distance stored, in texels.
    static constexpr int Spread = 12;

    /// A material for labels. `main` is a shader's main function, which may call `float Coverage()`.
    static Asset<Material> MakeMaterial(std::string_view main);

    GlyphAtlas();

    /// Takes distances in texels, positive inside, bottom row first. Answers the glyph's place; none when it is full.
    std::optional<Rect> Add(Vec2i size, std::span<const float> distances);

    const Asset<Texture>& GetTexture() const { return _texture; }
    /// Draws glyphs in their vertex colour, grown by `Vertex::uv2.x` ems.
    const Asset<Material>& PlainMaterial() const { return _material; }

private:
    Asset<Texture> _texture;
    Asset<Material> _material;
    Vec2i _next{0};
    int _shelfHeight = 0;
};

}  // namespace Morwick
