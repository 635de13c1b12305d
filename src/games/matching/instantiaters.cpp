/*
 * Builds the slots and items of a matching game from templates and clears them away again.
 * `MatchingAssetContainer` steps through its blocks, one a round, and `MatchingAsset` passes each
 * call to all of its own. The blocks that derive from `Instantiater` copy templates, give every
 * copy an id and a value, and keep handles to the copies for `DestroyObjects`. Ids join the two
 * sides, because a slot takes the item whose id equals its own.
 */
#include "games/matching/instantiaters.h"

#include "games/framework/signals.h"

namespace Morwick::Matching {

void MatchingAsset::Instantiate() {
    for (const auto& asset : _assets) asset->Instantiate();
    // Raised after the whole list is built, so a listener here sees the complete set, while a
    // listener on an inner block may run before its neighbours exist.
    Instantiated.Raise();
}

void MatchingAsset::DestroyObjects() {
    for (const auto& asset : _assets) asset->DestroyObjects();
}

// A level's end only brings the next round. The first one needs a direct call to `Instantiate`, as
// `MechanicLoading::ItemsInstantiater` makes on the template's root block.
void MatchingAssetContainer::OnEnabled() { ListenWhileEnabled<LevelEndSignal>(&MatchingAssetContainer::Instantiate); }

void MatchingAssetContainer::Instantiate() {
    // With three blocks, the first call and two level ends build the rounds, and the third level
    // end ends the game. Returning before `DestroyObjects` leaves the last round standing. An
    // empty list ends the game at once.
    if (_roundsBuilt == _assets.size()) return Dispatch<GameEndingSignal>();
    DestroyObjects();
    _assets[_roundsBuilt++]->Instantiate();
    Instantiated.Raise();
}

void MatchingAssetContainer::DestroyObjects() {
    // `_roundsBuilt` is one past the current round, so the block to clear is at `_roundsBuilt -
    // 1`. The test keeps the unsigned index from wrapping before the first round.
    if (_roundsBuilt > 0) _assets[_roundsBuilt - 1]->DestroyObjects();
}

void Instantiater::DestroyObjects() {
    // An item that lies in a slot may have gone with it already.
    for (const auto& object : std::exchange(_created, {})) {
        if (object) object->Destroy();
    }
}

void ItemsInstantiater::Describe(Type<ItemsInstantiater>& type) {
    AddFields(type);
    type.Field("_matchingAssets", &ItemsInstantiater::_matchingAssets)
        .Field("_count", &ItemsInstantiater::_count)
        .Field("_startId", &ItemsInstantiater::_startId)
        .Field("_valueProvider", &ItemsInstantiater::_valueProvider);
}

void ItemsInstantiater::Instantiate() {
    const Texts values = TakeValues(*_valueProvider, Count());
    // `Arrange` works on a copy, so a shuffle leaves the configured order alone. It moves
    // templates only: ids and values still follow the index.
    auto templates = _matchingAssets;
    Arrange(templates);
    for (int index = 0; index < Count(); ++index) {
        // Each template serves `_count` neighbouring indexes: with a `_count` of 2 and three
        // templates, indexes 0 and 1 use the first, 4 and 5 the last. A `_count` of 0 makes
        // `Count()` 0, so the division is never reached.
        Create(templates[index / _count]).Setup(std::to_string(_startId + index), values[index], *this);
    }
    Instantiated.Raise();
}

void SlotsInstantiater::Describe(Type<SlotsInstantiater>& type) {
    type.Field("_slotAssets", &SlotsInstantiater::_slotAssets).Field("_count", &SlotsInstantiater::_count);
}

void SlotsInstantiater::Instantiate() {
    auto templates = _slotAssets;
    Arrange(templates);
    for (int index = 0; index < Count(); ++index) {
        // Slot ids start at 0, so an item block pairs with them one to one when its `_startId` is
        // 0 too.
        Create(templates[index / _count]).Setup(std::to_string(index), std::to_string(index));
    }
    Instantiated.Raise();
}

void LetterInstantiater::Describe(Type<LetterInstantiater>& type) {
    type.Field("_letterAsset", &LetterInstantiater::_letterAsset)
        .Field("_id", &LetterInstantiater::_id)
        .Field("_valueProvider", &LetterInstantiater::_valueProvider)
        .Field("count", &LetterInstantiater::_count);
}

void LetterInstantiater::Instantiate() {
    const Texts values = _valueProvider->GetValue(_count);
    // Only the first value is used, whatever `_count` asks for, and no values at all give an empty
    // text.
    Create(_letterAsset).Setup(_id, values.empty() ? std::string() : values.front());
}

void MatchingObjects::ObjectAssetData::Describe(Type<ObjectAssetData>& type) {
    type.Field("_matchingAsset", &ObjectAssetData::matchingAsset).Field("_objectAsset", &ObjectAssetData::objectAsset);
}

void MatchingObjects::ItemsInstantiater::Describe(Type<ItemsInstantiater>& type) {
    AddFields(type);
    type.Field("_matchingAssets", &ItemsInstantiater::_matchingAssets)
        .Field("_count", &ItemsInstantiater::_count)
        .Field("_slotId", &ItemsInstantiater::_slotId)
        .Field("_valueProvider", &ItemsInstantiater::_valueProvider);
}

void MatchingObjects::ItemsInstantiater::Instantiate() {
    const Texts values = TakeValues(*_valueProvider, Count());
    for (int index = 0; index < Count(); ++index) {
        const ObjectAssetData& data = _matchingAssets[index / _count];
        ObjectMatchingItem& item = Create(data.matchingAsset);
        // Every item gets the same id, so a single slot for all of them must stay open after a
        // drop.
        item.Setup(_slotId, values[index], *this);
        // The namespace is spelled out because the member `Instantiate` hides the free function.
        // `_created` holds the item alone, not the picture placed under it.
        Morwick::Instantiate(data.objectAsset, item.ObjectTransform());
    }
    Instantiated.Raise();
}

}  // namespace Morwick::Matching
