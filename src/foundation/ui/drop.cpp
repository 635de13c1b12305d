/*
 * Moves items into slots and out again, and lets an item's behaviours react. A slot that accepts
 * an item records it, tells it so and then listens for its Pickup. Picking the item up or
 * cancelling its drop raises Pickup, which makes the slot forget it. An item whose drag ends while
 * no slot holds it cancels itself, so a slot has to take it before that step runs.
 */
#include "foundation/ui/drop.h"

namespace Morwick {

void BaseDropHandler::OnDrop(PointerEvent& event) {
    IDroppable* item = event.dragged ? event.dragged->Find<IDroppable>() : nullptr;
    // CanDrop comes last, so overrides see only an item that is free, and only while the slot is
    // open.
    if (!item || !_canDropItem || item->IsDropped() || !CanDrop(*item)) return;
    std::erase(_droppedObjects, nullptr);
    _droppedObjects.emplace_back(item);
    item->OnDrop(*this);
    item->Pickup.Add(*this, &BaseDropHandler::Remove);
    OnObjectDrop(*item);
}

void BaseDropHandler::ClearDropped() {
    // Cancelling raises Pickup, which leads to Remove and erases from the list, so the loop walks
    // a copy.
    for (const auto& item : std::vector(_droppedObjects)) {
        if (item) item->OnDropCancel();
    }
    // What is left was destroyed, or didn't raise its pick-up.
    while (!_droppedObjects.empty()) {
        if (IDroppable* item = _droppedObjects.back().Get()) {
            Remove(*item);
        } else {
            _droppedObjects.pop_back();
        }
    }
}

void BaseDropHandler::Remove(IDroppable& item) {
    // The hook runs while the item is still in DroppedObjects.
    OnObjectRemove(item);
    item.Pickup.Remove(*this);
    std::erase(_droppedObjects, Handle(item));
}

void DroppableObject::OnDrop(IDropSlot& dropSlot) {
    _isDropped = true;
    for (const auto& behaviour : _dropBehaviours) {
        if (behaviour) behaviour->Drop(dropSlot);
    }
}

void DroppableObject::Release(void (IDropBehaviour::*react)()) {
    // The flag is cleared first and Pickup raised last, so behaviours and slots both find the item
    // free, and slots hear of it after the behaviours have reacted.
    _isDropped = false;
    for (const auto& behaviour : _dropBehaviours) {
        if (behaviour) ((*behaviour).*react)();
    }
    Pickup.Raise(*this);
}

void DroppableObject::BeginDrag(PointerEvent& /*event*/) {
    if (_isDropped) OnPickup();
}

void DroppableObject::EndDrag(PointerEvent& /*event*/) {
    if (!_isDropped) OnDropCancel();
}

void CancelledDropMover::Describe(Type<CancelledDropMover>& type) {
    type.Field("_moveDuration", &CancelledDropMover::_moveDuration);
}

void CancelledDropMover::MoveTo(Vec3 position) {
    _moveTweener.Kill();
    _moveTweener = Tweens::Move(Object(), position, _moveDuration);
}

void DropMovement::Drop(IDropSlot& droppedSlot) {
    // Takes x and y from the slot but keeps the item's own z, so its depth doesn't change.
    MoveTo({Vec2(droppedSlot.Transform().Position()), Object().Position().z});
}

void CollisionDropHandler::Describe(Type<CollisionDropHandler>& type) {
    type.Field("_dropAreaTag", &CollisionDropHandler::_dropAreaTag);
}

void CollisionDropHandler::EndDrag(PointerEvent& event) {
    if (_dropSlot && _dropSlot->CanDropItem()) _dropSlot->OnDrop(event);
}

void CollisionDropHandler::OnTriggerEnter(Collider& other) {
    if (IDropSlot* slot = SlotOf(other)) _dropSlot = slot;
}

void CollisionDropHandler::OnTriggerExit(Collider& other) {
    // Colliders can overlap: after entering A and then B, leaving A keeps B as the target.
    if (_dropSlot.Get() == SlotOf(other)) _dropSlot = nullptr;
}

IDropSlot* CollisionDropHandler::SlotOf(const Collider& collider) const {
    return collider.Object().GetTag() == _dropAreaTag ? collider.Find<IDropSlot>() : nullptr;
}

void DragScaler::Describe(Type<DragScaler>& type) {
    type.Field("_droppable", &DragScaler::_droppable)
        .Field("_scale", &DragScaler::_scale)
        .Field("_scaleDuration", &DragScaler::_scaleDuration);
}

void DragScaler::EndDrag(PointerEvent& /*event*/) {
    if (!_droppable->IsDropped()) ScaleTo(_startScale);
}

void DragScaler::ScaleTo(Vec3 scale) {
    _scaleTweener.Kill();
    _scaleTweener = Tweens::Scale(Object(), scale, _scaleDuration);
}

}  // namespace Morwick
