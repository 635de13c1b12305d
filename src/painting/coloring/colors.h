#pragma once

#include "runtime/scene/component.h"

namespace Morwick {
class AudioClip;
class Sprite;
class Texture;
}  // namespace Morwick

namespace Morwick::Coloring {

/// The colours that have a name. `Default` leaves the brushes as they are.
enum class ColorType { None, Red, Green, Yellow, Blue, Black, Gray, White, Orange, Brown, Purple, Pink, Default };

/// What a swatch of the wheel paints with. Fields: `_color`, `_texture`, `_texture2D`, `_sprite`.
class PropertyContainer final : public Component {
public:
    static void Describe(Type<PropertyContainer>& type);

    Color GetColor() const { return _color; }
    /// The pattern that a brush paints.
    const Asset<Texture>& GetTexture() const { return _texture; }
    /// What the bursts at the end of a stroke show in place of stars.
    const Asset<Texture>& Texture2D() const { return _texture2D; }
    /// What the brush's toggle shows.
    const Asset<Sprite>& GetSprite() const { return _sprite; }

private:
    Color _color = Color::White;
    Asset<Texture> _texture;
    Asset<Texture> _texture2D;
    Asset<Sprite> _sprite;
};

/// Names the colour of a swatch.
class ColortypeContainer final : public Component {
public:
    static void Describe(Type<ColortypeContainer>& type) { type.Field("_colorType", &ColortypeContainer::_colorType); }

    ColorType GetColorType() const { return _colorType; }

private:
    ColorType _colorType = ColorType::None;
};

/// All that belongs to one named colour.
struct ColorModel {
    /// Fields: `_colorType`, `_color`, `_grayColor`, `_sound`, `_propertyContainer`, `_questionAudioTerms`.
    static void Describe(Type<ColorModel>& type);

    ColorType colorType = ColorType::None;
    Color color = Color::White;
    Color grayColor = Color::White;
    Asset<AudioClip> colorSound;  ///< Says its name.
    Handle<PropertyContainer> propertyContainer;
    std::string questionAudioTerms;
};

/// Looks the scene's colours up by their type. Field: `_colors`.
class ColorContainer final : public Component {
public:
    static void Describe(Type<ColorContainer>& type) { type.Field("_colors", &ColorContainer::_colors); }

    int ColorCount() const { return static_cast<int>(_colors.size()); }
    const std::vector<ColorModel>& ColorsList() const { return _colors; }

    // For a type that has no model, these two answer as for the first model,
    Handle<PropertyContainer> GetPropertyByType(ColorType type) const;
    Asset<AudioClip> GetSoundByColorType(ColorType type) const;
    // and these white or an empty term.
    Color GetColorByType(ColorType type) const;
    Color GetGrayColorByType(ColorType type) const;
    std::string GetQuestionByColorType(ColorType type) const;

private:
    const ColorModel* FindModel(ColorType type) const;
    const ColorModel& ModelOrFirst(ColorType type) const;

    std::vector<ColorModel> _colors;
};

/// A set of colours.
class ColorTypeConfig final : public Resource {
public:
    static void Describe(Type<ColorTypeConfig>& type) { type.Field("_colors", &ColorTypeConfig::_colors); }

    const std::vector<ColorType>& ColorsSet() const { return _colors; }

private:
    std::vector<ColorType> _colors;
};

}  // namespace Morwick::Coloring
