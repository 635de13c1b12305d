/*
 * Brings the launched game's template into the scene and follows its rounds. `AssetLoader` raises
 * `AssetLoaded` with the template's container, and the listening `ItemsInstantiater` copies it and
 * starts its block. From then on `GameState` counts landed items until a round is solved, and
 * `MatchingItemsPlacer` reorders the items whenever its block reports that they are built.
 */
#include "games/matching/mechanic.h"

#include "foundation/unique_random.h"
#include "games/framework/game_loader.h"
#include "games/framework/signals.h"

namespace Morwick::Matching {

void MechanicData::Describe(Type<MechanicData>& type) {
    type.Base<BaseGameData>().Field("_gameModelAsset", &MechanicData::_gameModelAsset);
}

void LowerLetterData::Describe(Type<LowerLetterData>& type) {
    type.Base<MechanicData>().Field("_correctLetter", &LowerLetterData::_correctLetter);
}

void MechanicContainer::Describe(Type<MechanicContainer>& type) {
    type.Field("_mechanicAsset", &MechanicContainer::_mechanicAsset);
}

Task<> AssetLoader::Load() const {
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<BaseGameData, GameLoadedModel>();
    if (!model) throw MissingObjectError("The launched game has no template");
    AssetLoaded.Raise(model->GetContainer<MechanicContainer>());
}

void MechanicLoading::ItemsInstantiater::Describe(Type<ItemsInstantiater>& type) {
    type.Field("_assetLoader", &ItemsInstantiater::_assetLoader);
}

void MechanicLoading::ItemsInstantiater::OnEnabled() {
    ListenWhileEnabled(_assetLoader->AssetLoaded, [](const MechanicContainer& container) {
        // The block is taken from the new copy, not from the loaded template, so the round is
        // built by objects that are in the scene.
        Instantiate(container).GetMechanicAsset().Instantiate();
    });
}

void GameState::Describe(Type<GameState>& type) {
    type.Field("_assetsCountProvider", &GameState::_assetsCountProvider);
}

void GameState::CountDrop() {
    // With a count of 3, two drops return here and the third solves the round. The counter is
    // cleared before the signal goes out, so a handler that starts the next round finds it at 0.
    if (++_dropCounts < _assetsCountProvider->Count()) return;
    _dropCounts = 0;
    Dispatch<LevelCompletedSignal>();
}

void MatchingItemsPlacer::Describe(Type<MatchingItemsPlacer>& type) {
    type.Field("_itemsParent", &MatchingItemsPlacer::_itemsParent)
        .Field("_mechanicAsset", &MatchingItemsPlacer::_mechanicAsset);
}

void MatchingItemsPlacer::OnDisabled() {
    // The block may have been destroyed before this component is disabled, so the handle is tested
    // first.
    if (_mechanicAsset) _mechanicAsset->Instantiated.Remove(*this);
}

void MatchingItemsPlacer::Shuffle() const {
    const int count = _itemsParent->ChildCount();
    // Sibling places start at 0, so five children use 0 to 4. With no children the loop doesn't
    // run and nothing is drawn.
    UniqueRandom places(0, count - 1);
    for (int index = 0; index < count; ++index) _itemsParent->Child(index).SetSiblingIndex(places.Next());
}

}  // namespace Morwick::Matching
