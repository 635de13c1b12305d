/*
 * Builds the mesh of a picture as one stretched quad, as up to nine slices, or as a part filled
 * from an edge or around the centre. Setters mark the mesh stale only when a value really changes,
 * and the next request for quads then builds it. All cutting is done in shares from 0 to 1 of the
 * rectangle and of the picture, so covering or keeping the aspect only has to narrow one of the
 * two beforehand. A sprite takes precedence over a plain texture.
 */
#include "runtime/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/graphics/sprite.h"
#include "runtime/ui/parts.h"

namespace Morwick {

namespace {

Vec2 PointIn(Rect rect, Vec2 share) { return rect.Min() + rect.Size() * share; }

/// Cuts a picture, stretched over a rectangle, into quads.
struct Cutter {
    /// Both corners are shares of the size.
    void AddPart(Vec2 min, Vec2 max) const { AddStretched(min, max, min, max); }

    void AddStretched(Vec2 min, Vec2 max, Vec2 pictureMin, Vec2 pictureMax) const {
        // Parts without area add nothing, as with a border of zero or an empty fill.
        if (min.x >= max.x || min.y >= max.y) return;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            AddCorner(glm::mix(min, max, corner), glm::mix(pictureMin, pictureMax, corner));
        }
    }

    void AddCorner(Vec2 share, Vec2 pictureShare) const {
        quads.push_back({Vec3(PointIn(rect, share), 0), color, PointIn(uv, pictureShare)});
    }

    /// Borders that don't fit shrink along both axes alike, so that round corners stay round.
    void AddSlices(const Sprite& sprite, float borderScale, bool hollow) const {
        // The border holds left, bottom, right and top, in texels.
        const Vec2 low(sprite.Border().x, sprite.Border().y);
        const Vec2 high(sprite.Border().z, sprite.Border().w);
        // The lower limit avoids a division by zero on an axis without borders, and makes its
        // result so large that it seldom limits the scale.
        const Vec2 fitting = rect.Size() / glm::max(low + high, 0.001F);
        // The share of the rectangle that one texel of border takes. With borders of 30 and 30 in
        // a width of 40, at most 40 / 60 units go to a texel; if that is the smallest of the
        // three, each side border takes 20 units, a share of 0.5, and the middle column vanishes.
        const Vec2 toShare = std::min({borderScale / sprite.Density(), fitting.x, fitting.y}) / rect.Size();
        const Vec2 texels = sprite.TexelRect().Size();
        const std::array cuts{Vec2(0), low * toShare, 1.0F - high * toShare, Vec2(1)};
        // These keep the full borders even where the drawn ones shrink, so a border is squeezed
        // and not cropped.
        const std::array pictureCuts{Vec2(0), low / texels, 1.0F - high / texels, Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (hollow && x == 1 && y == 1) continue;
                AddStretched({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y},
                             {pictureCuts[x].x, pictureCuts[y].y}, {pictureCuts[x + 1].x, pictureCuts[y + 1].y});
            }
        }
    }

    /// One quad for each quarter turn from the top. `direction` is 1 for clockwise, else -1.
    void AddSector(float turns, float direction) const {
        // Dividing by the longer component puts the point on the edge of the unit square:
        // clockwise, a turn of 0.125 gives (1, 1) and 0.25 gives (1, 0.5).
        const auto edgeAt = [direction](float turn) {
            const Vec2 ray(direction * std::sin(glm::radians(turn * 360)), std::cos(glm::radians(turn * 360)));
            return 0.5F + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        for (int quarter = 0; 0.25F * static_cast<float>(quarter) < turns; ++quarter) {
            const float from = 0.25F * static_cast<float>(quarter);
            // The point an eighth on is a corner of the rectangle, so the edges between points
            // stay straight. For 0.3 turns the second quarter starts at 0.25 and both later points
            // are held to 0.3, which folds its quad into a triangle.
            const Vec2 corner = edgeAt(std::min(from + 0.125F, turns));
            const Vec2 end = edgeAt(std::min(from + 0.25F, turns));
            for (const Vec2& share : {Vec2(0.5F), edgeAt(from), corner, end}) AddCorner(share, share);
        }
    }

    // Crops the picture instead of squeezing it: an amount of 0.25 from the right shows its last
    // quarter, in the last quarter of the rectangle.
    void AddFilled(FillFrom from, float amount) const {
        switch (from) {
            case FillFrom::Left: return AddPart({0, 0}, {amount, 1});
            case FillFrom::Right: return AddPart({1 - amount, 0}, {1, 1});
            case FillFrom::Bottom: return AddPart({0, 0}, {1, amount});
            case FillFrom::Top: return AddPart({0, 1 - amount}, {1, 1});
            case FillFrom::Clockwise: return AddSector(amount, 1);
            case FillFrom::CounterClockwise: return AddSector(amount, -1);
        }
    }

    // The caller's vector, only appended to. `BuildMesh` fills these fields by position, so their
    // order matters.
    std::vector<GraphicVertex>& quads;
    Rect rect;
    Rect uv;
    Color32 color;
};

/// The middle of `rect`, this share of its size.
Rect Middle(Rect rect, Vec2 share) {
    // A share of 0.5 runs from 0.25 to 0.75 of the size.
    return Rect::Between(PointIn(rect, 0.5F - share / 2.0F), PointIn(rect, 0.5F + share / 2.0F));
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("texture", &Image::_texture)
        .Field("type", &Image::_imageType)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("cover", &Image::_cover)
        .Field("borderScale", &Image::_borderScale)
        .Field("hollow", &Image::_hollow)
        .Field("fillFrom", &Image::_fillFrom)
        .Field("fillAmount", &Image::_fillAmount)
        .Method("SetSprite", &Image::SetSprite)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

template <class Value>
void Image::Change(Value& field, Value value) {
    // Compared before the move, which may leave `value` empty.
    if (field != value) InvalidateMesh();
    field = std::move(value);
}

void Image::SetSprite(Asset<Sprite> sprite) { Change(_sprite, std::move(sprite)); }
void Image::SetTexture(Asset<Texture> texture) { Change(_texture, std::move(texture)); }
void Image::SetImageType(ImageType type) { Change(_imageType, type); }
void Image::SetPreserveAspect(bool preserveAspect) { Change(_preserveAspect, preserveAspect); }
void Image::SetCover(bool cover) { Change(_cover, cover); }
// Clamped before the comparison, so that 1.5 on a full image changes nothing.
void Image::SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
void Image::SetFillFrom(FillFrom from) { Change(_fillFrom, from); }

Vec2 Image::NativeSize() const { return _sprite ? _sprite->NativeSize() : _texture ? Vec2(_texture->Size()) : Vec2(); }

void Image::SetNativeSize() {
    // Without a texture the rectangle keeps its size, where the native size could be zero.
    if (MainTexture()) Object().GetRect().SetSize(NativeSize());
}

Vec2 Image::PreferredSize() {
    if (!_sprite || _imageType != ImageType::Sliced) return NativeSize();
    // A sliced image asks only for room for its borders, since its middle can shrink to nothing:
    // 12 texels on either side at a density of 2 and a scale of 1 make 12 units.
    const Vec4 border = _sprite->Border() * _borderScale / _sprite->Density();
    return {border.x + border.z, border.y + border.w};
}

const Asset<Texture>& Image::MainTexture() const { return _sprite ? _sprite->GetTexture() : _texture; }

// Notices a native size that changed although no setter was called.
void Image::CheckMesh() { Change(_meshNativeSize, NativeSize()); }

void Image::BuildMesh(std::vector<GraphicVertex>& quads) {
    Cutter cutter{quads, LocalRect(), _sprite ? _sprite->UvRect() : Rect{0, 0, 1, 1}, ToColor32(GetColor())};
    // Also keeps the divisions by the rectangle's size, here and in `AddSlices`, from dividing by
    // zero.
    if (cutter.rect.width <= 0 || cutter.rect.height <= 0) return;
    // Returns before cover and aspect are looked at, so neither affects a sliced sprite.
    if (_sprite && _imageType == ImageType::Sliced) return cutter.AddSlices(*_sprite, _borderScale, _hollow);

    const Vec2 native = NativeSize();
    if (native.x > 0 && native.y > 0) {
        const Vec2 stretch = cutter.rect.Size() / native;
        if (_cover) {
            // Narrows the picture: one of 100 by 50 in a square of 100 stretches by (1, 2), so the
            // middle half of its width is shown. Cover wins when both options are set.
            cutter.uv = Middle(cutter.uv, stretch / std::max(stretch.x, stretch.y));
        } else if (_preserveAspect) {
            // Narrows the rectangle instead: the same picture is drawn 100 by 50 in the middle of
            // the square.
            cutter.rect = Middle(cutter.rect, std::min(stretch.x, stretch.y) / stretch);
        }
    }
    // Comes after the narrowing, so the amount counts over the area really drawn. Clamped again
    // because `Describe` exposes the field itself, not just its setter.
    if (_imageType == ImageType::Filled) return cutter.AddFilled(_fillFrom, Clamp01(_fillAmount));
    cutter.AddPart({0, 0}, {1, 1});
}

// Enabling and disabling must name the same `CanvasParts` field, so that what entered is what
// leaves.
void Mask::OnEnabled() { CanvasParts::Enter(&CanvasParts::mask, *this); }

void Mask::OnDisabled() { CanvasParts::Leave(&CanvasParts::mask, *this); }

}  // namespace Morwick
