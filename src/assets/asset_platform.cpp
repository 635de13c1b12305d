/*
 * Turns content and scene loads into counted handles, and answers where assets are stored. The
 * delivery and the handle of the active scene are kept in a State per run. A scene's handle is
 * stored there when its load succeeds, and released when Scenes signals an unload.
 */
#include "assets/asset_platform.h"

#include <algorithm>

#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"

namespace Morwick::AssetPlatform {
namespace {

class ShippedContent final : public IContentDelivery {
public:
    Task<> Initialize() override { return {}; }
    Task<std::vector<std::string>> CheckForCatalogUpdates() override { return {}; }
    Task<> UpdateCatalogs(std::vector<std::string> /*catalogs*/) override { return {}; }
    Task<std::int64_t> GetDownloadSize(std::vector<std::string> /*keys*/) override { return {}; }
    Task<> DownloadDependencies(std::vector<std::string> /*keys*/) override { return {}; }
};

struct State : Tracked {
    State() {
        // Emptied as it is released, so a second signal finds an invalid handle, to which Release
        // does nothing.
        SignalOf<Scenes::UnloadedSignal>().Add(*this, [this] { std::exchange(activeScene, {}).Release(); });
    }

    std::unique_ptr<IContentDelivery> delivery = std::make_unique<ShippedContent>();
    AssetHandle activeScene;
};

Task<Asset<Resource>> ReplaceScene(std::string key) {
    co_await Scenes::LoadAsync(std::move(key));
    co_return nullptr;
}

}  // namespace

AssetHandle LoadAsset(const std::string& key) { return AssetHandle(Content::LoadResourceAsync(key)); }

AssetHandle LoadScene(const std::string& key) {
    const AssetHandle load(ReplaceScene(key));
    load.WhenCompleted([load] {
        // Adds no reference: the state takes over the one the load began with. A load released
        // before it ended has the status Failed and isn't kept.
        if (load.Status() == LoadStatus::Succeeded) PerRun<State>().activeScene = load;
    });
    return load;
}

std::vector<ResourceLocation> Locate(const std::string& keyOrLabel) {
    std::vector<ResourceLocation> locations;
    for (const ContentEntry* entry : Content::Entries()) {
        if (entry->key == keyOrLabel || std::ranges::count(entry->labels, keyOrLabel) > 0) {
            locations.push_back({entry->key, entry->path});
        }
    }
    return locations;
}

IContentDelivery& Delivery() { return *PerRun<State>().delivery; }

// Destroys the former delivery, so references got from Delivery end here. Null must not be given,
// as Delivery dereferences it.
void SetDelivery(std::unique_ptr<IContentDelivery> delivery) { PerRun<State>().delivery = std::move(delivery); }

}  // namespace Morwick::AssetPlatform
