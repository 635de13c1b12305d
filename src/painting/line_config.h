#pragma once

#include "painting/brush.h"
#include "runtime/scene/component.h"

namespace Morwick::Tintora {

/// What the child has chosen to draw with.
class LineConfig final : public Component {
public:
    /// Fields: `Brush`, `Color`, `Spacing`, `Scale`, `Texture`.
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

private:
    Asset<Brush> _brush;
    PointColor _color = PointColor::White();
    float _spacing = 1;
    float _scale = 1;
    Asset<Texture> _texture;
};

}  // namespace Morwick::Tintora
