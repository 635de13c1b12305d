/*
 * Adds the puzzle's component classes to the type registry. Bases that serve only for sharing,
 * such as `BasePuzzleEngine` and `CountingItemGroup`, aren't listed; subclasses name them through
 * `Base` in their `Describe`.
 */
#include "games/picture_fill/engines.h"
#include "games/picture_fill/flippers.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterPictureFillTypes(TypeRegistry& types) {
    using namespace PictureFill;
    types.Add<ColorsPuzzleEngine, ShapesPuzzleEngine, NumbersPuzzleEngine, MathPuzzleEngine>();
    types.Add<PuzzleItemGroup, NumberPuzzleItemGroup, MathPuzzleItemGroup, CustomGridLayout, RewardInvokerAfterPuzzle,
              ItemNameDisplayer, SingleItemNameDisplayer>();
    types.Add<ImageWrapper, TextWrapper, PuzzleItemSpriteRenderer, PuzzleItemTextRenderer, DraggableItemFactory,
              DraggableItem, ItemSetterToFinishStateByTapping>();
    types.Add<PlasterPopup, PlasterFlipperViaItemGroup, PlasterFlipperViaItemGroupChild>();
}

}  // namespace Morwick
