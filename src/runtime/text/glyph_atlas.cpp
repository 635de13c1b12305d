/*
 * Packs glyph pictures into one texture, row by row from its origin, and builds the shaders that
 * read them. Add stores each distance twice, coarsely in red and finely in green, and Coverage
 * picks one and turns it into opacity. No place is ever freed.
 */
#include "runtime/text/glyph_atlas.h"

#include "platform/log.h"

namespace Morwick {

namespace {

/// Room for about 400 glyphs. It is narrow because a change sends whole rows to the device.
constexpr Vec2i AtlasSize{1024, 2048};

/// Eight bits over the whole spread are too coarse for very large letters, so green holds the edge's vicinity again.
constexpr int FineSpread = 2;

// Doubled braces come out of fmt as single ones. The constants get ".0" appended, so they must be
// integers.
constexpr const char* CoverageSource = R"(
float Coverage() {{
    vec2 stored = texture(_MainTex, vUv).rg * 2.0 - 1.0;
    float coarse = stored.r * {spread}.0;
    float inward = abs(coarse) < 1.0 ? stored.g * {fine}.0 : coarse;
    float texelsPerPixel = length(vec2(dFdx(vUv.x), dFdy(vUv.x))) * {width}.0;
    return clamp((inward + vUv2.x * {em}.0) / clamp(texelsPerPixel, 0.001, {spread}.0) + 0.5, 0.0, 1.0);
}}
)";

}  // namespace

Asset<Material> GlyphAtlas::MakeMaterial(std::string_view main) {
    std::string source = fmt::format(CoverageSource, fmt::arg("spread", Spread), fmt::arg("fine", FineSpread),
                                     fmt::arg("width", AtlasSize.x), fmt::arg("em", TexelsPerEm));
    return std::make_shared<Material>(std::make_shared<Shader>(source.append(main)));
}

GlyphAtlas::GlyphAtlas()
    : _texture(std::make_shared<Texture>(Pixels(AtlasSize))),
      _material(MakeMaterial("void main() { fragColor = vColor * Coverage(); }")) {}

std::optional<Rect> GlyphAtlas::Add(Vec2i size, std::span<const float> distances) {
    // Starts a new row above the tallest picture of the current one.
    if (_next.x + size.x > AtlasSize.x) _next = {0, _next.y + std::exchange(_shelfHeight, 0)};
    // Tests the width again for a picture wider than the whole atlas.
    if (_next.x + size.x > AtlasSize.x || _next.y + size.y > AtlasSize.y) {
        Log::Warning("The glyph atlas is full; a character is left blank");
        return std::nullopt;
    }

    Pixels block(size);
    const std::span<Color32> texels = block.All();
    for (std::size_t index = 0; index < texels.size(); ++index) {
        const float half = distances[index] / 2;
        // The edge is stored as 0.5. Six texels inside give 0.75 in red, and one texel inside
        // gives 0.75 in green.
        texels[index] = ToColor32({0.5F + half / Spread, 0.5F + half / FineSpread, 0, 1});
    }
    _texture->SetBlock(_next, block);

    const Rect uv = Rect::Between(Vec2(_next) / Vec2(AtlasSize), Vec2(_next + size) / Vec2(AtlasSize));
    _next.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return uv;
}

}  // namespace Morwick
