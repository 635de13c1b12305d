#pragma once

#include "games/jigsaw/jigsaw_game.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/text/label.h"
#include "runtime/tween/tween.h"

namespace Morwick::Jigsaw {

/// Slides the panel of levels in, and out again when asked or when a piece is picked up.
class LevelPanelOpener final : public Component {
public:
    static void Describe(Type<LevelPanelOpener>& type);

    void Open();
    /// Does nothing until the panel has fully opened.
    void Close();

private:
    void OnCreated() override { _hideHorizontalPosition = _levelPanel->AnchoredPosition().x; }
    void OnEnabled() override;
    void SlideTo(float x, Tween::Callback arrived);

    Handle<RectTransform> _levelPanel;
    float _moveDuration = 0.5F;
    bool _isOpen = false;
    float _hideHorizontalPosition = 0;
    Tween _move;
};

/// Shows how the picture is cut at a level, and makes that level the game's.
class LevelSetterPanel final : public Component {
public:
    static void Describe(Type<LevelSetterPanel>& type);

    void Open(const Asset<LevelComplexity>& level);
    void Close();
    /// Does nothing while no level is shown.
    void SetLevel();

private:
    void OnCreated() override;
    void OnEnabled() override;

    Handle<JigsawAssetLoader> _assetLoader;
    Handle<SceneObject> _panel;
    Handle<SceneObject> _puzzlesContainer;
    Handle<Label> _text;
    Handle<PuzzleGenerator_Runtime> _puzzleGenerator;
    Vec3 _puzzleContainerScale{1};

    Asset<JigsawPuzzleData> _puzzleData;
    JigsawPuzzleAsset _puzzleAsset;
    Asset<LevelComplexity> _currentLevel;
    Vec3 _puzzleContainerStartScale{1};
};

}  // namespace Morwick::Jigsaw
