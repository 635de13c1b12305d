/*
 * Keeps a strip of items endless by moving those that leave the margins by the length of the whole
 * strip. Each scroll report checks every item, and the first one also measures the spacing and
 * turns the automatic layout off. `_items` keeps its original order, so an index stays with its
 * object while the sibling order follows the screen.
 */
#include "shell/scrolling/infinite_scroll.h"

#include <cmath>

#include "runtime/ui/layout.h"

namespace Morwick {

void InfiniteScroll::Describe(Type<InfiniteScroll>& type) {
    type.Field("_type", &InfiniteScroll::_type).Field("_treshold", &InfiniteScroll::_treshold);
}

void InfiniteScroll::OnScroll() {
    // Measuring the spacing reads the first two items.
    if (ItemCount() < 2) return;
    if (!_hasDisabledGridComponents) DisableGridComponents();
    for (int index = 0; index < ItemCount(); ++index) CheckItem(index, IsHorizontal() ? 0 : 1);
}

float InfiniteScroll::MarginInItems(int itemCount) const { return std::floor(static_cast<float>(itemCount) / 2); }

int InfiniteScroll::SideBeyond(int index, int axis) const {
    // Measured from this view's object, not from the content, so scrolling the content changes the
    // result.
    const float position = Object().ToLocal(_items.at(index)->Object().Position())[axis];
    if (position > _disableMargin + _treshold) return 1;
    return position < -_disableMargin ? -1 : 0;
}

void InfiniteScroll::OnCreated() {
    _scrollRect = Get<ScrollView>();
    _scrollRect->SetMovementType(Movement());
    for (const SceneObject* child : _scrollRect->GetContent().Object().Children())
        _items.emplace_back(child->GetRect());
    if (ItemCount() < 2) Log::Warning("{} needs at least two items to scroll endlessly", Object().Path());
    SetContent();
}

Step InfiniteScroll::SetContent() {
    co_await EndOfFrame();
    OnScroll();
}

void InfiniteScroll::DisableGridComponents() {
    // The view's first report comes before the first layout phase.
    SceneObject& content = _scrollRect->GetContent().Object();
    Layout::Rebuild(content);

    const Vec2 step = _items[1]->AnchoredPosition() - _items[0]->AnchoredPosition();
    // Vertical items run downwards, so their step is negative and is turned round to give a
    // positive spacing.
    _recordOffset = IsHorizontal() ? step.x : -step.y;
    // Four items spaced 100 apart give a margin of 200, and five give 200 as well, because the
    // half is rounded down.
    _disableMargin = _recordOffset * MarginInItems(ItemCount());

    // Switched off only after measuring. An active layout would put the items back in their places
    // and undo every jump.
    if (auto* group = content.Find<LinearLayoutGroup>()) group->SetEnabled(false);
    if (auto* fitter = content.Find<SizeFitter>()) fitter->SetEnabled(false);
    _hasDisabledGridComponents = true;
}

void InfiniteScroll::CheckItem(int index, int axis) {
    const int side = SideBeyond(index, axis);
    if (side == 0) return;

    Vec2 position = _items[index]->AnchoredPosition();
    // With four items spaced 100 apart and a threshold of 30, an item at 231 moves by 400 to -169,
    // and one at -201 moves to 199.
    position[axis] -= _recordOffset * static_cast<float>(side * ItemCount());
    _items[index]->SetAnchoredPosition(position);

    // The first child is at the top or at the left.
    const SceneObject& content = _scrollRect->GetContent().Object();
    // The child at the end that was passed is moved, without looking up the item. That is the same
    // object only while the sibling order matches the order on screen.
    if (side == (axis == 1 ? 1 : -1)) {
        content.Child(0).SetAsLastSibling();
    } else {
        content.Child(ItemCount() - 1).SetAsFirstSibling();
    }
}

}  // namespace Morwick
