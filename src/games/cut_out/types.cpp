/*
 * Hands the classes of the cut-out game to the type registry in one call, with those of the
 * draggable piece in the last group.
 */
#include "games/cut_out/cutout_game.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterCutOutTypes(TypeRegistry& types) {
    using namespace Cutout;
    types.Add<CutoutPuzzleGameData, CutoutElementsContainer, CutoutPuzzleItemData, SoundsContainer>();
    types.Add<CutoutPuzzleStorage, CutoutTemplateDisplayer, DraggableItemInstantiater, PlasterMover>();
    types.Add<DragElementsInstantiater, PositionCheckerOnDrag, ScalerOnDrag, SoundPlayOnDrag, Scaler>();
}

}  // namespace Morwick
