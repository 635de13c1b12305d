#pragma once

#include "painting/canvas.h"
#include "painting/line_config.h"
#include "runtime/widgets/button.h"

// Small components with which a scene's buttons, toggles and sliders drive the canvas and the line settings.

namespace Morwick::Tintora {

/// Makes the button on its object step through the history, and locks it at the end. Field: `Canvas`.
class HistoryButtonController : public Component {
public:
    static void Describe(Type<HistoryButtonController>& type);

protected:
    virtual bool CanStep(const UndoManager& history) const = 0;
    virtual void TakeStep(CanvasController& canvas) const = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<CanvasController> _canvas;
    Handle<Button> _button;
};

class UndoActiveButtonController final : public HistoryButtonController {
    bool CanStep(const UndoManager& history) const override { return history.HasUndo(); }
    void TakeStep(CanvasController& canvas) const override { canvas.Undo(); }
};

class RedoActiveButtonController final : public HistoryButtonController {
    bool CanStep(const UndoManager& history) const override { return history.HasRedo(); }
    void TakeStep(CanvasController& canvas) const override { canvas.Redo(); }
};

/// Chooses a brush, and remembers it over restarts under the name of the line settings' object. A toggle on its object
/// is switched on when this is the chosen brush. Fields: `LineConfig`, `Brush`.
class ChangeBrushOnClickController final : public Component, public IClickReceiver {
public:
    static void Describe(Type<ChangeBrushOnClickController>& type);

    void OnPointerClick(PointerEvent& event) override;

private:
    void OnCreated() override;

    Handle<LineConfig> _lineConfig;
    Asset<Brush> _brush;
};

/// Chooses a colour. Fields: `LineConfig`, `Color`.
class ChangeColorOnClickController final : public Component, public IClickReceiver {
public:
    static void Describe(Type<ChangeColorOnClickController>& type);

    void OnPointerClick(PointerEvent& /*event*/) override { _lineConfig->SetColor(_color); }

private:
    void OnStart() override;

    Handle<LineConfig> _lineConfig;
    Color _color = Color::Clear;
};

/// Chooses a pattern. Fields: `LineConfig`, `Texture`.
class ChangeLineTextureOnClickController final : public Component, public IClickReceiver {
public:
    static void Describe(Type<ChangeLineTextureOnClickController>& type);

    void OnPointerClick(PointerEvent& /*event*/) override { _lineConfig->SetTexture(_texture); }

private:
    Handle<LineConfig> _lineConfig;
    Asset<Texture> _texture;
};

/// Turns to another page. Fields: `TintoraCanvas`, `PageConfig`.
class SetActivePageconfig final : public Component, public IClickReceiver {
public:
    static void Describe(Type<SetActivePageconfig>& type);

    void OnPointerClick(PointerEvent& /*event*/) override { _canvas->SetActivePageConfig(_pageConfig); }

private:
    Handle<CanvasController> _canvas;
    Asset<PageConfig> _pageConfig;
};

/// Replaces the scene, without a transition. Field: `SceneName`.
class OpenSceneOnClickController final : public Component, public IClickReceiver {
public:
    static void Describe(Type<OpenSceneOnClickController>& type);

    void OnPointerClick(PointerEvent& event) override;

private:
    std::string _sceneName;
};

/// Makes the button on its object switch between a window and the full screen.
class FullScreenButtonController final : public Component {
    void OnStart() override;
};

/// Shows a toggle's own picture only while it is off. Field: `targetGraphic`, that picture's object.
class DisableToggleGraphicThenOn final : public Component {
public:
    static void Describe(Type<DisableToggleGraphicThenOn>& type);

private:
    void OnStart() override;

    Handle<SceneObject> _targetGraphic;
};

/// Gives the camera on its object the shape of one half of the screen.
class SplitScreenCameraAspectController final : public Component {
    void OnUpdate() override;
};

/// Keeps the slider on its object and a value of the line settings equal. Field: `LineConfig`.
class SliderValueBinder : public Component {
public:
    static void Describe(Type<SliderValueBinder>& type) { type.Field("LineConfig", &SliderValueBinder::_lineConfig); }

protected:
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;

    Handle<LineConfig> _lineConfig;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

class BrushAlphaSliderController final : public SliderValueBinder {
    float Value() const override { return _lineConfig->GetColor().Alpha(); }
    void SetValue(float value) override { _lineConfig->GetColor().SetAlpha(value); }
};

class BrushHueSliderController final : public SliderValueBinder {
    float Value() const override { return _lineConfig->GetColor().H(); }
    void SetValue(float value) override { _lineConfig->GetColor().SetH(value); }
};

class BrushSizeSliderController final : public SliderValueBinder {
    float Value() const override { return _lineConfig->Scale(); }
    void SetValue(float value) override { _lineConfig->SetScale(value); }
};

class BrushSpacingSliderController final : public SliderValueBinder {
    float Value() const override { return _lineConfig->Spacing(); }
    void SetValue(float value) override { _lineConfig->SetSpacing(value); }
};

}  // namespace Morwick::Tintora
