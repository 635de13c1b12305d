/*
 * Registers the fields of the puzzles' assets models and definitions by name, and releases what
 * loaded puzzles hold. The loaded models split ownership by level: PuzzleGameLoadedModel has the
 * pieces and the spoken task, and its derived classes add further sounds. An override of
 * ReleaseGameAssets replaces the base version, so each one must also call it, or the pieces and
 * the task would stay loaded.
 */
#include "games/framework/puzzle_models.h"
#include "assets/asset_annotations.h"

namespace Morwick {

void PuzzleGameAssetsModel::Describe(Type<PuzzleGameAssetsModel>& type) {
    type.Field("_draggablePuzzleItems", &PuzzleGameAssetsModel::_draggablePuzzleItems)
        .Field("_gameTextId", &PuzzleGameAssetsModel::_gameTextId);
    // The annotation is attached by field name, so this string has to match the one given to
    // Field.
    Annotations::Add(type, "_gameTextId", SoundDescriptionAttribute());
}

void AbcPuzzleGameAssetsModel::Describe(Type<AbcPuzzleGameAssetsModel>& type) {
    type.Base<PuzzleGameAssetsModel>().Field("_descriptionIsFoSoundAssetId",
                                             &AbcPuzzleGameAssetsModel::_descriptionIsFoSoundAssetId);
    Annotations::Add(type, "_descriptionIsFoSoundAssetId", SoundDescriptionAttribute());
}

void NumberPuzzleGameAssetsModel::Describe(Type<NumberPuzzleGameAssetsModel>& type) {
    // Neither field is marked as a sound key: one is text, and the other refers to its clip
    // directly.
    type.Base<PuzzleGameAssetsModel>()
        .Field("_numberAndObjectDescription", &NumberPuzzleGameAssetsModel::_numberAndObjectDescription)
        .Field("_numberAndObjectDescriptionSoundAsset",
               &NumberPuzzleGameAssetsModel::_numberAndObjectDescriptionSoundAsset);
}

void MathPuzzleGameAssetsModel::Describe(Type<MathPuzzleGameAssetsModel>& type) {
    type.Base<PuzzleGameAssetsModel>()
        .Field("_mathExpression", &MathPuzzleGameAssetsModel::_mathExpression)
        .Field("_firstExpressionSoundAssetElement", &MathPuzzleGameAssetsModel::_firstExpressionSoundAssetElement)
        .Field("_secondExpressionSoundAssetElement", &MathPuzzleGameAssetsModel::_secondExpressionSoundAssetElement)
        .Field("_resultExpressionSoundAssetElement", &MathPuzzleGameAssetsModel::_resultExpressionSoundAssetElement);
}

void PuzzleGameLoadedModel::ReleaseGameAssets() {
    for (auto& piece : _draggablePuzzleItems) ReleasePart(piece);
    ReleasePart(_gameSoundText);
}

// The pieces and the spoken task go to the base, which also releases them; this class keeps the
// rest.
AbcPuzzleGameLoadedModel::AbcPuzzleGameLoadedModel(LetterModel letter, SoundModelPtr isForSound, Pieces pieces,
                                                   SoundModelPtr gameSoundText)
    : PuzzleGameLoadedModel(std::move(pieces), std::move(gameSoundText)),
      _letter(std::move(letter)),
      _isForSoundModel(std::move(isForSound)) {}

void AbcPuzzleGameLoadedModel::ReleaseGameAssets() {
    ReleasePart(_isForSoundModel);
    PuzzleGameLoadedModel::ReleaseGameAssets();
}

NumberPuzzleGameLoadedModel::NumberPuzzleGameLoadedModel(ObjectAndDigitsSoundsLoadedModel sounds, Pieces pieces,
                                                         SoundModelPtr gameSoundText)
    : PuzzleGameLoadedModel(std::move(pieces), std::move(gameSoundText)), _objectAndDigitsSounds(std::move(sounds)) {}

void NumberPuzzleGameLoadedModel::ReleaseGameAssets() {
    // These sounds form a unit with a Dispose of its own, so they are not passed to ReleasePart.
    _objectAndDigitsSounds.Dispose();
    PuzzleGameLoadedModel::ReleaseGameAssets();
}

// The loader passes the elements as first operand, second operand and result, and the signs from
// left to right.
MathPuzzleGameLoadedModel::MathPuzzleGameLoadedModel(std::vector<ObjectAndDigitsSoundsLoadedModel> elements,
                                                     std::vector<SoundModelPtr> signSounds,
                                                     SoundModelPtr expressionSound, Pieces pieces,
                                                     SoundModelPtr gameSoundText)
    : PuzzleGameLoadedModel(std::move(pieces), std::move(gameSoundText)),
      _objectAndDigitsSounds(std::move(elements)),
      _signSounds(std::move(signSounds)),
      _mathExpressionSoundModel(std::move(expressionSound)) {}

// Builds a new vector on each call, with one clip per sign in the order of the sum: for "2+3=5",
// the clip of "+" and then that of "=". A caller that needs it repeatedly can keep the result.
std::vector<Asset<AudioClip>> MathPuzzleGameLoadedModel::SignSounds() const {
    std::vector<Asset<AudioClip>> clips;
    clips.reserve(_signSounds.size());
    for (const SoundModelPtr& sign : _signSounds) clips.push_back(SoundOf(sign));
    return clips;
}

void MathPuzzleGameLoadedModel::ReleaseGameAssets() {
    // Here the base part goes first, unlike in the letter and number puzzles. The steps below read
    // neither the pieces nor the spoken task, so they do not depend on it.
    PuzzleGameLoadedModel::ReleaseGameAssets();
    // The loop takes references, so the stored elements are disposed and not copies of them.
    for (auto& element : _objectAndDigitsSounds) element.Dispose();
    for (SoundModelPtr& sign : _signSounds) ReleasePart(sign);
    ReleasePart(_mathExpressionSoundModel);
}

// The assets model is a member held by value, and AssetsModel answers a pointer into this object.
// That pointer is good for as long as the definition lives.
void AbcPuzzleGameData::Describe(Type<AbcPuzzleGameData>& type) {
    type.Base<BaseGameData>().Field("_puzzleGameAssetsModel", &AbcPuzzleGameData::_puzzleGameAssetsModel);
}

void ShapesPuzzleGameData::Describe(Type<ShapesPuzzleGameData>& type) {
    type.Base<BaseGameData>().Field("_puzzleGameAssetsModel", &ShapesPuzzleGameData::_puzzleGameAssetsModel);
}

// Colors, like shapes, use the plain puzzle model and so get the plain puzzle builder. The color
// belongs to the definition and does not reach the loaded model.
void ColorsPuzzleGameData::Describe(Type<ColorsPuzzleGameData>& type) {
    type.Base<BaseGameData>()
        .Field("_puzzleGameAssetsModel", &ColorsPuzzleGameData::_puzzleGameAssetsModel)
        .Field("_color", &ColorsPuzzleGameData::_color);
}

void NumberPuzzleGameData::Describe(Type<NumberPuzzleGameData>& type) {
    type.Base<BaseGameData>().Field("_numberPuzzleGameAssetsModel",
                                    &NumberPuzzleGameData::_numberPuzzleGameAssetsModel);
}

// The type of the model held here is what selects the sum's builder; the definition itself carries
// no other mark of its kind.
void MathPuzzleGameData::Describe(Type<MathPuzzleGameData>& type) {
    type.Base<BaseGameData>().Field("_mathPuzzleGameAssetsModel", &MathPuzzleGameData::_mathPuzzleGameAssetsModel);
}

}  // namespace Morwick
