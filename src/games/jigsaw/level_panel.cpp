/*
 * Drives the sliding level panel and the preview of a cut. The opener tracks whether the panel has
 * arrived, and the setter cuts the loaded picture anew for each level chosen. The level on show is
 * stored in the game's data only when SetLevel is called.
 */
#include "games/jigsaw/level_panel.h"

#include "games/framework/game_loader.h"
#include "games/jigsaw/drag_mode.h"

namespace Morwick::Jigsaw {

void LevelPanelOpener::Describe(Type<LevelPanelOpener>& type) {
    type.Field("_levelPanel", &LevelPanelOpener::_levelPanel)
        .Field("_moveDuration", &LevelPanelOpener::_moveDuration)
        .Method("Open", &LevelPanelOpener::Open)
        .Method("Close", &LevelPanelOpener::Close);
}

void LevelPanelOpener::OnEnabled() { ListenWhileEnabled<PuzzlePieceDragBeginSignal>(&LevelPanelOpener::Close); }

void LevelPanelOpener::Open() {
    // Active before it slides in, and inactive only after it has slid out, so that both moves are
    // seen.
    _levelPanel->Object().SetActive(true);
    SlideTo(0, [this] { _isOpen = true; });
}

void LevelPanelOpener::Close() {
    if (!_isOpen) return;
    SlideTo(_hideHorizontalPosition, [this] {
        _levelPanel->Object().SetActive(false);
        // Stays true while the panel slides out, so another Close in that time starts the slide
        // afresh.
        _isOpen = false;
    });
}

void LevelPanelOpener::SlideTo(float x, Tween::Callback arrived) {
    // Ends the slide under way, or two tweens would pull the panel to different positions.
    _move.Kill();
    _move = Tweens::AnchoredMoveX(*_levelPanel, x, _moveDuration).OnComplete(*this, std::move(arrived));
}

void LevelSetterPanel::Describe(Type<LevelSetterPanel>& type) {
    type.Field("_assetLoader", &LevelSetterPanel::_assetLoader)
        .Field("_panel", &LevelSetterPanel::_panel)
        .Field("_puzzlesContainer", &LevelSetterPanel::_puzzlesContainer)
        .Field("_text", &LevelSetterPanel::_text)
        .Field("_puzzleGenerator", &LevelSetterPanel::_puzzleGenerator)
        .Field("_puzzleContainerScale", &LevelSetterPanel::_puzzleContainerScale)
        .Method("Open", &LevelSetterPanel::Open)
        .Method("Close", &LevelSetterPanel::Close)
        .Method("SetLevel", &LevelSetterPanel::SetLevel);
}

void LevelSetterPanel::OnCreated() {
    _puzzleContainerStartScale = _puzzlesContainer->LocalScale();
    _puzzleData = GameLoader::GetLastSavedGame<JigsawPuzzleData>();
}

void LevelSetterPanel::OnEnabled() {
    // Kept because each Open needs the picture again, long after the event.
    ListenWhileEnabled(_assetLoader->AssetLoaded, [this](const JigsawPuzzleAsset& asset) { _puzzleAsset = asset; });
}

void LevelSetterPanel::Open(const Asset<LevelComplexity>& level) {
    // A level already on show isn't cut again. Close clears `_currentLevel`, so the same level can
    // be opened once more afterwards.
    if (!level || level == _currentLevel) return;
    _panel->SetActive(true);
    // The cutter places its pieces in the world, so they are cut at full size and shrunk afterwards.
    _puzzlesContainer->SetLocalScale(_puzzleContainerStartScale);
    _currentLevel = level;
    _text->SetText(std::to_string(level->Level()));
    // The generator leaves earlier pieces alone, so without this the cuts of two levels would lie
    // on each other.
    _puzzleGenerator->DestroyPieces();
    _puzzleGenerator->SetPuzzleComplexity(level->Rows(), level->Columns());
    _puzzleGenerator->CreatePuzzleFromImage(_puzzleAsset.PuzzleTexture());
    _puzzlesContainer->SetLocalScale(_puzzleContainerScale);
}

void LevelSetterPanel::Close() {
    _currentLevel = nullptr;
    _puzzleGenerator->DestroyPieces();
    _puzzlesContainer->SetLocalScale(_puzzleContainerStartScale);
    _panel->SetActive(false);
}

void LevelSetterPanel::SetLevel() {
    // `_puzzleData` is empty when no jigsaw was saved as the last game.
    if (_puzzleData && _currentLevel) _puzzleData->SetLevelComplexity(_currentLevel);
}

}  // namespace Morwick::Jigsaw
