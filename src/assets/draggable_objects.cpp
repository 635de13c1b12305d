/*
 * Keeps a catalog of draggable objects, filled from one authored asset, and loads their pictures
 * and sounds on demand. A request goes from a `Wrap` function to the catalog's `Load`, which calls
 * the factory when no model is cached. The caller waits for the tasks and then reads the models
 * from the boxes. Disposing of a model also clears its cache entry, so that the next request loads
 * it anew.
 */
#include "assets/draggable_objects.h"

#include "assets/asset_annotations.h"
#include "assets/asset_loading.h"
#include "assets/catalog.h"
#include "platform/log.h"

namespace Morwick {
namespace {

using DraggableObjectsCollection::PATH;

struct DraggableCatalog : Catalog<DraggableObjectInitializationModel, DraggableObjectModel> {
    DraggableCatalog() : Catalog(PATH, DraggableObjectModelFactory::Create) {
        if (const auto asset = Content::Find<DraggableObjectCollectionInitialization>(PATH)) {
            // Ids are compared exactly: "Cat" and "cat" are two entries, while a second "cat" is
            // dropped.
            for (const auto& entry : asset->DraggableObjects()) Add(entry.DraggableObjectId(), entry);
        } else {
            Log::Warning("Resouce with {} doesn't exist!", PATH);
        }
    }
};

}  // namespace

void DraggableObjectInitializationModel::Describe(Type<DraggableObjectInitializationModel>& type) {
    type.Field("_draggableObjectId", &DraggableObjectInitializationModel::_draggableObjectId)
        .Field("_sound", &DraggableObjectInitializationModel::_sound)
        .Field("_picture", &DraggableObjectInitializationModel::_picture);
}

void DraggableObjectCollectionInitialization::Describe(Type<DraggableObjectCollectionInitialization>& type) {
    type.Field("_draggableObjects", &DraggableObjectCollectionInitialization::_draggableObjects);
}

void Draggable::DraggableItem::Describe(Type<DraggableItem>& type) {
    type.Field("_draggableObjectsId", &DraggableItem::_id);
    // The annotation finds its field by name, so this string has to match the one given to
    // `Field`.
    Annotations::Add(type, "_draggableObjectsId", DraggableObjectAttribute());
}

DraggableObjectModel::DraggableObjectModel(std::string name, AssetWrapper<Sprite> picture,
                                           AssetWrapper<AudioClip> sound)
    : _name(std::move(name)),
      _loadedPictureAssetWrapper(std::move(picture)),
      _loadedSoundAssetWrapper(std::move(sound)) {}

void DraggableObjectModel::Dispose() {
    _loadedPictureAssetWrapper.Dispose();
    _loadedSoundAssetWrapper.Dispose();
    DraggableObjectsCollection::Remove(*this);  // Last, because the cache may be this model's only owner.
}

// The entry is taken by value, because the coroutine still reads its id after the wait.
Task<std::shared_ptr<DraggableObjectModel>> DraggableObjectModelFactory::Create(
    DraggableObjectInitializationModel entry) {
    std::vector<Task<>> tasks;
    const auto picture = AssetLoadingExtension::ToAssetRef<Sprite>(entry.PictureAsset(), tasks);
    const auto sound = AssetLoadingExtension::ToAssetRef<AudioClip>(entry.SoundAsset(), tasks);
    co_await WhenAll(tasks);
    // With both missing, the message names the picture, as that is tested first.
    if (!picture || !sound) {
        throw ContentError(fmt::format("The draggable object '{}' has no {}", entry.DraggableObjectId(),
                                       picture ? "sound" : "picture"));
    }
    co_return std::make_shared<DraggableObjectModel>(entry.DraggableObjectId(), picture->Value(), sound->Value());
}

namespace DraggableObjectsCollection {

// The reference points into the catalog's table, from which no entry is ever erased, so it stays
// good while the catalog lives.
const DraggableObjectInitializationModel& GetDraggableObjectInitializationModel(const std::string& id) {
    return PerRun<DraggableCatalog>().At(id);
}

// An unknown id doesn't throw here, unlike in the lookup above: `Load` tests for it before it
// calls `At`.
Box WrapDraggableObjectAssetToLoad(std::vector<Task<>>& tasks, const std::string& id) {
    return AssetLoadingExtension::ToBox(PerRun<DraggableCatalog>().Load(id), tasks);
}

std::vector<Box> WrapDraggableItemsToLoad(const std::vector<std::string>& ids, std::vector<Task<>>& tasks) {
    std::vector<Box> boxes;
    boxes.reserve(ids.size());
    // Unknown and repeated ids get a box too, so box i always belongs to `ids[i]`.
    for (const std::string& id : ids) boxes.push_back(WrapDraggableObjectAssetToLoad(tasks, id));
    return boxes;
}

std::vector<Box> WrapDraggableItemsToLoad(const std::vector<Draggable::DraggableItem>& items,
                                          std::vector<Task<>>& tasks) {
    std::vector<Box> boxes;
    boxes.reserve(items.size());
    for (const auto& item : items) boxes.push_back(WrapDraggableObjectAssetToLoad(tasks, item.DraggableObjectsId()));
    return boxes;
}

// Drops only the cache's share of the model; others who hold it keep the object.
void Remove(const DraggableObjectModel& model) { PerRun<DraggableCatalog>().Forget(model.Name()); }

}  // namespace DraggableObjectsCollection

}  // namespace Morwick
