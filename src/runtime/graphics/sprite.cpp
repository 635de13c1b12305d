/*
 * Builds sprites from content entries and works out their geometry. `LoadSprite` asks `TextureOf`
 * for either a named atlas or a texture shared by path, then reads the rectangle, pivot, density
 * and border, with defaults for absent members. A sprite stores its rectangle in texels, from
 * which fractions of the texture and world units are derived on request.
 */
#include "runtime/graphics/sprite.h"

#include "runtime/core/codecs.h"
#include "runtime/scene/content.h"

namespace Morwick {
namespace {

struct LiveTextures {
    std::unordered_map<std::string, std::weak_ptr<Texture>> byPath;
};

template <class T>
T MemberOr(const Data& row, std::string_view name, T fallback) {
    if (const Data* member = row.Find(name)) return FromData<T>(*member);
    return fallback;
}

// Checks for null itself, because the first constructor calls it before the second one's check can
// run.
Rect WholeOf(const Asset<Texture>& texture) {
    if (!texture) throw ArgumentNullError("A sprite needs a texture", "texture");
    return Rect::Between({0, 0}, texture->Size());
}

Asset<Texture> TextureOf(const ContentEntry& entry) {
    const Data& row = entry.details;
    if (const Data* atlas = row.Find("texture")) return Content::Load<Texture>(atlas->AsString());

    const TextureOptions options{
        .filter =
            MemberOr<std::string>(row, "filter", "") == "nearest" ? TextureFilter::Nearest : TextureFilter::Linear,
        .wrap = MemberOr<std::string>(row, "wrap", "") == "repeat" ? TextureWrap::Repeat : TextureWrap::Clamp,
        .mipmaps = MemberOr(row, "mipmaps", false),
        .opaque = MemberOr(row, "opaque", false),
    };
    // Has no fallback, and must match the file: the decoding that `Texture::Prepare` starts throws
    // when the sizes differ.
    const Vec2i size(FromData<int>(row.At("width")), FromData<int>(row.At("height")));

    // The content forgets a sprite that nobody holds, while its texture may live on in the parts of an atlas.
    auto& shared = PerRun<LiveTextures>().byPath[entry.path];
    // A new path has just got an empty pointer in the map, so it is handled like one whose texture
    // has died. While a texture lives, it keeps its first size and options, and this entry's are
    // ignored.
    Asset<Texture> texture = shared.lock();
    if (!texture) {
        texture = std::make_shared<Texture>(entry.path, size, options);
        texture->SetName(entry.key);
        shared = texture;
    }
    return texture;
}

}  // namespace

Sprite::Sprite(const Asset<Texture>& texture, float texelsPerUnit)
    : Sprite(texture, WholeOf(texture), Vec2(0.5F), texelsPerUnit) {}

Sprite::Sprite(Asset<Texture> texture, Rect texels, Vec2 pivot, float texelsPerUnit, Vec4 border)
    : _texture(std::move(texture)), _texels(texels), _pivot(pivot), _texelsPerUnit(texelsPerUnit), _border(border) {
    // Tests the member, as `texture` has been moved from.
    if (!_texture) throw ArgumentNullError("A sprite needs a texture", "texture");
}

Rect Sprite::UvRect() const {
    const Vec2 size = _texture->Size();
    return Rect::Between(_texels.Min() / size, _texels.Max() / size);
}

// 200 by 100 texels at 100 per unit, with the pivot at (0.5, 0), reach from (-1, 0) to (1, 1).
Rect Sprite::Bounds() const {
    const Vec2 size = _texels.Size() / _texelsPerUnit;
    return Rect::Between(-size * _pivot, size * (1.0F - _pivot));
}

// Reads the whole texture even for a small part, which for one from a file means decoding it on
// each call.
Pixels Sprite::ReadPixels() const {
    Pixels whole = _texture->ReadPixels();
    if (_texels == WholeOf(_texture)) return whole;
    return whole.Block(_texels.Min(), _texels.Size());
}

Asset<Resource> LoadSprite(const ContentEntry& entry) {
    const Data& row = entry.details;
    const Asset<Texture> texture = TextureOf(entry);
    return std::make_shared<Sprite>(texture, MemberOr(row, "rect", WholeOf(texture)),
                                    MemberOr(row, "pivot", Vec2(0.5F)), MemberOr(row, "density", 1.0F) * PixelsPerUnit,
                                    MemberOr(row, "border", Vec4(0)));
}

}  // namespace Morwick
