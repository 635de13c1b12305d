/*
 * Registers the fields of the jigsaw's data types and finds the level of the jigsaw that the
 * loader saved last.
 */
#include "games/jigsaw/jigsaw_data.h"

#include "games/framework/game_loader.h"

namespace Morwick::Jigsaw {

void JigsawPuzzleAsset::Describe(Type<JigsawPuzzleAsset>& type) {
    type.Field("_puzzleTexture", &JigsawPuzzleAsset::_puzzleTexture)
        .Field("_funFactClips", &JigsawPuzzleAsset::_funFactClips);
}

void JigsawPuzzleCreatorContainer::Describe(Type<JigsawPuzzleCreatorContainer>& type) {
    type.Field("_jigsawPuzzleAsset", &JigsawPuzzleCreatorContainer::_jigsawPuzzleAsset);
}

void LevelComplexity::Describe(Type<LevelComplexity>& type) {
    type.Field("_level", &LevelComplexity::_level)
        .Field("_rows", &LevelComplexity::_rows)
        .Field("_columns", &LevelComplexity::_columns)
        .Field("_checkDropPosition", &LevelComplexity::_checkDropPosition);
}

// The level is registered without its member's underscore, so the two names must not be taken for
// one.
void JigsawPuzzleData::Describe(Type<JigsawPuzzleData>& type) {
    type.Base<BaseGameData>()
        .Field("_gameModelAsset", &JigsawPuzzleData::_gameModelAsset)
        .Field("LevelComplexity", &JigsawPuzzleData::_levelComplexity);
}

const LevelComplexity& JigsawPuzzleData::LaunchedLevel() {
    const auto game = GameLoader::GetLastSavedGame<JigsawPuzzleData>();
    if (!game || !game->_levelComplexity) throw InvalidOperationError("No jigsaw with a level was launched");
    // Refers to the level that the game's data holds and copies nothing. Read it at once rather
    // than keep it, since SetLevelComplexity can put another level there.
    return *game->_levelComplexity;
}

}  // namespace Morwick::Jigsaw
