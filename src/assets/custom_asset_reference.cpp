/*
 * Loads a scene or an asset by its key and raises events when it is loaded and when it goes. Both
 * kinds of load report their end to `OnLoadDestroyed`, and `Dispose` calls it too. They share
 * `_isDisposed`, which lets only the first of these calls raise `OnAssetUnloaded`.
 */
#include "assets/custom_asset_reference.h"

#include "assets/asset_platform.h"

namespace Morwick {

CustomAssetReference::CustomAssetReference(AssetReference original) : _original(std::move(original)) {
    if (!_original.RuntimeKeyIsValid()) throw ArgumentError("Asset reference is not valid!");
}

Task<LoadedScene> CustomAssetReference::LoadSceneAsync() {
    const AssetHandle load = AssetPlatform::LoadScene(RuntimeKey());
    load.Destroyed().Add(*this, &CustomAssetReference::OnLoadDestroyed);
    co_await load.GetTask();
    co_await NextFrame();
    OnAssetLoaded.Raise();
    co_return LoadedScene{RuntimeKey()};
}

Task<Asset<Resource>> CustomAssetReference::LoadResourceAsync(Lifetime outerLifetime) {
    if (_loadedAsset) co_return _loadedAsset;
    const AssetHandle load = _original.LoadAsset();
    // The lifetime may outlast this reference, so it holds a handle that is tested first.
    outerLifetime.Add([self = Handle(*this)] {
        if (self) self->Dispose();
    });
    load.Destroyed().Add(*this, &CustomAssetReference::OnLoadDestroyed);
    const Asset<Resource> asset = co_await load.GetTask();
    _loadedAsset = asset;
    OnAssetLoaded.Raise();
    co_return asset;
}

void CustomAssetReference::Dispose() {
    if (_isDisposed) return;
    _loadedAsset = nullptr;
    if (!_original.IsLoadValid()) return Log::Message("Original asset reference is not valid!");
    _original.ReleaseAsset();
    OnLoadDestroyed();
}

void CustomAssetReference::OnLoadDestroyed() {
    // The flag is set before the event is raised, so a listener that calls `Dispose` returns at
    // once.
    if (!std::exchange(_isDisposed, true)) OnAssetUnloaded.Raise();
}

}  // namespace Morwick
