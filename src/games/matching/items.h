#pragma once

#include "foundation/ui/drop.h"
#include "runtime/audio/audio_clip.h"

// What the child drags, and where it goes. A slot takes the item whose id is its own.

namespace Morwick::Matching {

class ItemDropMovement;

/// An item or a slot.
struct IItem {
    virtual ~IItem() = default;
    virtual const std::string& Id() const = 0;
    /// What it shows and says.
    virtual const std::string& Value() const = 0;
};

/// Where a block's items go when they leave their place. Fields: `_dragParent`, `_contentTransform`.
struct ItemPlaces {
    template <class Owner>
    static void AddFields(Type<Owner>& type) {
        type.Field("_dragParent", &ItemPlaces::dragParent).Field("_contentTransform", &ItemPlaces::contentTransform);
    }

    Handle<SceneObject> dragParent;        ///< Holds an item while it is dragged.
    Handle<SceneObject> contentTransform;  ///< Where a refused item flies back to.
};

class MatchingItem : public Component, public IItem {
public:
    static void Describe(Type<MatchingItem>& type);

    /// Call it right after making the copy, before the item starts.
    void Setup(std::string id, std::string value, const ItemPlaces& places);

    const std::string& Id() const override { return _id; }
    const std::string& Value() const override { return _value; }

private:
    std::string _id;
    std::string _value;
    Handle<DragParentChanger> _dragParentChanger;
    Handle<ItemDropMovement> _itemDropMovement;
};

/// An item that carries a picture.
class ObjectMatchingItem final : public MatchingItem {
public:
    static void Describe(Type<ObjectMatchingItem>& type);

    SceneObject& ObjectTransform() const { return *_objectTransform; }

private:
    Handle<SceneObject> _objectTransform;
};

/// Takes the item of its id, and reports any other as a wrong move. It closes after one unless `_canDropMultiple`.
class ItemSlot : public BaseDropHandler, public IItem {
public:
    static void Describe(Type<ItemSlot>& type);

    void Setup(std::string id, std::string value);

    const std::string& Id() const override { return _id; }
    const std::string& Value() const override { return _value; }
    SceneObject& Transform() const override { return *_dropTransform; }
    Vec3 Position() const override;

protected:
    bool CanDrop(IDroppable& droppable) override;
    void OnObjectDrop(IDroppable& droppedObject) override;

    std::string _id;
    std::string _value;

private:
    Handle<SceneObject> _dropTransform;
    bool _canDropMultiple = false;
    Vec2 _dropStep;  ///< From one held item to the next, so that they don't hide each other. In local units.
};

/// A slot whose `_id` and `_value` are written in the scene. Items lie under the slot itself.
class ItemValueSlot final : public ItemSlot {
public:
    static void Describe(Type<ItemValueSlot>& type);

    SceneObject& Transform() const override { return Object(); }
};

/// The slot of a pictured word, which it says once the letter is in.
class LetterItemSlot final : public ItemSlot {
public:
    static void Describe(Type<LetterItemSlot>& type);

    SceneObject& ObjectTransform() const { return *_objectTransform; }
    void SetClip(Asset<AudioClip> clip) { _objectClip = std::move(clip); }

private:
    void OnObjectDrop(IDroppable& droppedObject) override;

    Handle<SceneObject> _objectTransform;
    Asset<AudioClip> _objectClip;
};

/// A slot that stays open, and hides its placeholder at the first drop.
class RemovableSlot final : public ItemSlot {
public:
    static void Describe(Type<RemovableSlot>& type);

private:
    void OnObjectDrop(IDroppable& /*droppedObject*/) override { _placeholder->SetActive(false); }

    Handle<SceneObject> _placeholder;
};

}  // namespace Morwick::Matching
