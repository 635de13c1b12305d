/*
 * Moves an item from the side panel to its slot, by drag or by tap. The factory makes the item and
 * hands it its parents through Init, which must come before any drag or tap. Both ways end in
 * FlyToSlot, and Arrive then removes the slot's background and reports the target as reached.
 */
#include "games/picture_fill/dragging.h"

#include "foundation/particles.h"
#include "games/picture_fill/signals.h"
#include "runtime/ui/canvas.h"
#include "runtime/widgets/button.h"
#include "shell/audio/ui_sounds.h"

namespace Morwick::PictureFill {

void DraggableItem::Init(SceneObject& draggingParent, SceneObject& targetParent, SceneObject& background) {
    _draggingParent = &draggingParent;
    _targetParent = &targetParent;
    _background = &background;
}

void DraggableItem::OnBeginDrag(PointerEvent& /*event*/) {
    // This switches off the tap component, so a drag can't be followed by a tap that starts a
    // second flight.
    OnTaken.Raise();
    Dispatch<OnPopupStartedToHideSignal>();
    Dispatch<UISoundPlaySignal>(SoundType::DragUp);
    // Moved out of the panel, which has just been told to hide.
    Object().SetParent(_draggingParent.Get());
}

void DraggableItem::OnDrag(PointerEvent& event) {
    Object().SetPosition(Vec3(Canvases::ScreenToWorld(Object(), event.position), 0));
}

void DraggableItem::FlyToSlot() {
    // Caught again in flight, it would arrive in the child's hand, or twice.
    SetEnabled(false);
    Dispatch<UISoundPlaySignal>(SoundType::DragDown);
    Object().SetParent(_targetParent.Get());

    const Vec3 target = _targetParent->Position();
    // The time follows from the distance, so the speed is the same from anywhere: 5 units at a
    // speed of 10 take half a second. The scaling shares it and ends together with the move.
    const float seconds = glm::distance(Object().Position(), target) / _speed;
    Tweens::Scale(Object(), 1.0F, seconds);  // Its group may be scaled.
    Tweens::Move(Object(), target, seconds).OnComplete(*this, [this] { Arrive(); });
    if (SceneObject* group = _targetParent->Parent()) group->SetAsLastSibling();
}

void DraggableItem::Arrive() {
    _background->Destroy();
    Dispatch<TargetIsAchivedByDragSignal>();
    Dispatch<ParticleShowSignal>(Vec2(Object().Position()));
}

void ItemSetterToFinishStateByTapping::OnEnabled() {
    ListenWhileEnabled<OnPopupShowedSignal>([this] { _canTouch = true; });
    ListenWhileEnabled(Get<Button>().OnClick, &ItemSetterToFinishStateByTapping::OnTouched);
    ListenWhileEnabled(Get<DraggableItem>().OnTaken, [this] { SetEnabled(false); });
}

// A tap doesn't raise OnTaken, so this hides the panel and switches itself off on its own. Taps
// before the panel has been shown are ignored.
void ItemSetterToFinishStateByTapping::OnTouched() {
    if (!_canTouch) return;
    Dispatch<OnPopupStartedToHideSignal>();
    Get<DraggableItem>().FlyToSlot();
    SetEnabled(false);
}

void DraggableItemFactory::Describe(Type<DraggableItemFactory>& type) {
    type.Field("_draggingParentTransform", &DraggableItemFactory::_draggingParentTransform)
        .Field("_plasterTransform", &DraggableItemFactory::_plasterTransform)
        .Field("_draggableItem", &DraggableItemFactory::_draggableItem);
}

void DraggableItemFactory::OnCreated() {
    if (!_draggableItem) throw MissingObjectError("The factory has no item to make");
    // The size comes from the template's root, and CreateItemUsingWrapper renders every item's
    // content at it.
    _itemSize = _draggableItem->Root().GetRect().SizeDelta();
}

}  // namespace Morwick::PictureFill
