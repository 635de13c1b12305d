#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/tween/tween.h"
#include "runtime/widgets/scroll_view.h"
#include "shell/menu/category.h"

// The other way to offer the categories: a scroll view that snaps to one tile, and tiles that open at a tap.

namespace Morwick {

class Button;
class Label;
class ScrollIDContainer;

/// Which item of a carousel shows a category.
struct CategoryIDData {
    static void Describe(Type<CategoryIDData>& type);

    CategoryType categoryType = CategoryType::LetterMatch;
    int id = 0;
};

/// The item of each category.
class CategoryIDContainer final : public Resource {
public:
    static void Describe(Type<CategoryIDContainer>& type) { type.Field("_data", &CategoryIDContainer::_data); }

    /// That of the category's first entry; 0 without one.
    int GetIDByCategoryType(CategoryType type) const;

private:
    std::vector<CategoryIDData> _data;
};

/// A tile that opens its category at once.
class ScrollClick final : public Component {
public:
    /// Carries the chosen category's name.
    struct OnCentralIconClick : Signal<const std::string&> {};

    static void Describe(Type<ScrollClick>& type);

private:
    void OnEnabled() override;
    void HandleClick() const;

    CategoryType _categoryType = CategoryType::LetterMatch;
    Handle<Button> _button;
};

/// Logs an analytics event for each category that a `ScrollClick` opens.
class LogSenderScroll final : public Component {
public:
    static void IconClick(const std::string& nameOfCategory);

private:
    void OnEnabled() override { ListenWhileEnabled<ScrollClick::OnCentralIconClick>(&IconClick); }
};

/// A scroll view in which every drag steps one item on, cyclically, and snaps it to a marker. It starts on the current
/// category. An item's identifier is its place in the list.
class HorizontalScrollLerp final : public ScrollView {
public:
    static void Describe(Type<HorizontalScrollLerp>& type);

    int StartIndex() const { return _beginID; }
    void SetStartIndex(int id) { _beginID = id; }

    /// An unknown item is logged.
    void LerpByContentID(int id);
    /// The same without `OnBeginScroll`; the action follows the snap's events.
    void LerpByContentID(int id, std::function<void()> completeAction);
    void NextHero() { StepBy(1); }
    void PreviousHero() { StepBy(-1); }
    void LerpFree() { StopMovement(); }

    /// Null, and logged, for an unknown item.
    SceneObject* TargetReturner(int id) const;
    /// Moves the content to an x of the world, and then reports the selected item.
    void AutoLerp(float targetPositionX, std::function<void()> completeAction);
    /// Grows the selected item and shrinks the rest, if items are scaled at all.
    void ScaleOthers() const;
    /// Chooses the two scales for the screen's shape.
    void GetScreenSize();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Event<> OnBeginScroll;  ///< A drag or a snap begins.
    Event<> OnEndScroll;    ///< A drag ends.
    /// These two follow each snap, in this order, with the selected item.
    Event<int> OnItemSelectionChanged;
    Event<int> OnScrollEnded;

private:
    static constexpr float SnapSeconds = 0.2F;

    void OnCreated() override;
    void OnStart() override;

    void StepBy(int step);

    Handle<RectTransform> _pointer;
    std::vector<Handle<ScrollIDContainer>> _itemIDs;
    bool _shouldScale = false;
    float _minScale = 1;
    float _maxScale = 1;
    Asset<CategoryIDContainer> _categoryID;

    Tween _lerpTweener;
    int _lastIndex = 0;
    int _beginID = 0;
};

/// Hides the captions while the carousel moves, then shows the selected item's.
class ScrollTextFixer final : public Component {
public:
    static void Describe(Type<ScrollTextFixer>& type);

    void DisableFades() const;
    void ActivateThisText(int id) const;

private:
    void OnEnabled() override;

    std::vector<Handle<Label>> _texts;
    Handle<HorizontalScrollLerp> _scroll;
};

/// Plays the scroll sound after each snap.
class ScrollLerpSoundPlayer final : public Component {
public:
    static void Describe(Type<ScrollLerpSoundPlayer>& type) { type.Field("_scroll", &ScrollLerpSoundPlayer::_scroll); }

    static void PlaySound();

private:
    void OnEnabled() override;

    Handle<HorizontalScrollLerp> _scroll;
};

}  // namespace Morwick
