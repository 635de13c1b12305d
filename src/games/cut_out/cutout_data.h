#pragma once

#include <vector>

#include "games/framework/container_models.h"
#include "runtime/audio/audio_clip.h"

namespace Morwick::Cutout {

/// The definition of a cut-out puzzle, and of a phonics game.
class CutoutPuzzleGameData final : public BaseGameData {
public:
    static void Describe(Type<CutoutPuzzleGameData>& type);

    const BaseGameAssetsModel* AssetsModel() const override { return &_gameModelAsset; }

private:
    ContainerAssetsModel _gameModelAsset;
};

/// What a coloured piece says. Either clip may be absent.
class SoundsContainer final : public Component {
public:
    static void Describe(Type<SoundsContainer>& type);

    Asset<AudioClip> ElementNameSound;  ///< When it is picked up.
    Asset<AudioClip> ElementSound;      ///< When it is placed.
};

/// One piece of the puzzle: the shade where it belongs, and the template of its coloured picture.
class CutoutPuzzleItemData final : public Component {
public:
    static void Describe(Type<CutoutPuzzleItemData>& type);

    const Handle<SceneObject>& ShadeObject() const { return _shadeObject; }
    /// It has a `SoundsContainer` on its root.
    const Asset<Template>& ColoredObject() const { return _coloredObjet; }

private:
    Handle<SceneObject> _shadeObject;
    Asset<Template> _coloredObjet;
};

/// The root of a puzzle's picture.
class CutoutElementsContainer final : public GameAssetContainer {
public:
    static void Describe(Type<CutoutElementsContainer>& type);

    /// In the order of play.
    const std::vector<Handle<CutoutPuzzleItemData>>& Items() const { return _items; }
    const Asset<AudioClip>& QuestionSound() const { return _questionSound; }

private:
    std::vector<Handle<CutoutPuzzleItemData>> _items;
    Asset<AudioClip> _questionSound;
};

}  // namespace Morwick::Cutout
