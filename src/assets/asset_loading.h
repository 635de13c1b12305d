#pragma once

#include <optional>
#include <vector>

#include "assets/asset_storage.h"
#include "foundation/values.h"

/// Batch loading: start every load into a box, await `WhenAll` of the tasks, then read the boxes. When the batch
/// fails, whatever did load is released with the boxes.
namespace Morwick::AssetLoadingExtension {

template <class T>
Task<> FillBox(Ref<T> box, Task<T> load) {
    box.SetValue(co_await load);
}

/// A box that is filled when `load` succeeds. The task that does so is appended to `tasks`.
template <class T>
Ref<T> ToBox(Task<T> load, std::vector<Task<>>& tasks) {
    const Ref<T> box;
    tasks.push_back(FillBox(box, std::move(load)));
    return box;
}

/// Starts the load at once. None, and no task, when the key is not valid.
template <class T>
std::optional<Ref<AssetWrapper<T>>> ToAssetRef(const AssetReference& reference, std::vector<Task<>>& tasks) {
    if (!reference.RuntimeKeyIsValid()) return std::nullopt;
    return ToBox(AssetStorage::LoadWrapperAsync<T>(reference), tasks);
}

template <class T>
std::vector<std::optional<Ref<AssetWrapper<T>>>> ToListOfAssetRef(const std::vector<AssetReference>& references,
                                                                  std::vector<Task<>>& tasks) {
    std::vector<std::optional<Ref<AssetWrapper<T>>>> boxes;
    boxes.reserve(references.size());
    for (const AssetReference& reference : references) boxes.push_back(ToAssetRef<T>(reference, tasks));
    return boxes;
}

}  // namespace Morwick::AssetLoadingExtension
