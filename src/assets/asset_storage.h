#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_platform.h"
#include "assets/asset_wrapper.h"

/// The gateway through which single assets are loaded.
namespace Morwick::AssetStorage {

/// Joins the running load of this very reference, or starts one. Answers null, with a warning, for an absent one.
Task<std::shared_ptr<LoadShare>> LoadShareAsync(AssetReference reference);

/// Requests for one reference that overlap share one load, but each gets a share of its own. An absent reference
/// gives the empty wrapper at once; a failed load fails the task.
template <class T>
Task<AssetWrapper<T>> LoadWrapperAsync(AssetReference reference) {
    std::shared_ptr<LoadShare> share = co_await LoadShareAsync(reference);
    if (!share) co_return AssetWrapper<T>();
    co_return AssetWrapper<T>(std::move(share), reference.RuntimeKey());
}

/// Never joins another load.
template <class T>
Task<AssetWrapper<T>> LoadWrapperAsync(std::string key) {
    return LoadWrapperAsync<T>(AssetReference(std::move(key)));
}

/// The bytes that are still to be downloaded.
Task<std::int64_t> GetSizeAsync(const LabelReference& label);
Task<std::int64_t> GetSizeAsync(std::vector<AssetReference> references);
Task<std::int64_t> GetSizeAsync(const std::vector<ResourceLocation>& locations);
Task<std::int64_t> GetSizeAsync(const std::vector<LabelReference>& labels);
Task<bool> IsAssetsDownloaded(LabelReference label);

/// In the order of the keys (or labels), without repeats.
Task<std::vector<ResourceLocation>> GetResourceLocationsAsync(std::vector<std::string> keys);
Task<std::vector<ResourceLocation>> GetResourceLocationsAsync(const std::vector<AssetReference>& references);

}  // namespace Morwick::AssetStorage
