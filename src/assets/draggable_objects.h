#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_wrapper.h"
#include "foundation/values.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/graphics/sprite.h"

namespace Morwick {

/// One thing that a child can drag: its id, its picture and the clip that names it. Both references are required.
class DraggableObjectInitializationModel {
public:
    static void Describe(Type<DraggableObjectInitializationModel>& type);

    const std::string& DraggableObjectId() const { return _draggableObjectId; }
    const AssetReference& SoundAsset() const { return _sound; }
    const AssetReference& PictureAsset() const { return _picture; }

    bool operator==(const DraggableObjectInitializationModel& other) const {
        return _draggableObjectId == other._draggableObjectId;
    }

private:
    std::string _draggableObjectId;
    AssetReference _sound;
    AssetReference _picture;
};

/// The asset "Draggable Objects".
class DraggableObjectCollectionInitialization final : public Resource {
public:
    static void Describe(Type<DraggableObjectCollectionInitialization>& type);

    const std::vector<DraggableObjectInitializationModel>& DraggableObjects() const { return _draggableObjects; }

private:
    std::vector<DraggableObjectInitializationModel> _draggableObjects;
};

namespace Draggable {

/// How a puzzle's content names a draggable object.
class DraggableItem {
public:
    static void Describe(Type<DraggableItem>& type);

    DraggableItem() = default;
    explicit DraggableItem(std::string id) : _id(std::move(id)) {}

    const std::string& DraggableObjectsId() const { return _id; }

private:
    std::string _id;
};

}  // namespace Draggable

/// A loaded draggable object, shared by all who got it from the catalog.
class DraggableObjectModel {
public:
    DraggableObjectModel(std::string name, AssetWrapper<Sprite> picture, AssetWrapper<AudioClip> sound);

    /// Its id in the catalog.
    const std::string& Name() const { return _name; }
    /// These two are empty once the model is disposed of.
    const Asset<Sprite>& Picture() const { return _loadedPictureAssetWrapper.Result(); }
    const Asset<AudioClip>& Sound() const { return _loadedSoundAssetWrapper.Result(); }

    /// Releases both assets, and empties the catalog's cache for this id.
    void Dispose();

private:
    std::string _name;
    AssetWrapper<Sprite> _loadedPictureAssetWrapper;
    AssetWrapper<AudioClip> _loadedSoundAssetWrapper;
};

namespace DraggableObjectModelFactory {
/// Loads both assets, and leaves the catalog's cache alone. Fails with `ContentError` for an entry that lacks one.
Task<std::shared_ptr<DraggableObjectModel>> Create(DraggableObjectInitializationModel entry);
}  // namespace DraggableObjectModelFactory

/// Stands for a draggable object's spoken description, of which nothing is kept.
struct DraggableLoadedSoundDescriptionModel {};

/// The draggable objects by their case-sensitive ids. Without its asset the catalog warns and is empty.
namespace DraggableObjectsCollection {

inline constexpr const char* PATH = "Draggable Objects";

/// Holds null once its task is done when the catalog lacks the id.
using Box = Ref<std::shared_ptr<DraggableObjectModel>>;

/// Throws `KeyNotFoundError`.
const DraggableObjectInitializationModel& GetDraggableObjectInitializationModel(const std::string& id);

/// These start the loads and append their tasks. An entry without a picture or a sound fails its task.
Box WrapDraggableObjectAssetToLoad(std::vector<Task<>>& tasks, const std::string& id);
std::vector<Box> WrapDraggableItemsToLoad(const std::vector<std::string>& ids, std::vector<Task<>>& tasks);
std::vector<Box> WrapDraggableItemsToLoad(const std::vector<Draggable::DraggableItem>& items,
                                          std::vector<Task<>>& tasks);

/// Empties the cache for the model's id, whichever model it holds.
void Remove(const DraggableObjectModel& model);

}  // namespace DraggableObjectsCollection

}  // namespace Morwick

template <>
struct std::hash<Morwick::DraggableObjectInitializationModel> {
    std::size_t operator()(const Morwick::DraggableObjectInitializationModel& entry) const {
        return std::hash<std::string>()(entry.DraggableObjectId());
    }
};
