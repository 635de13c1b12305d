#pragma once

#include "painting/coloring/colors.h"
#include "painting/line_config.h"
#include "runtime/tween/tween.h"

namespace Morwick {
class AudioPooling;
class Camera;
class Image;
class Toggle;
}  // namespace Morwick

namespace Morwick::Coloring {

enum class BrushPanelType { Inc, Pencil, Brush, Spray, Bucket, Crayon, Pattern, Eraser };

/// The panel with one brush's wheel. Field: `_brushPanelType`.
class ScrollBrush final : public Component {
public:
    static void Describe(Type<ScrollBrush>& type) { type.Field("_brushPanelType", &ScrollBrush::_brushPanelType); }

    BrushPanelType GetBrushPanelType() const { return _brushPanelType; }
    /// A panel with a `CanvasGroup` isn't drawn while another covers it.
    void SetCovered(bool covered) const;

private:
    BrushPanelType _brushPanelType = BrushPanelType::Inc;
};

/// Brings the chosen brush's wheel to the front. Fields: `_scrollBrushes`, `_initialPanelType`.
class ScrollBrushSwitcher final : public Component {
public:
    static void Describe(Type<ScrollBrushSwitcher>& type);

    /// The eraser has no wheel, and changes nothing.
    void SelectPanel(BrushPanelType type);

private:
    void OnCreated() override { SelectPanel(_initialPanelType); }

    std::vector<Handle<ScrollBrush>> _scrollBrushes;
    BrushPanelType _initialPanelType = BrushPanelType::Inc;
    BrushPanelType _currentBrushPanelType = BrushPanelType::Eraser;
};

/// Makes the toggle on its object choose a brush, which keeps the last colour that it was given.
/// Fields: `_size`, `_brush`, `_brushPanelType`, `_selectedImage`, `_previousProperty`, `_lineConfig`,
/// `OnBrushSelected`.
class BrushTool final : public Component {
public:
    static void Describe(Type<BrushTool>& type);

    /// Remembers the swatch and shows its colour, without touching the line settings.
    void SetProperties(const Handle<PropertyContainer>& container);

    Event<> OnBrushSelected;

private:
    void OnEnabled() override;

    void SetBrushProperties(bool on) const;
    void SetProperty(const Handle<PropertyContainer>& container);
    void ChangeLineConfigPropertyOnClickBrush(bool on) const;

    float _size = 1;
    Asset<Tintora::Brush> _brush;
    BrushPanelType _brushPanelType = BrushPanelType::Inc;  ///< Not consulted.
    Handle<Image> _selectedImage;
    Handle<PropertyContainer> _previousProperty;
    Handle<Tintora::LineConfig> _lineConfig;
    Tween _colorTweener;
};

/// Lays the brush toggles below it out in the room between the page and its own right edge, each as large as that
/// allows: in one column while each is still `_least` tall, or else in the fewest columns that keep them so, filled
/// row by row. Each toggle's first child, its look, shrinks to fit its toggle, keeping its shape.
/// Fields: `_camera` (the one that draws the page), `_gap` (kept clear beside the page), `_least`, in reference pixels.
class BrushShelf final : public Component {
public:
    static void Describe(Type<BrushShelf>& type);

private:
    void OnStart() override;
    /// The page's place is known once its camera has started, and changes with the page.
    void OnLateUpdate() override;

    void LayOut(float left);

    Handle<Camera> _camera;
    float _gap = 10;
    float _least = 140;
    float _laidOutFor = -1;  ///< The page's right edge, in screen pixels, when the toggles were last laid out.
};

/// Holds a sound for a brush's toggle. It plays nothing, because the colour's name is said at that moment.
/// Fields: `_sound`, `_audioPooling`, `_brushTool`.
class ToolsSound final : public Component {
public:
    static void Describe(Type<ToolsSound>& type);

private:
    Asset<AudioClip> _sound;
    Handle<AudioPooling> _audioPooling;
    Handle<Toggle> _brushTool;
};

}  // namespace Morwick::Coloring
