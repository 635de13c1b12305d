/*
 * Runs a scroll view that comes to rest with one item at a pointer, and the clicks, captions and
 * sound that go with it. Start, stepping and the end of a drag all lead through LerpByContentID,
 * which records the chosen item, tweens the content and rescales the items. When the tween
 * completes, the listeners get the item's id, and captions and sound follow from that. An id is
 * the item's index in the list, so items and captions must be in the same order.
 */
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

namespace {

constexpr float CaptionFadeSeconds = 0.1F;

}  // namespace

void CategoryIDData::Describe(Type<CategoryIDData>& type) {
    type.Field("_type", &CategoryIDData::categoryType).Field("_id", &CategoryIDData::id);
}

int CategoryIDContainer::GetIDByCategoryType(CategoryType type) const {
    const auto found = std::ranges::find(_data, type, &CategoryIDData::categoryType);
    // A category without an entry falls back to the first item, and of duplicate entries the first
    // wins.
    return found == _data.end() ? 0 : found->id;
}

void ScrollClick::Describe(Type<ScrollClick>& type) {
    type.Field("_categoryType", &ScrollClick::_categoryType).Field("_button", &ScrollClick::_button);
}

void ScrollClick::OnEnabled() { ListenWhileEnabled(_button->OnClick, &ScrollClick::HandleClick); }

void ScrollClick::HandleClick() const {
    // Stored before the load, so that the submenu can already read the choice.
    CategoryData::Instance().categoryType = _categoryType;
    Dispatch<OnCentralIconClick>(EnumName(_categoryType));
    SceneLoaderFactory::GetInstance().Load(SceneType::Submenu);
}

// Phonics, for example, is logged as "Phonics content".
void LogSenderScroll::IconClick(const std::string& nameOfCategory) { Analytics::LogEvent(nameOfCategory + " content"); }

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
    if (_categoryID) _beginID = _categoryID->GetIDByCategoryType(CategoryData::Instance().categoryType);
    // TargetReturner and ScaleOthers use ids as indexes, so they have to be given out before
    // OnStart makes the first snap.
    for (int id = 0; const auto& item : _itemIDs) item->SetID(id++);
}

void HorizontalScrollLerp::OnStart() {
    // Comes before the snap, which already uses both scales. It replaces the values set through
    // the fields.
    if (_shouldScale) GetScreenSize();
    LerpByContentID(_beginID);
}

void HorizontalScrollLerp::GetScreenSize() {
    constexpr float ReferenceAspect = ReferenceWidth / ReferenceHeight;
    const float aspect = Screen::Aspect();
    _minScale = aspect < 2 ? 1 : 0.9F;
    // On screens narrower than the reference, the chosen item grows to make up for it: at three
    // quarters of the reference aspect it gets 1 / 0.75, about 1.33. Otherwise it gets 1.2 below
    // an aspect of 2, and 1 from there on, where the other items shrink to 0.9 instead.
    _maxScale = aspect < ReferenceAspect ? ReferenceAspect / aspect : aspect < 2 ? 1.2F : 1;
}

void HorizontalScrollLerp::LerpByContentID(int id) {
    // Checked before the event, because OnBeginScroll fades all captions out, and without a snap
    // none would come back.
    if (!TargetReturner(id)) return;
    OnBeginScroll.Raise();
    LerpByContentID(id, {});
}

void HorizontalScrollLerp::LerpByContentID(int id, std::function<void()> completeAction) {
    const SceneObject* item = TargetReturner(id);
    if (!item) return;
    // Must be set first: ScaleOthers picks the large item by it, and the tween's end reports it.
    _lastIndex = id;
    // The content moves by what the item lacks. With the pointer at 0, the item at 5 and the
    // content at 2, the target is 2 - 5 = -3, which brings the item to 0.
    const float toPointer = _pointer->Object().Position().x - item->Position().x;
    AutoLerp(GetContent().Object().Position().x + toPointer, std::move(completeAction));
    ScaleOthers();
}

void HorizontalScrollLerp::AutoLerp(float targetPositionX, std::function<void()> completeAction) {
    // Leftover scrolling speed and an older tween would both pull the content away from the new
    // target.
    StopMovement();
    _lerpTweener.Kill();
    _lerpTweener = Tweens::MoveX(GetContent().Object(), targetPositionX, SnapSeconds);
    _lerpTweener.OnComplete(*this, [this, then = std::move(completeAction)] {
        StopMovement();
        OnItemSelectionChanged.Raise(_lastIndex);
        OnScrollEnded.Raise(_lastIndex);
        if (then) then();
    });
}

void HorizontalScrollLerp::ScaleOthers() const {
    if (!_shouldScale) return;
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
    // Adding the count keeps the sum from going negative: stepping back from item 0 of 5 gives (0
    // - 1 + 5) % 5 = 4. An empty list is left out, as the remainder by 0 is undefined.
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
        // Each unit of distance takes off a twentieth of the largest scale. With scales of 1 and
        // 1.2, an item 2 units away gets 1.08, and one 4 units away would get 0.96 and is held at
        // 1.
        const float scale = std::max(_minScale, _maxScale * (1 - 0.05F * distance));
        item->Object().SetLocalScale({scale, scale, 1});
    }
}

void HorizontalScrollLerp::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnEndScroll.Raise();
    StopMovement();
    // Dragging doesn't change _lastIndex, so this is the item chosen before the drag. If it now
    // lies left of the pointer the next item is chosen, otherwise the one before, however long the
    // drag was. The ends wrap round.
    if (const SceneObject* selected = TargetReturner(_lastIndex)) {
        StepBy(selected->Position().x < _pointer->Object().Position().x ? 1 : -1);
    }
}

void ScrollTextFixer::Describe(Type<ScrollTextFixer>& type) {
    type.Field("_texts", &ScrollTextFixer::_texts).Field("_scroll", &ScrollTextFixer::_scroll);
}

void ScrollTextFixer::OnEnabled() {
    ListenWhileEnabled(_scroll->OnBeginScroll, &ScrollTextFixer::DisableFades);
    ListenWhileEnabled(_scroll->OnScrollEnded, &ScrollTextFixer::ActivateThisText);
}

void ScrollTextFixer::DisableFades() const {
    // All captions go, since the drag may end on another item.
    for (const auto& text : _texts) Tweens::Fade(*text, 0, CaptionFadeSeconds);
}

// The item's id is the caption's index, so each item needs a caption.
void ScrollTextFixer::ActivateThisText(int id) const { Tweens::Fade(*_texts.at(id), 1, CaptionFadeSeconds); }

void ScrollLerpSoundPlayer::PlaySound() { UISoundPlayerExtension::Play(SoundType::ScrollUp); }

// Tied to the end of the snap, so the sound comes when an item has settled and not while the
// finger drags.
void ScrollLerpSoundPlayer::OnEnabled() { ListenWhileEnabled(_scroll->OnScrollEnded, &PlaySound); }

}  // namespace Morwick
