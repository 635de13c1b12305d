#pragma once

#include "painting/coloring/colors.h"
#include "painting/line_config.h"

namespace Morwick {
class Toggle;
}

namespace Morwick::Glowing {

using Coloring::ColorType;

/// Names the colour of a glow brush's toggle. Fields: `_colortype`, `_toggle`.
class ColortypeContainer final : public Component {
public:
    static void Describe(Type<ColortypeContainer>& type);

    ColorType GetColorType() const { return _colortype; }
    /// Switches it on.
    void SetToggle() const;

private:
    ColorType _colortype = ColorType::None;
    Handle<Toggle> _toggle;
};

/// The glow brushes by their colours. Field: `_brushes`.
class BrushToolsContianer final : public Component {
public:
    static void Describe(Type<BrushToolsContianer>& type) { type.Field("_brushes", &BrushToolsContianer::_brushes); }

    const std::vector<Handle<ColortypeContainer>>& Brushes() const { return _brushes; }
    void SetBrushByColorType(ColorType type) const;

private:
    std::vector<Handle<ColortypeContainer>> _brushes;
};

/// Chooses the glow brush for a picture. Fields: `_colorContainer`, `_brush`.
class BrushColorChanger final : public Component {
public:
    static void Describe(Type<BrushColorChanger>& type);

    /// `Default` keeps the present brush.
    void ChangeBrushColor(ColorType type) const;

private:
    Handle<Coloring::ColorContainer> _colorContainer;  ///< Not consulted.
    Handle<BrushToolsContianer> _brush;
};

/// Makes the toggle on its object choose a brush of a fixed colour.
/// Fields: `_color`, `_brush`, `_lineConfig`, `_colortype`.
class ParticleBrushTool final : public Component {
public:
    static void Describe(Type<ParticleBrushTool>& type);

    /// Whether being chosen says the colour's name.
    void SetSoundPlayState(bool couldPlaySound) { _couldPlaySound = couldPlaySound; }

private:
    void OnEnabled() override;

    void SetBrushProperties(bool on) const;

    Color _color = Color::White;
    Asset<Tintora::Brush> _brush;
    Handle<Tintora::LineConfig> _lineConfig;
    Handle<ColortypeContainer> _colortype;
    bool _couldPlaySound = false;
};

/// Silences all glow brushes, or lets them speak. Field: `_brushes`.
class ParticleBrushToolContainer final : public Component {
public:
    static void Describe(Type<ParticleBrushToolContainer>& type);

    void SetSounPlayState(bool couldPlaySound) const;

private:
    std::vector<Handle<ParticleBrushTool>> _brushes;
};

}  // namespace Morwick::Glowing
