#pragma once

#include <vector>

#include "games/framework/container_models.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/graphics/texture.h"

namespace Morwick::Jigsaw {

/// A picture, and what is told about it once it is whole.
class JigsawPuzzleAsset {
public:
    static void Describe(Type<JigsawPuzzleAsset>& type);

    const Asset<Texture>& PuzzleTexture() const { return _puzzleTexture; }
    const std::vector<Asset<AudioClip>>& FunFactClips() const { return _funFactClips; }

private:
    Asset<Texture> _puzzleTexture;
    std::vector<Asset<AudioClip>> _funFactClips;
};

class JigsawPuzzleCreatorContainer final : public GameAssetContainer {
public:
    static void Describe(Type<JigsawPuzzleCreatorContainer>& type);

    const JigsawPuzzleAsset& GetJigsawPuzzleAsset() const { return _jigsawPuzzleAsset; }

private:
    JigsawPuzzleAsset _jigsawPuzzleAsset;
};

/// How finely a picture is cut.
class LevelComplexity final : public Resource {
public:
    static void Describe(Type<LevelComplexity>& type);

    /// The number that is shown for it.
    int Level() const { return _level; }
    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    /// When off, a piece finds its place wherever it is let go.
    bool CheckDropPosition() const { return _checkDropPosition; }

private:
    int _level = 0;
    int _rows = 2;
    int _columns = 2;
    bool _checkDropPosition = true;
};

/// The definition of a jigsaw of either mode.
class JigsawPuzzleData final : public BaseGameData {
public:
    static void Describe(Type<JigsawPuzzleData>& type);

    /// The level of the jigsaw that was launched last. Throws when there is none.
    static const LevelComplexity& LaunchedLevel();

    const BaseGameAssetsModel* AssetsModel() const override { return &_gameModelAsset; }

    /// Holds from the next time that its scene is built, for the rest of the run.
    void SetLevelComplexity(Asset<LevelComplexity> level) { _levelComplexity = std::move(level); }

private:
    ContainerAssetsModel _gameModelAsset;
    Asset<LevelComplexity> _levelComplexity;
};

}  // namespace Morwick::Jigsaw
