/*
 * Wraps models of the sound catalog, for one letter and for a counted object, and hands out their
 * clips, with a null clip where a model is missing. The counted object splits its description into
 * words that the enum's values index. Its highest digit is either a model of its own or a second
 * pointer to the last digit, and disposal has to tell these cases apart.
 */
#include "games/framework/spoken_models.h"

#include <strings.h>

#include "foundation/utility.h"

namespace Morwick {

Asset<AudioClip> SoundOf(const SoundModelPtr& model) { return model ? model->Sound() : nullptr; }

std::string LetterModel::Letter() const {
    const SoundModelPtr& sound = _soundDescriptionLoadedModel.Value();
    return sound ? sound->Description() : std::string();
}

void LetterModel::Dispose() const {
    if (const SoundModelPtr& sound = _soundDescriptionLoadedModel.Value()) sound->Dispose();
}

bool LetterModel::operator==(const LetterModel& other) const {
    // Two letters that the catalog lacks both read as empty, and so count as equal.
    return strcasecmp(Letter().c_str(), other.Letter().c_str()) == 0;
}

ObjectAndDigitsSoundsLoadedModel::ObjectAndDigitsSoundsLoadedModel(const std::string& description,
                                                                   AssetWrapper<AudioClip> descriptionSound,
                                                                   std::vector<SoundModelPtr> digitSounds,
                                                                   SoundModelPtr maxDigitSound)
    : _countAndSoundNameStrings(Utility::Split(description, " ")),
      _numberAndObjectDescriptionSoundWrapper(std::move(descriptionSound)),
      _digitWrapperSounds(std::move(digitSounds)),
      _maxDigitSoundWrapper(std::move(maxDigitSound)) {
    // "three apples" gives two words, the number at index 0 and the name at index 1; "apples"
    // gives one and is refused. Words after the second are kept.
    if (_countAndSoundNameStrings.size() < 2) {
        throw ArgumentError(fmt::format("\"{}\" is not a number and an object's name", description));
    }
    if (_maxDigitSoundWrapper) return;
    if (_digitWrapperSounds.empty()) throw ArgumentError(fmt::format("\"{}\" has no digits to count", description));
    _maxDigitSoundWrapper = _digitWrapperSounds.back();
}

const std::string& ObjectAndDigitsSoundsLoadedModel::operator[](DraggableObjectType word) const {
    return _countAndSoundNameStrings.at(static_cast<std::size_t>(word));
}

std::string& ObjectAndDigitsSoundsLoadedModel::operator[](DraggableObjectType word) {
    return _countAndSoundNameStrings.at(static_cast<std::size_t>(word));
}

Asset<AudioClip> ObjectAndDigitsSoundsLoadedModel::NumberAndObjectDescriptionSound() const {
    return _numberAndObjectDescriptionSoundWrapper.Result();
}

std::queue<Asset<AudioClip>> ObjectAndDigitsSoundsLoadedModel::DigitSounds() const {
    std::queue<Asset<AudioClip>> clips;
    // A digit without a model keeps its place in the count as a null clip.
    for (const SoundModelPtr& digit : _digitWrapperSounds) clips.push(SoundOf(digit));
    return clips;
}

void ObjectAndDigitsSoundsLoadedModel::Dispose() {
    for (SoundModelPtr& digit : _digitWrapperSounds) {
        // If the highest digit is this same model, its second pointer is dropped first; otherwise
        // the model would be disposed here and again after the loop.
        if (digit == _maxDigitSoundWrapper) _maxDigitSoundWrapper.reset();
        ReleasePart(digit);
    }
    ReleasePart(_maxDigitSoundWrapper);
    _numberAndObjectDescriptionSoundWrapper.Dispose();
}

}  // namespace Morwick
