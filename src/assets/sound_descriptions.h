#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/asset_wrapper.h"
#include "foundation/values.h"
#include "runtime/audio/audio_clip.h"

namespace Morwick {

/// What a group of spoken clips is about. Only for the author's eye.
enum class DescriptionType { Text, Letter, Digit, Game, PuzzleIsFor, PuzzleShapes, MathSigns };

/// A text key and the clip that speaks it.
class DescriptionSoundKeyValuePair {
public:
    static void Describe(Type<DescriptionSoundKeyValuePair>& type);

    const std::string& Description() const { return _description; }
    const AssetReference& Sound() const { return _sound; }

    /// By description, ignoring the case of letters. The catalog itself doesn't ignore it.
    bool operator==(const DescriptionSoundKeyValuePair& other) const;

private:
    std::string _description;
    AssetReference _sound;
};

/// One group of the catalog's entries.
class DescriptionSoundByTypeCollectionWrapper {
public:
    static void Describe(Type<DescriptionSoundByTypeCollectionWrapper>& type);

    const std::vector<DescriptionSoundKeyValuePair>& ListOfDescriptionSoundPairs() const { return _pairs; }

private:
    std::vector<DescriptionSoundKeyValuePair> _pairs;
    DescriptionType _descriptionType = DescriptionType::Text;
};

/// The asset "Sound description".
class DescriptionSoundCollectionInitialization final : public Resource {
public:
    static void Describe(Type<DescriptionSoundCollectionInitialization>& type);

    /// The entries of all groups, in order.
    std::vector<DescriptionSoundKeyValuePair> ListOfDescriptionSoundPairs() const;

private:
    std::vector<DescriptionSoundByTypeCollectionWrapper> _groups;
};

/// A loaded spoken clip, shared by all who got it from the catalog.
class SoundDescriptionLoadedModel {
public:
    SoundDescriptionLoadedModel(std::string description, AssetWrapper<AudioClip> sound)
        : _description(std::move(description)), _loadedSoundAssetWrapper(std::move(sound)) {}

    const std::string& Description() const { return _description; }
    /// Empty once the model is disposed of.
    const Asset<AudioClip>& Sound() const { return _loadedSoundAssetWrapper.Result(); }

    /// Releases the clip, and empties the catalog's cache for this description.
    void Dispose();

private:
    std::string _description;
    AssetWrapper<AudioClip> _loadedSoundAssetWrapper;
};

namespace SoundDescriptionLoadedModelFactory {
/// Loads the clip, and leaves the catalog's cache alone.
Task<std::shared_ptr<SoundDescriptionLoadedModel>> CreateAsync(std::string description, AssetReference soundAsset);
}  // namespace SoundDescriptionLoadedModelFactory

/// The spoken clips by their case-sensitive descriptions. Without its asset the catalog is empty.
namespace SoundDescriptionCollection {

inline constexpr const char* PATH = "Sound description";

/// Holds null once its task is done when the catalog lacks the description.
using Box = Ref<std::shared_ptr<SoundDescriptionLoadedModel>>;

/// Throws `KeyNotFoundError`.
AssetReference GetAssetReference(const std::string& description);

/// The cached model, at once, or a newly loaded one. Null when the catalog lacks the description.
Task<std::shared_ptr<SoundDescriptionLoadedModel>> GetSoundByDescriptionAsync(std::string description);

/// Starts the load and appends its task. None, and no task, for an empty description.
std::optional<Box> WrapSoundAssetToLoad(const std::string& description, std::vector<Task<>>& tasks);
/// One box for each description that is not empty.
std::vector<Box> WrapSoundAssetToLoad(std::vector<Task<>>& tasks, const std::vector<std::string>& descriptions);
/// Boxes for "1" up to and including `lastNumber`; none when that is no integer.
std::vector<Box> PrepareSequenceOfDigitSounds(std::vector<Task<>>& tasks, std::string_view lastNumber);

/// Empties the cache for the model's description, whichever model it holds.
void Remove(const SoundDescriptionLoadedModel& model);

}  // namespace SoundDescriptionCollection

/// A picture and the clip that names it.
class PictureSoundKeyValuePair {
public:
    static void Describe(Type<PictureSoundKeyValuePair>& type);

    const AssetReference& PictureAsset() const { return _pictureAsset; }
    const AssetReference& Sound() const { return _sound; }

    bool operator==(const PictureSoundKeyValuePair& other) const { return _pictureAsset == other._pictureAsset; }

private:
    AssetReference _pictureAsset;
    AssetReference _sound;
};

/// A list of pictures with their clips.
class PictureSoundCollectionInitialization final : public Resource {
public:
    static void Describe(Type<PictureSoundCollectionInitialization>& type);

    const std::vector<PictureSoundKeyValuePair>& ListOfDescriptionSoundPairs() const { return _pairs; }

private:
    std::vector<PictureSoundKeyValuePair> _pairs;
};

}  // namespace Morwick
