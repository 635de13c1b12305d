#pragma once

#include "painting/brush.h"
#include "painting/coloring/colors.h"

namespace Morwick::Tintora {

/// What the child has chosen to draw with. While enabled it follows the colour wheels.
class LineConfig final : public Component {
public:
    /// Fields: `Brush`, `Color`, `Spacing`, `Scale`, `Texture`, `_colorContainer`.
    static void Describe(Type<LineConfig>& type);

    const Asset<Brush>& GetBrush() const { return _brush; }
    void SetBrush(Asset<Brush> brush) { _brush = std::move(brush); }
    void SetBrush(Asset<Brush> brush, float scale);

    PointColor& GetColor() { return _color; }
    const PointColor& GetColor() const { return _color; }
    void SetColor(Color color) { _color.SetColor(color); }
    /// For the brushes whose spacing is adjustable.
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    /// For the brushes that paint a pattern; it should repeat.
    const Asset<Texture>& GetTexture() const { return _texture; }
    void SetTexture(Asset<Texture> texture) { _texture = std::move(texture); }

    /// White, without a texture.
    void SetDefaultProperty();
    /// Takes a swatch's colour and texture; without a swatch, the default.
    void ChangeProperty(const Handle<Coloring::PropertyContainer>& container);
    /// Says the colour's name, and remembers it as the current one.
    void PlaySoundColor(Coloring::ColorType type);
    Coloring::ColorType CurrentColorType() const { return _currentColorType; }
    Color CurrentGrayColor() const { return _currentGrayColor; }

private:
    void OnEnabled() override;

    Asset<Brush> _brush;
    PointColor _color = PointColor::White();
    float _spacing = 1;
    float _scale = 1;
    Asset<Texture> _texture;
    Handle<Coloring::ColorContainer> _colorContainer;
    Coloring::ColorType _currentColorType = Coloring::ColorType::None;
    Color _currentGrayColor = Color::Clear;
};

}  // namespace Morwick::Tintora
