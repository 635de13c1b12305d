/*
 * Glides a list so that one chosen item ends level with the pointer. Start-up numbers the items,
 * and every later move, from a drag, a step or the current language, goes through
 * `LerpByContentID`. `_lastIndex` is set before the glide begins, so a step taken during a glide
 * counts from the new target.
 */
#include "shell/scrolling/vertical_scroll_lerp.h"

#include <algorithm>

#include "shell/parents/languages.h"

namespace Morwick {

namespace {

constexpr float GlideSeconds = 0.2F;
/// In world units: rounding must not decide which way a level item goes.
constexpr float LevelTolerance = 1e-4F;

}  // namespace

void VerticalScrollLerp::Describe(Type<VerticalScrollLerp>& type) {
    type.Base<ScrollView>()
        .Field("_pointer", &VerticalScrollLerp::_pointer)
        .Field("_languageDataContainer", &VerticalScrollLerp::_languageDataContainer)
        .Method("NextItem", &VerticalScrollLerp::NextItem)
        .Method("PreviousItem", &VerticalScrollLerp::PreviousItem)
        .Method("LerpFree", &VerticalScrollLerp::LerpFree);
}

// With five items, 4 is followed by 0.
void VerticalScrollLerp::NextItem() { LerpByContentID(_lastIndex == LastChild() ? 0 : _lastIndex + 1); }

void VerticalScrollLerp::PreviousItem() { LerpByContentID(_lastIndex == 0 ? LastChild() : _lastIndex - 1); }

void VerticalScrollLerp::LerpByContentID(int id, std::function<void()> completeAction) {
    // Comes before the lookup, so an unknown id also halts the view, though it leaves `_lastIndex`
    // and a running glide alone.
    StopMovement();
    IScrollItem* item = TargetReturner(id);
    if (!item) return Log::Error("{} has no item with the id {}", Object().Path(), id);

    _lastIndex = id;
    // Two tweens on the same content would pull it towards different items.
    _lerpTweener.Kill();
    SceneObject& content = GetContent().Object();
    // The content moves by the item's distance, which carries the item along. With the marker at
    // 5, the item at 3 and the content at 10, the content goes to 12 and the item to 5.
    _lerpTweener = Tweens::MoveY(content, content.Position().y + DistanceToPointer(*item), GlideSeconds);
    _lerpTweener.OnComplete(*this, [this, then = std::move(completeAction)] {
        StopMovement();
        OnScrollEnded.Raise(_lastIndex);
        if (then) then();
    });
}

IScrollItem* VerticalScrollLerp::TargetReturner(int id) const {
    const auto found =
        std::ranges::find_if(_itemIDs, [id](const auto& item) { return item && item->ScrollItem() == id; });
    return found == _itemIDs.end() ? nullptr : found->Get();
}

void VerticalScrollLerp::OnBeginDrag(PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    OnBeginScroll.Raise();
}

void VerticalScrollLerp::OnEndDrag(PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    OnEndScroll.Raise();
    StopMovement();
    IScrollItem* item = TargetReturner(_lastIndex);
    // Dragging upwards lifts the current item above the marker: at 5.5 against 5 the distance is
    // -0.5, so the next item is chosen. An item that is lower, level within the tolerance or not
    // found leads to the previous one.
    if (item && DistanceToPointer(*item) < -LevelTolerance) {
        NextItem();
    } else {
        PreviousItem();
    }
}

void VerticalScrollLerp::OnStart() {
    for (const SceneObject* child : GetContent().Object().Children()) {
        auto& item = child->Get<IScrollItem>();
        // Replaces any id stored in content. The step functions count from 0 to the last child, so
        // ids must equal the sibling indices.
        item.SetID(child->SiblingIndex());
        _itemIDs.emplace_back(item);
    }
    GlideToCurrentLanguage();
}

// `OnEnabled` and `OnStart` can both ask for this in the same frame. The second glide then
// replaces the first and ends on the same item.
Step VerticalScrollLerp::GlideToCurrentLanguage() {
    co_await EndOfFrame();
    // Enabled late in a frame it hasn't started yet, and its start will glide.
    if (!_itemIDs.empty()) LerpByContentID(_languageDataContainer->GetCurrentLanguageID());
}

float VerticalScrollLerp::DistanceToPointer(IScrollItem& item) const {
    return _pointer->Position().y - item.Transform().Position().y;
}

}  // namespace Morwick
