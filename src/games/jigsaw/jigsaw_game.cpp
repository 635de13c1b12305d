/*
 * Runs a jigsaw from loading to its end. The loaded asset goes out as an event, from which the
 * maker cuts the pieces and the sound player takes its clips. Correct pieces are then counted up
 * to LevelEndSignal, which starts the clips, and GameEndingSignal follows the last one.
 */
#include "games/jigsaw/jigsaw_game.h"

#include "games/framework/game_loader.h"
#include "games/framework/signals.h"

namespace Morwick::Jigsaw {

Task<> JigsawAssetLoader::Load() const {
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<JigsawPuzzleData, GameLoadedModel>();
    AssetLoaded.Raise(model->GetContainer<JigsawPuzzleCreatorContainer>().GetJigsawPuzzleAsset());
}

void JigsawPuzzleMaker::Describe(Type<JigsawPuzzleMaker>& type) {
    type.Field("_assetLoader", &JigsawPuzzleMaker::_assetLoader)
        .Field("_puzzleGenerator", &JigsawPuzzleMaker::_puzzleGenerator);
}

void JigsawPuzzleMaker::Cut(const JigsawPuzzleAsset& asset) {
    const LevelComplexity& level = JigsawPuzzleData::LaunchedLevel();
    _puzzleGenerator->SetPuzzleComplexity(level.Rows(), level.Columns());
    _puzzleGenerator->CreatePuzzleFromImage(asset.PuzzleTexture());
    // Comes after the cut because listeners such as PuzzlePreparation go through the finished
    // pieces.
    PuzzleCreated.Raise();
}

void GameState::OnCreated() {
    const LevelComplexity& level = JigsawPuzzleData::LaunchedLevel();
    // A level of 3 rows and 4 columns waits for 12 pieces.
    _puzzlePiecesCount = level.Rows() * level.Columns();
}

void GameState::CountPiece() {
    // Equality lets the signal go out once, however many pieces are reported later.
    if (++_correctPlacedPieces == _puzzlePiecesCount) Dispatch<LevelEndSignal>();
}

void LevelEndSoundPlayer::Describe(Type<LevelEndSoundPlayer>& type) {
    type.Field("_source", &LevelEndSoundPlayer::_source).Field("_assetLoader", &LevelEndSoundPlayer::_assetLoader);
}

void LevelEndSoundPlayer::OnEnabled() {
    ListenWhileEnabled(_assetLoader->AssetLoaded,
                       [this](const JigsawPuzzleAsset& asset) { _levelEndClips = asset.FunFactClips(); });
    ListenWhileEnabled<LevelEndSignal>(&LevelEndSoundPlayer::TellFunFacts);
}

Step LevelEndSoundPlayer::TellFunFacts() {
    // A copy, as the loop is suspended between frames and a new AssetLoaded would replace the
    // member under it.
    const auto clips = _levelEndClips;
    for (const auto& clip : clips) {
        _source->PlayOneShot(clip);
        while (_source->IsPlaying()) co_await NextFrame();
    }
    // With no clips this is reached at once.
    Dispatch<GameEndingSignal>();
}

}  // namespace Morwick::Jigsaw
