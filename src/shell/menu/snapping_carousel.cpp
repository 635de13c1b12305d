#include "shell/menu/snapping_carousel.h"

#include <algorithm>

#include "runtime/core/screen.h"
#include "runtime/services/analytics.h"
#include "runtime/text/label.h"
#include "runtime/widgets/button.h"
#include "shell/audio/ui_sounds.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scrolling/scroll_item.h"

namespace Morwick {

void CategoryIDData::Describe(Type<CategoryIDData>& type) {
    type.Field("_type", &CategoryIDData::categoryType).Field("_id", &CategoryIDData::id);
}

int CategoryIDContainer::GetIDByCategoryType(CategoryType type) const {
    const auto found = std::ranges::find(_data, type, &CategoryIDData::categoryType);
    return found == _data.end() ? 0 : found->id;
}

void ScrollClick::Describe(Type<ScrollClick>& type) {
    type.Field("_categoryType", &ScrollClick::_categoryType).Field("_button", &ScrollClick::_button);
}

void ScrollClick::OnEnabled() { ListenWhileEnabled(_button->OnClick, &ScrollClick::HandleClick); }

void ScrollClick::HandleClick() const {
    CategoryData::Instance().categoryType = _categoryType;
    Dispatch<OnCentralIconClick>(EnumName(_categoryType));
    SceneLoaderFactory::GetInstance().Load(SceneType::Submenu);
}

void LogSenderScroll::OnEnabled() {
    ListenWhileEnabled<ScrollClick::OnCentralIconClick>(
        [](const std::string& category) { Analytics::LogEvent(category + " content"); });
}

void HorizontalScrollLerp::Describe(Type<HorizontalScrollLerp>& type) {
    type.Base<ScrollView>()
        .Field("_pointer", &HorizontalScrollLerp::_pointer)
        .Field("_itemIDs", &HorizontalScrollLerp::_itemIDs)
        .Field("_shouldScale", &HorizontalScrollLerp::_shouldScale)
        .Field("_minScale", &HorizontalScrollLerp::_minScale)
        .Field("_maxScale", &HorizontalScrollLerp::_maxScale)
        .Field("_categoryID", &HorizontalScrollLerp::_categoryID)
        .Method("NextHero", &HorizontalScrollLerp::NextHero)
        .Method("PreviousHero", &HorizontalScrollLerp::PreviousHero)
        .Method("LerpFree", &HorizontalScrollLerp::LerpFree);
}

void HorizontalScrollLerp::OnCreated() {
    ScrollView::OnCreated();
    if (_categoryID) _beginID = _categoryID->GetIDByCategoryType(CategoryData::Instance().categoryType);
    for (int id = 0; const auto& item : _itemIDs) item->SetID(id++);
}

void HorizontalScrollLerp::OnStart() {
    ScrollView::OnStart();
    if (_shouldScale) FitScalesToScreen();
    LerpByContentID(_beginID);
}

void HorizontalScrollLerp::FitScalesToScreen() {
    constexpr float ReferenceAspect = ReferenceWidth / ReferenceHeight;
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    _minScale = aspect < 2 ? 1 : 0.9F;
    _maxScale = aspect < ReferenceAspect ? ReferenceAspect / aspect : aspect < 2 ? 1.2F : 1;
}

void HorizontalScrollLerp::LerpByContentID(int id) {
    if (!TargetReturner(id)) return;
    OnBeginScroll.Raise();
    LerpByContentID(id, {});
}

void HorizontalScrollLerp::LerpByContentID(int id, std::function<void()> completeAction) {
    const SceneObject* item = TargetReturner(id);
    if (!item) return;
    StopMovement();
    _lastIndex = id;

    SceneObject& content = GetContent().Object();
    const float target = _pointer->Object().Position().x - item->Position().x + content.Position().x;
    _lerpTweener.Kill();
    _lerpTweener = Tweens::MoveX(content, target, SnapSeconds).OnComplete(*this, [this, completeAction] {
        StopMovement();
        OnItemSelectionChanged.Raise(_lastIndex);
        OnScrollEnded.Raise(_lastIndex);
        if (completeAction) completeAction();
    });
    if (_shouldScale) ScaleOthers();
}

void HorizontalScrollLerp::ScaleOthers() const {
    for (int id = 0; const auto& item : _itemIDs) {
        const float scale = id++ == _lastIndex ? _maxScale : _minScale;
        Tweens::Scale(item->Object(), {scale, scale, 1}, SnapSeconds);
    }
}

SceneObject* HorizontalScrollLerp::TargetReturner(int id) const {
    if (id >= 0 && id < std::ssize(_itemIDs)) return &_itemIDs[id]->Object();
    Log::Warning("{}: there is no item {}", Object().Path(), id);
    return nullptr;
}

void HorizontalScrollLerp::StepBy(int step) {
    const int count = static_cast<int>(_itemIDs.size());
    if (count > 0) LerpByContentID((_lastIndex + step + count) % count);
}

void HorizontalScrollLerp::OnBeginDrag(PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnBeginScroll.Raise();
}

void HorizontalScrollLerp::OnDrag(PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (!_shouldScale) return;
    for (const auto& item : _itemIDs) {
        const float distance = glm::distance(Vec2(_pointer->Object().Position()), Vec2(item->Object().Position()));
        const float scale = std::max(_minScale, _maxScale * (1 - 0.05F * distance));
        item->Object().SetLocalScale({scale, scale, 1});
    }
}

void HorizontalScrollLerp::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnEndScroll.Raise();
    StopMovement();
    if (const SceneObject* selected = TargetReturner(_lastIndex)) {
        StepBy(selected->Position().x < _pointer->Object().Position().x ? 1 : -1);
    }
}

void ScrollTextFixer::Describe(Type<ScrollTextFixer>& type) {
    type.Field("_texts", &ScrollTextFixer::_texts).Field("_scroll", &ScrollTextFixer::_scroll);
}

void ScrollTextFixer::OnEnabled() {
    constexpr float FadeSeconds = 0.1F;
    ListenWhileEnabled(_scroll->OnBeginScroll, [this] {
        for (const auto& text : _texts) Tweens::Fade(*text, 0, FadeSeconds);
    });
    ListenWhileEnabled(_scroll->OnScrollEnded, [this](int id) { Tweens::Fade(*_texts.at(id), 1, FadeSeconds); });
}

void ScrollLerpSoundPlayer::OnEnabled() {
    ListenWhileEnabled(_scroll->OnScrollEnded, [] { UISoundPlayerExtension::Play(SoundType::ScrollUp); });
}

}  // namespace Morwick
