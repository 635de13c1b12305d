/*
 * Finds spoken clips by their description and loads them on demand. The catalog flattens the
 * authored groups into one table and hands a missing model's entry to `CreateModel`, which passes
 * its parts on to the asynchronous factory. The `Wrap` functions collect boxes and tasks for
 * callers that load many clips and wait once. Disposing of a model releases its clip and then
 * clears its cache entry.
 */
#include "assets/sound_descriptions.h"

#include <algorithm>

#include "assets/asset_loading.h"
#include "assets/catalog.h"
#include "foundation/letters.h"
#include "foundation/utility.h"

namespace Morwick {
namespace {

using SoundDescriptionCollection::PATH;

// NOLINTNEXTLINE(performance-unnecessary-value-param): the catalog's factories take their entry by value.
Task<std::shared_ptr<SoundDescriptionLoadedModel>> CreateModel(DescriptionSoundKeyValuePair entry) {
    return SoundDescriptionLoadedModelFactory::CreateAsync(entry.Description(), entry.Sound());
}

struct SoundCatalog : Catalog<DescriptionSoundKeyValuePair, SoundDescriptionLoadedModel> {
    SoundCatalog() : Catalog(PATH, CreateModel) {
        const auto asset = Content::Find<DescriptionSoundCollectionInitialization>(PATH);
        // With an empty table, `Load` gives null for every description and `At` throws.
        if (!asset) return;
        // Groups are added in their authored order, so when two groups share a description, the
        // earlier group's clip is used.
        for (const auto& entry : asset->ListOfDescriptionSoundPairs()) Add(entry.Description(), entry);
    }
};

}  // namespace

void DescriptionSoundKeyValuePair::Describe(Type<DescriptionSoundKeyValuePair>& type) {
    type.Field("_description", &DescriptionSoundKeyValuePair::_description)
        .Field("_sound", &DescriptionSoundKeyValuePair::_sound);
}

bool DescriptionSoundKeyValuePair::operator==(const DescriptionSoundKeyValuePair& other) const {
    // "Cat" equals "CAT" here, so a hash for this type would have to fold case as well, or equal
    // entries could get different hashes.
    return LetterCase::ToUpper(_description) == LetterCase::ToUpper(other._description);
}

void DescriptionSoundByTypeCollectionWrapper::Describe(Type<DescriptionSoundByTypeCollectionWrapper>& type) {
    type.Field("_listOfDescriptionSoundPairs", &DescriptionSoundByTypeCollectionWrapper::_pairs)
        .Field("_descriptionType", &DescriptionSoundByTypeCollectionWrapper::_descriptionType);
}

void DescriptionSoundCollectionInitialization::Describe(Type<DescriptionSoundCollectionInitialization>& type) {
    type.Field("_listOfDescriptionSoundPairsWrapper", &DescriptionSoundCollectionInitialization::_groups);
}

std::vector<DescriptionSoundKeyValuePair> DescriptionSoundCollectionInitialization::ListOfDescriptionSoundPairs()
    const {
    std::vector<DescriptionSoundKeyValuePair> entries;
    for (const auto& group : _groups) std::ranges::copy(group.ListOfDescriptionSoundPairs(), back_inserter(entries));
    return entries;
}

void SoundDescriptionLoadedModel::Dispose() {
    _loadedSoundAssetWrapper.Dispose();
    SoundDescriptionCollection::Remove(*this);  // Last, because the cache may be this model's only owner.
}

// Both arguments are taken by value, since the coroutine may outlive the caller's own strings and
// references while it waits for the clip.
Task<std::shared_ptr<SoundDescriptionLoadedModel>> SoundDescriptionLoadedModelFactory::CreateAsync(
    std::string description, AssetReference soundAsset) {
    auto sound = co_await AssetStorage::LoadWrapperAsync<AudioClip>(soundAsset);
    co_return std::make_shared<SoundDescriptionLoadedModel>(std::move(description), std::move(sound));
}

namespace SoundDescriptionCollection {

// Reads the table only: it starts no load and leaves the cache as it is.
AssetReference GetAssetReference(const std::string& description) {
    return PerRun<SoundCatalog>().At(description).Sound();
}

Task<std::shared_ptr<SoundDescriptionLoadedModel>> GetSoundByDescriptionAsync(std::string description) {
    return PerRun<SoundCatalog>().Load(std::move(description));
}

// The two kinds of absence differ: an empty description gives no box at all, an unknown one gives
// a box whose model is null.
std::optional<Box> WrapSoundAssetToLoad(const std::string& description, std::vector<Task<>>& tasks) {
    if (description.empty()) return std::nullopt;
    return AssetLoadingExtension::ToBox(GetSoundByDescriptionAsync(description), tasks);
}

// The result can be shorter than the input, so don't pair the two by index: "a", "" and "b" give
// two boxes, and the second belongs to "b".
std::vector<Box> WrapSoundAssetToLoad(std::vector<Task<>>& tasks, const std::vector<std::string>& descriptions) {
    std::vector<Box> boxes;
    for (const std::string& description : descriptions) {
        if (const auto box = WrapSoundAssetToLoad(description, tasks)) boxes.push_back(*box);
    }
    return boxes;
}

// "3" asks for "1", "2" and "3". Text that is no integer counts as 0 and gives no boxes, and
// neither does a negative number.
std::vector<Box> PrepareSequenceOfDigitSounds(std::vector<Task<>>& tasks, std::string_view lastNumber) {
    const int last = Utility::TryParseInt(lastNumber).value_or(0);
    std::vector<std::string> descriptions;
    // Without the `max`, a negative number would turn into a huge unsigned size and `reserve`
    // would throw.
    descriptions.reserve(std::max(last, 0));
    for (int i = 0; i < last; ++i) descriptions.push_back(std::to_string(i + 1));
    return WrapSoundAssetToLoad(tasks, descriptions);
}

void Remove(const SoundDescriptionLoadedModel& model) { PerRun<SoundCatalog>().Forget(model.Description()); }

}  // namespace SoundDescriptionCollection

void PictureSoundKeyValuePair::Describe(Type<PictureSoundKeyValuePair>& type) {
    type.Field("_pictureAsset", &PictureSoundKeyValuePair::_pictureAsset)
        .Field("_sound", &PictureSoundKeyValuePair::_sound);
}

void PictureSoundCollectionInitialization::Describe(Type<PictureSoundCollectionInitialization>& type) {
    // The field has the same name as the pairs of a description group, but its entries begin with
    // a picture, not a text.
    type.Field("_listOfDescriptionSoundPairs", &PictureSoundCollectionInitialization::_pairs);
}

}  // namespace Morwick
