#pragma once

#include "runtime/graphics/texture.h"

namespace Morwick {

struct ContentEntry;

/// A rectangle of a texture, with a pivot and a size in the world. Asking the content for a `Texture` by a sprite's key
/// gives that sprite's whole texture.
class Sprite final : public Resource {
public:
    /// The whole texture, with the pivot in the middle.
    explicit Sprite(const Asset<Texture>& texture, float texelsPerUnit = PixelsPerUnit);
    Sprite(Asset<Texture> texture, Rect texels, Vec2 pivot, float texelsPerUnit = PixelsPerUnit, Vec4 border = {});

    const Asset<Texture>& GetTexture() const { return _texture; }
    /// Its part of the texture, in texels and in fractions of the texture.
    Rect TexelRect() const { return _texels; }
    Rect UvRect() const;
    /// In fractions of its own size.
    Vec2 Pivot() const { return _pivot; }
    /// The margins that nine-slicing doesn't stretch, in texels: left, bottom, right, top.
    Vec4 Border() const { return _border; }
    float TexelsPerUnit() const { return _texelsPerUnit; }
    /// Texels per reference pixel.
    float Density() const { return _texelsPerUnit / PixelsPerUnit; }

    /// Its size in reference pixels, as an image of the interface shows it.
    Vec2 NativeSize() const { return _texels.Size() / Density(); }
    /// Its rectangle in world units, around the pivot.
    Rect Bounds() const;

    /// A copy of its part of the texture. Throws `FormatError`.
    Pixels ReadPixels() const;

    void Prepare() override { _texture->Prepare(); }
    bool IsReady() const override { return _texture->IsReady(); }
    Asset<Resource> Substitute() const override { return _texture; }

private:
    Asset<Texture> _texture;
    Rect _texels;
    Vec2 _pivot;
    float _texelsPerUnit;
    Vec4 _border;
};

/// The content's loader for the kind "sprite".
Asset<Resource> LoadSprite(const ContentEntry& entry);

}  // namespace Morwick
