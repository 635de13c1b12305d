/*
 * Loads single assets and asks for their sizes and places. Requests for one reference that overlap
 * meet in RunningLoads, from which JoinOrStart gives each caller a counted reference to one load.
 * Size questions go through QuerySize to the delivery, and place questions to
 * AssetPlatform::Locate, both after waiting for a frame.
 */
#include "assets/asset_storage.h"

#include <algorithm>

#include "platform/log.h"

namespace Morwick::AssetStorage {
namespace {

/// Each entry owns its reference, so that no new reference can be mistaken for it.
struct RunningLoads {
    OrderedMap<AssetReference, AssetHandle> loads;
};

AssetHandle JoinOrStart(const AssetReference& reference) {
    auto& loads = PerRun<RunningLoads>().loads;
    // A load whose last reference is gone may still be listed while its handlers run, and Acquire
    // would throw on it.
    if (const AssetHandle* running = loads.Find(reference); running && running->IsValid()) {
        running->Acquire();
        return *running;
    }
    const AssetHandle load = loads[reference] = AssetPlatform::LoadAsset(reference.RuntimeKey());
    // Comes after the entry is stored: a load that has already ended calls this at once, and the
    // entry must be there to be erased. A later request then starts afresh.
    load.WhenCompleted([reference] { PerRun<RunningLoads>().loads.erase(reference); });
    return load;
}

template <class Item, class GetKey>
std::vector<std::string> KeysOf(const std::vector<Item>& items, GetKey getKey) {
    std::vector<std::string> keys;
    keys.reserve(items.size());
    for (const Item& item : items) keys.push_back(std::invoke(getKey, item));
    return keys;
}

Task<std::int64_t> QuerySize(std::vector<std::string> keys) {
    co_await NextFrame();
    co_return co_await AssetPlatform::Delivery().GetDownloadSize(std::move(keys));
}

}  // namespace

Task<std::shared_ptr<LoadShare>> LoadShareAsync(AssetReference reference) {
    if (reference.IsAbsent()) {
        Log::Warning("Asset Ref is not valid");
        co_return nullptr;
    }
    // Made before the wait, so when the load fails the share is destroyed as the exception leaves
    // the coroutine.
    auto share = std::make_shared<LoadShare>(JoinOrStart(reference));
    co_await share->Load().GetTask();
    co_return share;
}

Task<std::int64_t> GetSizeAsync(const LabelReference& label) { return QuerySize({label.label}); }

Task<std::int64_t> GetSizeAsync(std::vector<AssetReference> references) {
    std::int64_t sum = 0;
    for (const AssetReference& reference : references) {
        const auto query = QuerySize({reference.RuntimeKey()});
        // Each query waits for a frame of its own, so three references take at least three frames,
        // and one listed twice is counted twice.
        sum += co_await query;
    }
    co_return sum;
}

Task<std::int64_t> GetSizeAsync(const std::vector<ResourceLocation>& locations) {
    return QuerySize(KeysOf(locations, &ResourceLocation::key));
}

Task<std::int64_t> GetSizeAsync(const std::vector<LabelReference>& labels) {
    return QuerySize(KeysOf(labels, &LabelReference::label));
}

Task<bool> IsAssetsDownloaded(LabelReference label) { co_return co_await GetSizeAsync(label) == 0; }

Task<std::vector<ResourceLocation>> GetResourceLocationsAsync(std::vector<std::string> keys) {
    co_await NextFrame();
    std::vector<ResourceLocation> locations;
    for (const std::string& key : keys) {
        for (ResourceLocation& location : AssetPlatform::Locate(key)) {
            // When an asset is asked for by its key and then by its label, it stays where the key
            // put it.
            if (std::ranges::find(locations, location) == locations.end()) locations.push_back(std::move(location));
        }
    }
    co_return locations;
}

Task<std::vector<ResourceLocation>> GetResourceLocationsAsync(const std::vector<AssetReference>& references) {
    return GetResourceLocationsAsync(KeysOf(references, &AssetReference::RuntimeKey));
}

}  // namespace Morwick::AssetStorage
