#include "painting/coloring/brush_picker.h"

#include <algorithm>

#include "painting/coloring/wheel.h"
#include "painting/drawing_input.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/toggle.h"
#include "shell/audio/audio_pooling.h"

namespace Morwick::Coloring {

void ScrollBrush::SetCovered(bool covered) const {
    if (auto* group = Find<CanvasGroup>()) group->SetAlpha(covered ? 0 : 1);
}

void ScrollBrushSwitcher::Describe(Type<ScrollBrushSwitcher>& type) {
    type.Field("_scrollBrushes", &ScrollBrushSwitcher::_scrollBrushes)
        .Field("_initialPanelType", &ScrollBrushSwitcher::_initialPanelType)
        .Method("SelectPanel", &ScrollBrushSwitcher::SelectPanel);
}

void ScrollBrushSwitcher::SelectPanel(BrushPanelType type) {
    if (type == BrushPanelType::Eraser || type == _currentBrushPanelType) return;
    const auto chosen =
        std::ranges::find(_scrollBrushes, type, [](const auto& panel) { return panel->GetBrushPanelType(); });
    if (chosen == _scrollBrushes.end()) return Log::Message("Panel with panel type:{} doesn't exist", EnumName(type));

    (*chosen)->Object().SetAsLastSibling();
    for (const auto& panel : _scrollBrushes) panel->SetCovered(panel != *chosen);
    _currentBrushPanelType = type;
}

void BrushTool::Describe(Type<BrushTool>& type) {
    type.Field("_size", &BrushTool::_size)
        .Field("_brush", &BrushTool::_brush)
        .Field("_brushPanelType", &BrushTool::_brushPanelType)
        .Field("_selectedImage", &BrushTool::_selectedImage)
        .Field("_previousProperty", &BrushTool::_previousProperty)
        .Field("_lineConfig", &BrushTool::_lineConfig)
        .Field("OnBrushSelected", &BrushTool::OnBrushSelected);
}

void BrushTool::OnEnabled() {
    Event<bool>& switched = Get<Toggle>().OnValueChanged;
    ListenWhileEnabled(switched, &BrushTool::SetBrushProperties);
    ListenWhileEnabled(CustomScrollRect::OnPropertyChanged(), &BrushTool::SetProperty);
    ListenWhileEnabled(switched, &BrushTool::ChangeLineConfigPropertyOnClickBrush);
}

void BrushTool::SetBrushProperties(bool on) const {
    if (!on) return;
    OnBrushSelected.Raise();
    _lineConfig->SetBrush(_brush, _size);
    for (const auto& input : Scenes::FindAll<Tintora::ScreenCameraController>()) input->Rehearse(*_lineConfig);
}

void BrushTool::SetProperty(const Handle<PropertyContainer>& container) {
    if (Get<Toggle>().IsOn()) SetProperties(container);
}

void BrushTool::SetProperties(const Handle<PropertyContainer>& container) {
    constexpr float TintSeconds = 0.5F;
    _previousProperty = container;
    if (!container || !_selectedImage) return;
    _colorTweener.Kill();
    _colorTweener = Tweens::Tint(*_selectedImage, container->GetColor(), TintSeconds);
    if (container->GetSprite()) _selectedImage->SetSprite(container->GetSprite());
}

void BrushTool::ChangeLineConfigPropertyOnClickBrush(bool on) const {
    if (!on) return;
    _lineConfig->ChangeProperty(_previousProperty);
    if (const auto* named = _previousProperty ? _previousProperty->Find<ColortypeContainer>() : nullptr) {
        _lineConfig->PlaySoundColor(named->GetColorType());
    }
}

void ToolsSound::Describe(Type<ToolsSound>& type) {
    type.Field("_sound", &ToolsSound::_sound)
        .Field("_audioPooling", &ToolsSound::_audioPooling)
        .Field("_brushTool", &ToolsSound::_brushTool);
}

}  // namespace Morwick::Coloring
