#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_handle.h"

namespace Morwick {

/// Where one asset is stored.
struct ResourceLocation {
    std::string key;
    std::string path;

    bool operator==(const ResourceLocation&) const = default;
};

/// How content gets onto the device. A key here is an asset's key or a label.
struct IContentDelivery {
    virtual ~IContentDelivery() = default;

    virtual Task<> Initialize() = 0;
    /// The ids of the catalogs that have a newer version.
    virtual Task<std::vector<std::string>> CheckForCatalogUpdates() = 0;
    virtual Task<> UpdateCatalogs(std::vector<std::string> catalogs) = 0;
    /// The bytes that are still to be downloaded.
    virtual Task<std::int64_t> GetDownloadSize(std::vector<std::string> keys) = 0;
    virtual Task<> DownloadDependencies(std::vector<std::string> keys) = 0;
};

/// Counted loads of the content's assets and scenes. They complete on a later frame, and don't wait for `Initialize`.
namespace AssetPlatform {

/// A missing or unreadable asset fails the load with `ContentError`.
AssetHandle LoadAsset(const std::string& key);

/// Puts a scene in place of the present one. The load has no result, and releases itself when that scene is replaced.
AssetHandle LoadScene(const std::string& key);

/// The asset with this key and those with this label.
std::vector<ResourceLocation> Locate(const std::string& keyOrLabel);

/// Unless another is set, the one for content that ships whole with the app: nothing to download, no updates.
IContentDelivery& Delivery();
void SetDelivery(std::unique_ptr<IContentDelivery> delivery);

}  // namespace AssetPlatform

}  // namespace Morwick
