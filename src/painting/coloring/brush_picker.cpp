/*
 * Keeps the brush choice in a coloring scene in step: which panel shows, what the line config
 * draws with, and where the brushes lie beside the page. A toggle that is switched on puts its
 * brush, size and last picked property into its line config. A property picked while the toggle is
 * on is kept for the next switch. The shelf works apart from this: it watches the right edge of
 * the camera's picture and lays its toggles out again when that moves.
 */
#include "painting/coloring/brush_picker.h"

#include <algorithm>

#include "painting/coloring/wheel.h"
#include "painting/drawing_input.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/graphics/camera.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/toggle.h"
#include "shell/audio/audio_pooling.h"

namespace Morwick::Coloring {

// Only the alpha changes, so a covered panel stays active; one without a CanvasGroup is left as it
// is.
void ScrollBrush::SetCovered(bool covered) const {
    if (auto* group = Find<CanvasGroup>()) group->SetAlpha(covered ? 0 : 1);
}

void ScrollBrushSwitcher::Describe(Type<ScrollBrushSwitcher>& type) {
    type.Field("_scrollBrushes", &ScrollBrushSwitcher::_scrollBrushes)
        .Field("_initialPanelType", &ScrollBrushSwitcher::_initialPanelType)
        .Method("SelectPanel", &ScrollBrushSwitcher::SelectPanel);
}

// The eraser leaves the present panel and _currentBrushPanelType as they were, so a return to the
// same brush type has nothing to do.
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
    // Comes after SetBrush, because the rehearsal works from the brush that the line config then
    // holds.
    for (const auto& input : Scenes::FindAll<Tintora::ScreenCameraController>()) input->Rehearse(*_lineConfig);
}

void BrushTool::SetProperty(const Handle<PropertyContainer>& container) {
    if (Get<Toggle>().IsOn()) SetProperties(container);
}

void BrushTool::SetProperties(const Handle<PropertyContainer>& container) {
    constexpr float TintSeconds = 0.5F;
    // Kept even without an image to tint, since ChangeLineConfigPropertyOnClickBrush hands it on
    // later; a null container clears it.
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

void BrushShelf::Describe(Type<BrushShelf>& type) {
    type.Field("_camera", &BrushShelf::_camera).Field("_gap", &BrushShelf::_gap).Field("_least", &BrushShelf::_least);
}

void BrushShelf::OnStart() {
    if (!_camera) Log::Error("BrushShelf needs the camera that draws the page, beside which it lays out the brushes");
}

void BrushShelf::OnLateUpdate() {
    if (!_camera) return;
    const float pageEdge = _camera->PixelRect().Max().x;
    if (pageEdge == _laidOutFor) return;
    const auto* canvas = Object().FindInParents<Canvas>();
    const auto* parent = Object().Parent();
    const auto left = canvas && parent ? parent->GetRect().ToLocal(canvas->ScreenToWorld({pageEdge, 0})) : std::nullopt;
    if (!left) return;
    // Set only once the edge could be converted, so that a failed try is repeated on the next
    // frame.
    _laidOutFor = pageEdge;
    LayOut(left->x + _gap);
}

void BrushShelf::LayOut(float left) {
    RectTransform& shelf = Object().GetRect();
    const Rect parent = Object().Parent()->GetRect().LocalRect();
    // Offsets count from the anchor: in a parent from -960 to 960 with an anchor of 1, a left of
    // 500 becomes 500 - 960 = -460.
    const float anchor = parent.Min().x + parent.Size().x * shelf.AnchorMin().x;
    shelf.SetOffsets({left - anchor, shelf.OffsetMin().y}, shelf.OffsetMax());

    std::vector<SceneObject*> toggles;
    for (SceneObject* child : Object().Children()) {
        if (child->IsActiveSelf() && child->FindRect()) toggles.push_back(child);
    }
    const int count = static_cast<int>(toggles.size());
    if (count == 0) return;
    const Vec2 room = shelf.Size();
    const auto rowsFor = [count](int columns) { return (count + columns - 1) / columns; };
    // Finds the fewest columns whose rows are at least _least high: 7 toggles in a height of 600
    // with a least of 100 give 7 rows of about 86, then 4 rows of 150, so 2 columns. It stops at a
    // single row, however low.
    int columns = 1;
    while (columns < count && room.y / static_cast<float>(rowsFor(columns)) < _least) ++columns;
    const Vec2 cells(static_cast<float>(columns), static_cast<float>(rowsFor(columns)));

    for (int i = 0; i < count; ++i) {
        const Vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        RectTransform& rect = toggles[i]->GetRect();
        // Rows fill from the top but anchors count from the bottom: in 2 columns and 4 rows,
        // toggle 3 spans 0.5 to 1 across and 0.5 to 0.75 up.
        rect.SetAnchors(Vec2(cell.x, cells.y - cell.y - 1) / cells, Vec2(cell.x + 1, cells.y - cell.y) / cells);
        rect.SetOffsets({}, {});
        if (toggles[i]->Children().empty()) continue;
        SceneObject& look = *toggles[i]->Children().front();
        const Vec2 size = look.GetRect().Size();
        if (size.x <= 0 || size.y <= 0) continue;
        // Needs the anchors set above. The smaller share keeps the look's shape, and it is never
        // enlarged: 200 by 300 in a cell of 150 by 150 gets 0.5.
        const Vec2 share = rect.Size() / size;
        look.SetLocalScale(Vec3(Vec2(std::min({share.x, share.y, 1.0F})), 1));
    }
}

void ToolsSound::Describe(Type<ToolsSound>& type) {
    type.Field("_sound", &ToolsSound::_sound)
        .Field("_audioPooling", &ToolsSound::_audioPooling)
        .Field("_brushTool", &ToolsSound::_brushTool);
}

}  // namespace Morwick::Coloring
