/*
 * Gives items and slots their identity and decides which drops a slot accepts. `Setup` fills in
 * ids and values after a copy is made, `CanDrop` compares the ids, and `OnObjectDrop` closes the
 * slot or adds its own effect. `Position` tells the item's flight where to land.
 */
#include "games/matching/items.h"

#include "games/framework/sound_queue.h"
#include "games/matching/item_behaviours.h"

namespace Morwick::Matching {

void MatchingItem::Describe(Type<MatchingItem>& type) {
    type.Field("_dragParentChanger", &MatchingItem::_dragParentChanger)
        .Field("_itemDropMovement", &MatchingItem::_itemDropMovement);
}

// It also hands the block's places to the two helpers: the drag parent to the one that lifts the
// item out, the content transform to the one that flies it back. Both handles must be set in the
// template.
void MatchingItem::Setup(std::string id, std::string value, const ItemPlaces& places) {
    _id = std::move(id);
    _value = std::move(value);
    _dragParentChanger->Init(places.dragParent);
    _itemDropMovement->Init(places.contentTransform);
}

void ObjectMatchingItem::Describe(Type<ObjectMatchingItem>& type) {
    type.Base<MatchingItem>().Field("_objectTransform", &ObjectMatchingItem::_objectTransform);
}

void ItemSlot::Describe(Type<ItemSlot>& type) {
    type.Base<BaseDropHandler>()
        .Field("_dropTransform", &ItemSlot::_dropTransform)
        .Field("_canDropMultiple", &ItemSlot::_canDropMultiple)
        .Field("_dropStep", &ItemSlot::_dropStep);
}

void ItemSlot::Setup(std::string id, std::string value) {
    _id = std::move(id);
    _value = std::move(value);
}

Vec3 ItemSlot::Position() const {
    // The item that asks is held already.
    const float earlier = std::max(static_cast<float>(DroppedObjects().size()) - 1, 0.0F);
    return _dropTransform->ToWorld(Vec3(_dropStep * earlier, 0));
}

bool ItemSlot::CanDrop(IDroppable& droppable) {
    const auto* item = droppable.GetObject().Find<MatchingItem>();
    // Ids are compared as text, and values play no part. An object without a `MatchingItem` also
    // counts as a wrong move.
    if (item && item->Id() == _id) return true;
    Dispatch<WrongActionSignal>();
    return false;
}

void ItemSlot::OnObjectDrop(IDroppable& /*droppedObject*/) {
    if (!_canDropMultiple) SetCanDropItem(false);
}

void ItemValueSlot::Describe(Type<ItemValueSlot>& type) {
    // `ItemSlot` leaves these two out of its own fields because `Setup` supplies them. Here they
    // come from the scene, so no `Setup` call is needed.
    type.Base<ItemSlot>().Field("_id", &ItemValueSlot::_id).Field("_value", &ItemValueSlot::_value);
}

void LetterItemSlot::Describe(Type<LetterItemSlot>& type) {
    type.Base<ItemSlot>()
        .Field("_objectTransform", &LetterItemSlot::_objectTransform)
        .Field("_objectClip", &LetterItemSlot::_objectClip);
}

void LetterItemSlot::OnObjectDrop(IDroppable& droppedObject) {
    // The base call keeps the rule that closes the slot after one item. The sound is optional, and
    // without a clip the drop is silent.
    ItemSlot::OnObjectDrop(droppedObject);
    if (_objectClip) GameSoundsCollectionToPlay::PlaySounds({_objectClip});
}

void RemovableSlot::Describe(Type<RemovableSlot>& type) {
    type.Base<ItemSlot>().Field("_placeholder", &RemovableSlot::_placeholder);
}

}  // namespace Morwick::Matching
