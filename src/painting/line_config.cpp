#include "painting/line_config.h"

namespace Morwick::Tintora {

void LineConfig::Describe(Type<LineConfig>& type) {
    type.Field("Brush", &LineConfig::_brush)
        .Field("Color", &LineConfig::_color)
        .Field("Spacing", &LineConfig::_spacing)
        .Field("Scale", &LineConfig::_scale)
        .Field("Texture", &LineConfig::_texture);
}

void LineConfig::SetBrush(Asset<Brush> brush, float scale) {
    _brush = std::move(brush);
    _scale = scale;
}

void LineConfig::SetDefaultProperty() {
    _color.SetColor(Color::White);
    _texture = nullptr;
}

}  // namespace Morwick::Tintora
