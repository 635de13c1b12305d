#pragma once

#include "foundation/ui/capabilities.h"
#include "games/framework/spoken_models.h"
#include "games/matching/items.h"

// How an item answers being dragged and dropped.

namespace Morwick {
class Sorted;
}

namespace Morwick::Matching {

/// Flies the item into its slot, where the drop then counts, or back to the front of its row.
class ItemDropMovement final : public Component, public IDropBehaviour {
public:
    static void Describe(Type<ItemDropMovement>& type);

    void Init(Handle<SceneObject> contentTransform) { _contentTransform = std::move(contentTransform); }

    void Drop(IDropSlot& droppedSlot) override;
    void Pickup() override {}
    void CancelDrop() override;

    Event<> MoveEnded;

private:
    void OnCreated() override { _startParent = Object().Parent(); }
    void OnDisabled() override { _moveTweener.Kill(); }

    Tween FlyTo(Vec3 position, float seconds);

    Handle<CanvasGroup> _canvasGroup;
    float _dropDuration = 0.5F;
    float _returnDuration = 1;
    Handle<SceneObject> _startParent;
    Handle<SceneObject> _contentTransform;
    Tween _moveTweener;
};

/// The colour that a slot gives to its item.
class ColorContainer final : public Component {
public:
    static void Describe(Type<ColorContainer>& type) { type.Field("_color", &ColorContainer::_color); }

    Color GetColor() const { return _color; }

private:
    Color _color = Color::White;
};

/// Fades the item to its slot's colour, if the slot has one.
class DropColorChanger final : public Component, public IDropBehaviour {
public:
    static void Describe(Type<DropColorChanger>& type);

    void Drop(IDropSlot& droppedSlot) override;
    void Pickup() override {}
    void CancelDrop() override {}

private:
    std::vector<Handle<IColor>> _images;
    float _duration = 0.2F;
    Sequence _colorSequence;
};

/// Says an item's value, whose upper-case form is the sound key. It is silent until the clip is loaded, and for a key
/// that the catalog lacks.
class ItemSoundPlayer : public Component {
public:
    static void Describe(Type<ItemSoundPlayer>& type) { type.Field("_item", &ItemSoundPlayer::_item); }

protected:
    void Say() const;

private:
    void OnStart() override { Load(); }

    Task<> Load();

    Handle<IItem> _item;
    SoundModelPtr _sound;
};

class ItemDragSoundPlayer final : public ItemSoundPlayer, public IBeginDrag {
public:
    void BeginDrag(PointerEvent& /*event*/) override { Say(); }
};

class ItemDropSoundPlayer final : public ItemSoundPlayer, public IDropBehaviour {
public:
    void Drop(IDropSlot& /*droppedSlot*/) override { Say(); }
    void Pickup() override {}
    void CancelDrop() override {}
};

/// Draws the item above the others while it is dragged and while it flies. What it raises is written as
/// `_sortingGroup` or as `_canvas`.
class DragSortingOrderChanger final : public Component, public IBeginDrag {
public:
    static void Describe(Type<DragSortingOrderChanger>& type);

    void BeginDrag(PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Handle<Sorted> _sorted;
    Handle<ItemDropMovement> _dropMovement;
    int _dragSortingOrder = 40;
    int _startSortingOrder = 0;
};

using DragCanvasSortingOrderChanger = DragSortingOrderChanger;

}  // namespace Morwick::Matching
