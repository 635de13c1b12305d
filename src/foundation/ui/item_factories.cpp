/*
 * Creates copies of objects, and fills layout groups that are switched off once they have placed
 * their items. A setter creates its items, optionally resizes itself to fit them, waits for the
 * end of the frame and then disables the group and itself before it announces completion. Cleaning
 * lets it be filled again.
 */
#include "foundation/ui/item_factories.h"

namespace Morwick {

void ItemInstanceCreator::Describe(Type<ItemInstanceCreator>& type) {
    type.Field("_worldSpace", &ItemInstanceCreator::_worldSpace)
        .Field("_accumulateItems", &ItemInstanceCreator::_accumulateItems)
        .Method("DestroyAll", &ItemInstanceCreator::DestroyAll)
        .Method("DestroyLast", &ItemInstanceCreator::DestroyLast);
}

SceneObject& ItemInstanceCreator::Create(const SceneObject& item, SceneObject& instantiatePoint) {
    // The list is emptied before anything is destroyed, so callbacks that run meanwhile find no
    // old records in it.
    if (!_accumulateItems) Detail::DestroyItems(std::exchange(_instantiatedItems, {}));
    SceneObject& copy = Instantiate(item, Placement(instantiatePoint, _worldSpace ? Keep::WorldPose : Keep::LocalPose));
    _instantiatedItems.emplace_back(copy);
    return copy;
}

void ItemInstanceCreator::DestroyLast() {
    if (!_instantiatedItems.empty() && _instantiatedItems.back()) _instantiatedItems.back()->Destroy();
}

void BaseItemsSetter::Describe(Type<BaseItemsSetter>& type) {
    type.Field("_shouldChangeLayoutSize", &BaseItemsSetter::_shouldChangeLayoutSize)
        .Field("_setOnAwake", &BaseItemsSetter::_setOnAwake)
        .Method("TrySetItems", &BaseItemsSetter::TrySetItems)
        .Method("Clean", &BaseItemsSetter::Clean);
}

void BaseItemsSetter::OnCreated() {
    // Must come before TrySetItems, whose wait ends by disabling this group.
    _layoutGroup = Find<LayoutGroup>();
    if (_setOnAwake) TrySetItems();
}

void BaseItemsSetter::TrySetItems() {
    if (_itemsAlreadySet) return;
    _instantiatedItems = SetItems();
    _itemsAlreadySet = true;
    WaitForGroupOperation();
}

void BaseItemsSetter::Clean() {
    _itemsAlreadySet = false;
    Detail::DestroyItems(_instantiatedItems);
}

Step BaseItemsSetter::WaitForGroupOperation() {
    if (_shouldChangeLayoutSize) FitToItems();
    // The group needs this time to place the items before it is disabled.
    co_await Utility::WAIT_FOR_END_OF_FRAME;
    _layoutGroup->SetEnabled(false);
    SetEnabled(false);
    OnInitItemsCompleted.Raise();
    OnItemSetOperationFinished();
}

void BaseItemsSetter::FitToItems() {
    const auto* group = Find<LinearLayoutGroup>();
    if (!group || Object().ChildCount() == 0) return;
    Vec2 size = Object().Child(0).GetRect().Size();
    float& length = group->IsVertical() ? size.y : size.x;
    // The first child stands for all of them. In a vertical group, three children 40 high with a
    // spacing of 10 give (40 + 10) * 3 = 150.
    length = (length + group->spacing) * static_cast<float>(Object().ChildCount());
    Object().GetRect().SetSize(size);
}

}  // namespace Morwick
