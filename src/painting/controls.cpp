/*
 * Ties buttons, toggles and sliders to the canvas and to the line settings that they share. The
 * history buttons and the sliders each have a base class that does the wiring, while their
 * subclasses supply the step to take or the value to bind. Sliders work both ways: a move writes
 * to the settings at once, and a late update brings back what changed elsewhere.
 */
#include "painting/controls.h"

#include "platform/window.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/camera.h"
#include "runtime/scene/scenes.h"
#include "runtime/services/settings_store.h"
#include "runtime/widgets/slider.h"
#include "runtime/widgets/toggle.h"

namespace Morwick::Tintora {

void HistoryButtonController::Describe(Type<HistoryButtonController>& type) {
    type.Field("Canvas", &HistoryButtonController::_canvas);
}

void HistoryButtonController::OnStart() {
    // A missing canvas is reported but doesn't stop the wiring; `OnUpdate` then keeps the button
    // locked.
    if (!_canvas) Log::Error("you have to provide link to the Canvas for this component");
    _button = Get<Button>();
    _button->OnClick.Add(*this, [this] { TakeStep(*_canvas); });
}

void HistoryButtonController::OnUpdate() {
    // The order matters: the history is asked for only once the canvas is there and ready. Asking
    // at each update lets the button follow strokes and steps made elsewhere.
    if (_button) _button->SetInteractable(_canvas && _canvas->IsReady() && CanStep(*_canvas->GetUndoManager()));
}

void ChangeBrushOnClickController::Describe(Type<ChangeBrushOnClickController>& type) {
    type.Field("LineConfig", &ChangeBrushOnClickController::_lineConfig)
        .Field("Brush", &ChangeBrushOnClickController::_brush);
}

void ChangeBrushOnClickController::OnCreated() {
    if (!_lineConfig) Log::Error("LineConfig must be provided");
    if (!_brush) Log::Error("Brush could not be null here");
    // Without a toggle on its object, a button still chooses its brush when clicked but takes no
    // part in restoring the stored one.
    auto* toggle = Find<Toggle>();
    if (!_lineConfig || !_brush || !toggle) return;
    // The key is the object's name, so buttons with the same line settings share one stored
    // choice, and renaming that object loses it.
    const std::string stored = SettingsStore::GetString(_lineConfig->Object().Name());
    // With nothing stored, the button whose brush the settings already hold goes on. With "Pencil"
    // stored, the one whose brush has that name does, and the others return here.
    if (stored.empty() ? _brush != _lineConfig->GetBrush() : stored != _brush->Name()) return;
    toggle->SetOn(true);
    _lineConfig->SetBrush(_brush);
}

void ChangeBrushOnClickController::OnPointerClick(PointerEvent& /*event*/) {
    if (!_lineConfig || !_brush) return;
    _lineConfig->SetBrush(_brush);
    SettingsStore::SetString(_lineConfig->Object().Name(), _brush->Name());
}

void ChangeColorOnClickController::Describe(Type<ChangeColorOnClickController>& type) {
    type.Field("LineConfig", &ChangeColorOnClickController::_lineConfig)
        .Field("Color", &ChangeColorOnClickController::_color);
}

void ChangeColorOnClickController::OnStart() {
    if (!_lineConfig) Log::Error("LineConfig must be provided");
}

void ChangeLineTextureOnClickController::Describe(Type<ChangeLineTextureOnClickController>& type) {
    type.Field("LineConfig", &ChangeLineTextureOnClickController::_lineConfig)
        .Field("Texture", &ChangeLineTextureOnClickController::_texture);
}

void SetActivePageconfig::Describe(Type<SetActivePageconfig>& type) {
    type.Field("TintoraCanvas", &SetActivePageconfig::_canvas).Field("PageConfig", &SetActivePageconfig::_pageConfig);
}

void OpenSceneOnClickController::Describe(Type<OpenSceneOnClickController>& type) {
    type.Field("SceneName", &OpenSceneOnClickController::_sceneName);
}

void OpenSceneOnClickController::OnPointerClick(PointerEvent& /*event*/) { Scenes::LoadAsync("scenes/" + _sceneName); }

void FullScreenButtonController::OnStart() {
    Get<Button>().OnClick.Add(*this, [] {
        if (Platform::Window* window = Platform::Window::Current()) window->ToggleFullscreen();
    });
}

void DisableToggleGraphicThenOn::Describe(Type<DisableToggleGraphicThenOn>& type) {
    type.Field("targetGraphic", &DisableToggleGraphicThenOn::_targetGraphic);
}

void DisableToggleGraphicThenOn::OnStart() {
    // Nothing is set at the start, so the picture stays as the scene has it until the toggle first
    // changes.
    Get<Toggle>().OnValueChanged.Add(*this, [this](bool on) { _targetGraphic->SetActive(!on); });
}

void SplitScreenCameraAspectController::OnUpdate() {
    const Vec2 screen = Screen::Size();
    // Half the width over the full height: 1920 by 1080 gives 960 / 1080, about 0.89.
    Get<Camera>().SetAspect(screen.x / 2 / screen.y);
}

void SliderValueBinder::OnStart() { Get<Slider>().OnValueChanged.Add(*this, &SliderValueBinder::SetValue); }

void SliderValueBinder::OnLateUpdate() {
    // Picks up a value set by something other than this slider, such as a new colour's hue.
    if (Get<Slider>().Value() != Value()) Get<Slider>().SetValue(Value());
}

}  // namespace Morwick::Tintora
