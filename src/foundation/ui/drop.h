#pragma once

#include "foundation/ui/drag.h"
#include "runtime/physics/collider.h"
#include "runtime/tween/tween.h"

namespace Morwick {

/// A place that takes dragged items.
struct IDropSlot : IDropReceiver {
    virtual SceneObject& GetObject() const = 0;
    /// Where an accepted item goes.
    virtual SceneObject& Transform() const = 0;
    virtual Vec3 Position() const = 0;
    virtual bool CanDropItem() const = 0;
};

/// An item that slots can take.
struct IDroppable {
    virtual ~IDroppable() = default;
    virtual bool IsDropped() const = 0;
    virtual SceneObject& GetObject() const = 0;
    virtual void OnDrop(IDropSlot& dropSlot) = 0;
    virtual void OnPickup() = 0;
    virtual void OnDropCancel() = 0;

    /// Raised after a pick-up, and after a cancel too.
    Event<IDroppable&> Pickup;
};

/// One reaction of an item to being dropped in a slot, taken out of it, or released over none.
struct IDropBehaviour {
    virtual ~IDropBehaviour() = default;
    virtual void Drop(IDropSlot& droppedSlot) = 0;
    virtual void Pickup() = 0;
    virtual void CancelDrop() = 0;
};

/// A slot: takes the item that is released over it, and holds it until it is picked up again.
class BaseDropHandler : public Component, public IDropSlot {
public:
    static void Describe(Type<BaseDropHandler>& type) { type.Method("ClearDropped", &BaseDropHandler::ClearDropped); }

    SceneObject& GetObject() const final { return Object(); }
    SceneObject& Transform() const override { return Object(); }
    Vec3 Position() const override { return Object().Position(); }
    bool CanDropItem() const final { return _canDropItem; }
    void OnDrop(PointerEvent& event) final;

    /// In the order of their drops.
    const std::vector<Handle<IDroppable>>& DroppedObjects() const { return _droppedObjects; }
    /// Cancels every held item.
    void ClearDropped();

protected:
    /// A slot that closes stays closed when its item leaves.
    void SetCanDropItem(bool canDropItem) { _canDropItem = canDropItem; }

    /// Asked only while the slot is open and the item is free.
    virtual bool CanDrop(IDroppable& /*droppable*/) { return true; }
    virtual void OnObjectDrop(IDroppable& /*droppedObject*/) {}
    virtual void OnObjectRemove(IDroppable& /*removedObject*/) {}

private:
    void Remove(IDroppable& item);

    bool _canDropItem = true;
    std::vector<Handle<IDroppable>> _droppedObjects;
};

/// The item's side of a drop. It stands in the begin and the end list of the item's `DragHandler`, and passes what
/// happens on to the drop behaviours that its object had when it was created.
class DroppableObject final : public Component, public IDroppable, public IBeginDrag, public IEndDrag {
public:
    bool IsDropped() const override { return _isDropped; }
    SceneObject& GetObject() const override { return Object(); }

    void OnDrop(IDropSlot& dropSlot) override;
    void OnPickup() override { Release(&IDropBehaviour::Pickup); }
    void OnDropCancel() override { Release(&IDropBehaviour::CancelDrop); }

    void BeginDrag(PointerEvent& event) override;
    void EndDrag(PointerEvent& event) override;

private:
    void OnCreated() override { _dropBehaviours = Object().FindAll<IDropBehaviour>(); }

    void Release(void (IDropBehaviour::*react)());

    bool _isDropped = false;
    std::vector<Handle<IDropBehaviour>> _dropBehaviours;
};

/// Flies a cancelled item back to where it was created.
class CancelledDropMover : public Component, public IDropBehaviour {
public:
    static void Describe(Type<CancelledDropMover>& type);

    void Drop(IDropSlot& /*droppedSlot*/) override {}
    void Pickup() override {}
    void CancelDrop() override { MoveTo({_startPosition, 0}); }

protected:
    void MoveTo(Vec3 position);

private:
    void OnCreated() override { _startPosition = Object().Position(); }

    float _moveDuration = 0.5F;
    Vec2 _startPosition;
    Tween _moveTweener;
};

/// Also flies an accepted item into its slot. Its duration is not a setting.
class DropMovement final : public CancelledDropMover {
public:
    static void Describe(Type<DropMovement>& /*type*/) {}

    void Drop(IDropSlot& droppedSlot) override;
};

/// Makes the item a child of its slot for as long as it lies there.
class DroppedParentSetter final : public Component, public IDropBehaviour {
public:
    void Drop(IDropSlot& droppedSlot) override { Object().SetParent(&droppedSlot.Transform()); }
    void Pickup() override { Object().SetParent(_startParent.Get()); }
    void CancelDrop() override {}

private:
    void OnCreated() override { _startParent = Object().Parent(); }

    Handle<SceneObject> _startParent;
};

/// Drops the item into the tagged slot that its collider entered last, wherever the pointer is. In the end list it
/// stands before the `DroppableObject`.
class CollisionDropHandler final : public Component, public IEndDrag, public ITriggerReceiver {
public:
    static void Describe(Type<CollisionDropHandler>& type);

    void EndDrag(PointerEvent& event) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    IDropSlot* SlotOf(const Collider& collider) const;

    std::string _dropAreaTag = "DropArea";
    Handle<IDropSlot> _dropSlot;
};

/// Scales the item while it is dragged; a dropped one keeps that scale. In the end list it stands last.
class DragScaler final : public Component, public IBeginDrag, public IEndDrag {
public:
    static void Describe(Type<DragScaler>& type);

    void BeginDrag(PointerEvent& /*event*/) override { ScaleTo(Vec3(_scale)); }
    void EndDrag(PointerEvent& event) override;

private:
    void OnCreated() override { _startScale = Object().LocalScale(); }

    void ScaleTo(Vec3 scale);

    Handle<IDroppable> _droppable;
    float _scale = 1;
    float _scaleDuration = 0.2F;
    Vec3 _startScale{1};
    Tween _scaleTweener;
};

}  // namespace Morwick
