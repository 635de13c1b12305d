#pragma once

#include "runtime/ui/graphic.h"

namespace Morwick {

class Sprite;

/// `Sliced` keeps the sprite's borders at their size; `Filled` shows only a share of the picture.
enum class ImageType { Simple, Sliced, Filled };

/// Where a filled image starts: at one side, or at the top and round the centre.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// Shows a sprite or a whole texture in its rectangle; with neither, a block of its colour.
///
/// Fields: `sprite`, `texture`, `type`, `preserveAspect`, `cover`, `borderScale`, `hollow`, `fillFrom`, `fillAmount`,
/// and those of every graphic: `color`, `rayTarget` (on), `hitPadding`, `material`.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(true) {}

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    /// Shown while there is no sprite.
    const Asset<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Asset<Texture> texture);

    ImageType GetImageType() const { return _imageType; }
    void SetImageType(ImageType type);

    /// Fits the whole picture inside the rectangle without stretching it.
    void SetPreserveAspect(bool preserveAspect);
    /// Fills the rectangle without stretching the picture, and crops what is left over.
    void SetCover(bool cover);

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillFrom(FillFrom from);

    /// The picture's own size in reference pixels; zero without one.
    Vec2 NativeSize() const;
    /// Gives the rectangle that size.
    void SetNativeSize();

    Vec2 PreferredSize() override;
    const Asset<Texture>& MainTexture() const override;

private:
    void CheckMesh() override;
    void BuildMesh(std::vector<GraphicVertex>& quads) override;

    template <class Value>
    void Change(Value& field, Value value);

    Asset<Sprite> _sprite;
    Asset<Texture> _texture;
    ImageType _imageType = ImageType::Simple;
    bool _preserveAspect = false;
    bool _cover = false;
    float _borderScale = 1;  ///< Draws the borders of a sliced sprite larger or smaller.
    bool _hollow = false;    ///< Leaves the middle of a sliced sprite out.
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1;
    Vec2 _meshNativeSize;  ///< A texture can change its size.
};

/// Clips the drawing and the rays of everything below its object: to the shape of the object's sprite, or without one
/// to its rectangle. Masks may be rotated and nested.
///
/// Field: `showGraphic` (on), whether the object's own graphic is drawn.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type) { type.Field("showGraphic", &Mask::_showGraphic); }

    bool ShowsGraphic() const { return _showGraphic; }
    void SetShowGraphic(bool show) { _showGraphic = show; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool _showGraphic = true;
};

}  // namespace Morwick
