#pragma once

#include <functional>
#include <vector>

#include "runtime/core/resource.h"
#include "runtime/tween/tween.h"
#include "runtime/widgets/scroll_view.h"
#include "shell/scrolling/scroll_item.h"

namespace Morwick {

class LanguageDataContainer;

/// The language picker's list. Any drag moves it by exactly one item, round both ends, and that item glides onto the
/// marker. It opens on the current language.
class VerticalScrollLerp final : public ScrollView {
public:
    static void Describe(Type<VerticalScrollLerp>& type);

    void NextItem();
    void PreviousItem();
    /// `completeAction` runs after `OnScrollEnded`. An unknown id is logged.
    void LerpByContentID(int id, std::function<void()> completeAction = {});
    void LerpFree() { StopMovement(); }
    /// Null for an unknown id.
    IScrollItem* TargetReturner(int id) const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    /// With the item's index, at the end of every glide.
    Event<int> OnScrollEnded;
    Event<> OnBeginScroll;
    Event<> OnEndScroll;

private:
    void OnEnabled() override { GlideToCurrentLanguage(); }
    void OnStart() override;
    Step GlideToCurrentLanguage();
    int LastChild() const { return GetContent().Object().ChildCount() - 1; }
    /// In world units; negative when the item is above the marker.
    float DistanceToPointer(IScrollItem& item) const;

    Handle<SceneObject> _pointer;
    Asset<LanguageDataContainer> _languageDataContainer;
    std::vector<Handle<IScrollItem>> _itemIDs;
    Tween _lerpTweener;
    int _lastIndex = 0;
};

}  // namespace Morwick
