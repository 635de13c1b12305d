/*
 * Adds the types of the jigsaw game, with its drag and rotate modes and its level panel, to the
 * type registry in one function.
 */
#include "games/jigsaw/drag_mode.h"
#include "games/jigsaw/level_panel.h"
#include "games/jigsaw/rotate_mode.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterJigsawTypes(TypeRegistry& types) {
    using namespace Jigsaw;
    types.Add<JigsawPuzzleData, JigsawPuzzleCreatorContainer, LevelComplexity>();
    types.Add<PuzzleGenerator_Runtime, PuzzlePiece, JigsawAssetLoader, JigsawPuzzleMaker, GameState,
              LevelEndSoundPlayer>();
    types.Add<PuzzlePieceMover, PuzzlePieceParentSetter, PuzzlePieceScaler, PuzzlePieceDropHandler,
              PieceRenderOrderSetter, PieceInitializer, PuzzlePreparation, LevelPanelOpener, LevelSetterPanel>();
    // The components of the rotate mode, each with a `Describe` that lists its fields. The mode's
    // signals aren't registered.
    types.Add<PieceRotator, PiecesRotateAnimation, PiecesScaleAnimation, PieceColliderEnabler, PieceColliderResizer,
              PuzzleSpriteSetter, EndingAnimation>();
}

}  // namespace Morwick
