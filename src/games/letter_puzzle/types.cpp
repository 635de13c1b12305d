/*
 * Makes the letter puzzle's components known to the type registry in one call. Of the looks it
 * adds only the concrete `SpriteRender` and `TextRender`, since their base `ItemRender` is
 * abstract.
 */
#include "games/letter_puzzle/drag_steps.h"
#include "games/letter_puzzle/letter_puzzle.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterLetterPuzzleTypes(TypeRegistry& types) {
    using namespace LetterPuzzle;
    types.Add<PuzzleABCStorage, OutlineItemsInstantiater, DraggableItemsInstantiater>();
    types.Add<PuzzleSoundPlayer, PuzzleTaskPlayer, PuzzleTextDisplayer>();
    types.Add<TemplateGetter, SpriteRender, TextRender, TextRenderable, TextMaterialRenderable>();
    types.Add<DragInitsHandler, PositionChangerDrag, ParentChangerDrag, RectSizeChangeDrag, SortingLayerChangerDrag>();
}

}  // namespace Morwick
