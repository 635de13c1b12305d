/*
 * The drawing settings follow two signals of the colour wheels while the component is enabled. One
 * brings a swatch, which replaces colour and texture together; the other brings a colour type,
 * which is looked up in `_colorContainer` for its grey and its sound.
 */
#include "painting/line_config.h"

#include "games/framework/sound_queue.h"
#include "painting/coloring/wheel.h"

namespace Morwick::Tintora {

void LineConfig::Describe(Type<LineConfig>& type) {
    type.Field("Brush", &LineConfig::_brush)
        .Field("Color", &LineConfig::_color)
        .Field("Spacing", &LineConfig::_spacing)
        .Field("Scale", &LineConfig::_scale)
        .Field("Texture", &LineConfig::_texture)
        .Field("_colorContainer", &LineConfig::_colorContainer);
}

void LineConfig::OnEnabled() {
    ListenWhileEnabled(Coloring::CustomScrollRect::OnPropertyChanged(), &LineConfig::ChangeProperty);
    ListenWhileEnabled(Coloring::CustomScrollRect::OnScrolledThisColorType(), &LineConfig::PlaySoundColor);
}

void LineConfig::SetBrush(Asset<Brush> brush, float scale) {
    _brush = std::move(brush);
    _scale = scale;
}

void LineConfig::SetDefaultProperty() {
    _color.SetColor(Color::White);
    _texture = nullptr;
}

void LineConfig::ChangeProperty(const Handle<Coloring::PropertyContainer>& container) {
    // Brush, spacing and scale stay as they were.
    if (!container) return SetDefaultProperty();
    _color.SetColor(container->GetColor());
    _texture = container->GetTexture();
}

// Leaves the drawing colour alone, as that comes through ChangeProperty. `_colorContainer` must be
// set before the first signal arrives.
void LineConfig::PlaySoundColor(Coloring::ColorType type) {
    _currentGrayColor = _colorContainer->GetGrayColorByType(type);
    _currentColorType = type;
    GameSoundsCollectionToPlay::PlaySounds({_colorContainer->GetSoundByColorType(type)});
}

}  // namespace Morwick::Tintora
