#pragma once

#include "assets/asset_reference.h"
#include "assets/draggable_objects.h"
#include "games/framework/game_data.h"
#include "games/framework/spoken_models.h"

namespace Morwick {

/// The pieces and the spoken task of a puzzle. Fields: `_draggablePuzzleItems`, `_gameTextId`.
class PuzzleGameAssetsModel : public BaseGameAssetsModel {
public:
    static void Describe(Type<PuzzleGameAssetsModel>& type);

    const std::vector<Draggable::DraggableItem>& DraggablePuzzleItems() const { return _draggablePuzzleItems; }
    /// The sound key of the spoken task; required.
    const std::string& GameTextId() const { return _gameTextId; }

private:
    std::vector<Draggable::DraggableItem> _draggablePuzzleItems;
    std::string _gameTextId;
};

/// A letter puzzle. The first character of its text id is the sound key of its letter.
class AbcPuzzleGameAssetsModel final : public PuzzleGameAssetsModel {
public:
    static void Describe(Type<AbcPuzzleGameAssetsModel>& type);

    const std::string& DescriptionIsForSoundAssetId() const { return _descriptionIsFoSoundAssetId; }

private:
    std::string _descriptionIsFoSoundAssetId;
};

/// A number puzzle. Its text id is the number in digits, and the sound keys "1" up to that do the counting.
class NumberPuzzleGameAssetsModel final : public PuzzleGameAssetsModel {
public:
    static void Describe(Type<NumberPuzzleGameAssetsModel>& type);

    /// The number and the object's name, with a space between them.
    const std::string& NumberAndObjectDescription() const { return _numberAndObjectDescription; }
    const AssetReference& NumberAndObjectDescriptionSoundAsset() const { return _numberAndObjectDescriptionSoundAsset; }

private:
    std::string _numberAndObjectDescription;
    AssetReference _numberAndObjectDescriptionSoundAsset;
};

/// A sum such as "2+3=5". The sum, each of its digits and each of its signs are sound keys.
class MathPuzzleGameAssetsModel final : public PuzzleGameAssetsModel {
public:
    static void Describe(Type<MathPuzzleGameAssetsModel>& type);

    const std::string& MathExpression() const { return _mathExpression; }
    const AssetReference& FirstExpressionSoundAssetElement() const { return _firstExpressionSoundAssetElement; }
    const AssetReference& SecondExpressionSoundAssetElement() const { return _secondExpressionSoundAssetElement; }
    const AssetReference& ResultExpressionSoundAssetElement() const { return _resultExpressionSoundAssetElement; }

private:
    std::string _mathExpression;
    AssetReference _firstExpressionSoundAssetElement;
    AssetReference _secondExpressionSoundAssetElement;
    AssetReference _resultExpressionSoundAssetElement;
};

/// A loaded puzzle.
class PuzzleGameLoadedModel : public BaseGameLoadedModel {
public:
    using Pieces = std::vector<std::shared_ptr<DraggableObjectModel>>;

    PuzzleGameLoadedModel(Pieces pieces, SoundModelPtr gameSoundText)
        : _draggablePuzzleItems(std::move(pieces)), _gameSoundText(std::move(gameSoundText)) {}

    /// One for each listed piece; none for an id that the catalog lacks.
    const Pieces& DraggablePuzzleItems() const { return _draggablePuzzleItems; }
    Asset<AudioClip> GameTextSound() const { return SoundOf(_gameSoundText); }

    void ReleaseGameAssets() override;

private:
    Pieces _draggablePuzzleItems;
    SoundModelPtr _gameSoundText;
};

/// A loaded letter puzzle. Its letter's clip stays loaded when it is released.
class AbcPuzzleGameLoadedModel final : public PuzzleGameLoadedModel {
public:
    AbcPuzzleGameLoadedModel(LetterModel letter, SoundModelPtr isForSound, Pieces pieces, SoundModelPtr gameSoundText);

    const LetterModel& Letter() const { return _letter; }
    Asset<AudioClip> IsforSound() const { return SoundOf(_isForSoundModel); }

    void ReleaseGameAssets() override;

private:
    LetterModel _letter;
    SoundModelPtr _isForSoundModel;
};

/// A loaded number puzzle.
class NumberPuzzleGameLoadedModel final : public PuzzleGameLoadedModel {
public:
    NumberPuzzleGameLoadedModel(ObjectAndDigitsSoundsLoadedModel sounds, Pieces pieces, SoundModelPtr gameSoundText);

    const ObjectAndDigitsSoundsLoadedModel& ObjectAndDigitsSoundsModel() const { return _objectAndDigitsSounds; }

    void ReleaseGameAssets() override;

private:
    ObjectAndDigitsSoundsLoadedModel _objectAndDigitsSounds;
};

/// A loaded sum.
class MathPuzzleGameLoadedModel final : public PuzzleGameLoadedModel {
public:
    MathPuzzleGameLoadedModel(std::vector<ObjectAndDigitsSoundsLoadedModel> elements,
                              std::vector<SoundModelPtr> signSounds, SoundModelPtr expressionSound, Pieces pieces,
                              SoundModelPtr gameSoundText);

    /// Those of the two operands and of the result.
    const std::vector<ObjectAndDigitsSoundsLoadedModel>& ObjectAndDigitsSounds() const {
        return _objectAndDigitsSounds;
    }
    std::vector<Asset<AudioClip>> SignSounds() const;
    Asset<AudioClip> MathExpressionSound() const { return SoundOf(_mathExpressionSoundModel); }

    void ReleaseGameAssets() override;

private:
    std::vector<ObjectAndDigitsSoundsLoadedModel> _objectAndDigitsSounds;
    std::vector<SoundModelPtr> _signSounds;
    SoundModelPtr _mathExpressionSoundModel;
};

// The puzzles' definitions. Each answers its own kind of assets model.

class AbcPuzzleGameData final : public BaseGameData {
public:
    static void Describe(Type<AbcPuzzleGameData>& type);

    const AbcPuzzleGameAssetsModel* AssetsModel() const override { return &_puzzleGameAssetsModel; }

private:
    AbcPuzzleGameAssetsModel _puzzleGameAssetsModel;
};

class ShapesPuzzleGameData final : public BaseGameData {
public:
    static void Describe(Type<ShapesPuzzleGameData>& type);

    const PuzzleGameAssetsModel* AssetsModel() const override { return &_puzzleGameAssetsModel; }

private:
    PuzzleGameAssetsModel _puzzleGameAssetsModel;
};

class ColorsPuzzleGameData final : public BaseGameData {
public:
    static void Describe(Type<ColorsPuzzleGameData>& type);

    const PuzzleGameAssetsModel* AssetsModel() const override { return &_puzzleGameAssetsModel; }
    Color GetColor() const { return _color; }

private:
    PuzzleGameAssetsModel _puzzleGameAssetsModel;
    Color _color;
};

class NumberPuzzleGameData final : public BaseGameData {
public:
    static void Describe(Type<NumberPuzzleGameData>& type);

    const NumberPuzzleGameAssetsModel* AssetsModel() const override { return &_numberPuzzleGameAssetsModel; }

private:
    NumberPuzzleGameAssetsModel _numberPuzzleGameAssetsModel;
};

class MathPuzzleGameData final : public BaseGameData {
public:
    static void Describe(Type<MathPuzzleGameData>& type);

    const MathPuzzleGameAssetsModel* AssetsModel() const override { return &_mathPuzzleGameAssetsModel; }

private:
    MathPuzzleGameAssetsModel _mathPuzzleGameAssetsModel;
};

}  // namespace Morwick
