#pragma once

#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "assets/sound_descriptions.h"

namespace Morwick {

/// A clip of the sound catalog; none for a key that the catalog lacks.
using SoundModelPtr = std::shared_ptr<SoundDescriptionLoadedModel>;

/// None for no model.
Asset<AudioClip> SoundOf(const SoundModelPtr& model);

/// Disposes a catalog's model, if there is one, and lets go of it.
template <class Model>
void ReleasePart(std::shared_ptr<Model>& model) {
    if (const auto released = std::exchange(model, nullptr)) released->Dispose();
}

/// One letter and its voice clip. Read it only after the load that fills its box.
class LetterModel {
public:
    LetterModel() = default;
    explicit LetterModel(const Ref<SoundModelPtr>& sound) : _soundDescriptionLoadedModel(sound) {}

    /// The key of its clip; empty when the catalog lacks it.
    std::string Letter() const;
    Asset<AudioClip> LetterSound() const { return SoundOf(_soundDescriptionLoadedModel.Value()); }
    void Dispose() const;

    /// Ignores case.
    bool operator==(const LetterModel& other) const;

private:
    Ref<SoundModelPtr> _soundDescriptionLoadedModel;
};

/// The words of a counted object's description, such as "three apples".
enum class DraggableObjectType { Number, ObjectName };

/// The spoken parts of one counted object.
class ObjectAndDigitsSoundsLoadedModel {
public:
    /// Without `maxDigitSound` the highest digit is the last. Throws `ArgumentError` for a description of one word,
    /// and when there is no digit.
    ObjectAndDigitsSoundsLoadedModel(const std::string& description, AssetWrapper<AudioClip> descriptionSound,
                                     std::vector<SoundModelPtr> digitSounds, SoundModelPtr maxDigitSound = nullptr);

    const std::vector<std::string>& CountAndSoundNameStrings() const { return _countAndSoundNameStrings; }
    const std::string& operator[](DraggableObjectType word) const;
    std::string& operator[](DraggableObjectType word);

    Asset<AudioClip> MaxDigitSound() const { return SoundOf(_maxDigitSoundWrapper); }
    Asset<AudioClip> NumberAndObjectDescriptionSound() const;
    /// A new queue, in counting order.
    std::queue<Asset<AudioClip>> DigitSounds() const;

    void Dispose();

private:
    std::vector<std::string> _countAndSoundNameStrings;
    AssetWrapper<AudioClip> _numberAndObjectDescriptionSoundWrapper;
    std::vector<SoundModelPtr> _digitWrapperSounds;
    SoundModelPtr _maxDigitSoundWrapper;
};

}  // namespace Morwick
