/*
 * Adds the matching game's classes to the type registry, grouped into data and loading, building
 * blocks, value providers, and items with their helpers. The shared bases RoundAsset,
 * WordRoundAsset and RandomRangeProvider aren't added, only classes derived from them. A new
 * concrete block or provider needs its own entry here.
 */
#include "games/matching/instantiaters.h"
#include "games/matching/item_behaviours.h"
#include "games/matching/round_assets.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterMatchingTypes(TypeRegistry& types) {
    using namespace Matching;

    // The using-directive makes Matching's names visible as if they stood in Morwick, so a name
    // that both have must be qualified.
    types.Add<MechanicData, LowerLetterData, MechanicContainer, Matching::AssetLoader,
              MechanicLoading::ItemsInstantiater, GameState, MatchingItemsPlacer>();

    // Building blocks
    types.Add<MatchingAssets, MatchingAppearingAsset, MatchingLetterAsset, MatchingEndLetterAsset>();
    types.Add<MatchingAsset, MatchingAssetContainer, ItemsInstantiater, RandomItemsInstantiater, SlotsInstantiater,
              RandomSlotsInstantiater, LetterInstantiater, MatchingObjects::ItemsInstantiater>();
    types.Add<RandomValueProvider, RandomValueProviderString, RangeValueProvider, ValueProvider,
              LowerLetterValueProvider>();

    // Items and slots
    types.Add<MatchingItem, ObjectMatchingItem, ItemSlot, ItemValueSlot, LetterItemSlot, RemovableSlot>();
    types.Add<ItemDropMovement, ColorContainer, DropColorChanger, ItemDragSoundPlayer, ItemDropSoundPlayer,
              DragSortingOrderChanger>();
    types.Alias<DragCanvasSortingOrderChanger>("DragCanvasSortingOrderChanger");
    types.Add<ItemValueSetter, AdditionItemValueSetter, SlotWordSetter>();
}

}  // namespace Morwick
