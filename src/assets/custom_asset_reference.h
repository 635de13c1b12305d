#pragma once

#include <memory>
#include <string>

#include "assets/asset_reference.h"
#include "foundation/lifetime.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// The outcome of a scene load.
struct LoadedScene {
    std::string key;
};

struct ISceneAsset {
    virtual ~ISceneAsset() = default;
    /// Puts the scene in place of the present one.
    virtual Task<LoadedScene> LoadSceneAsync() = 0;
};

struct IAsset {
    virtual ~IAsset() = default;
    virtual Task<Asset<Resource>> LoadResourceAsync(Lifetime lifetime) = 0;
    virtual void Dispose() = 0;

    /// The asset stays loaded until `lifetime` ends. Fails with `CastError` when it is no `T`.
    template <class T>
    Task<Asset<T>> LoadAssetAsync(Lifetime lifetime = {}) {
        const Asset<T> asset = AssetAs<T>(co_await LoadResourceAsync(std::move(lifetime)));
        if (!asset) throw CastError("The asset is not of the type " + NameOfType(typeid(T)));
        co_return asset;
    }
};

struct IAssetLoadingCompletedNotifier {
    virtual ~IAssetLoadingCompletedNotifier() = default;

    /// After each scene load, and after each asset load that was not served from the cache.
    Event<> OnAssetLoaded;
};

struct IAssetUnloadedNotifier {
    virtual ~IAssetUnloadedNotifier() = default;

    /// The first time that the scene is replaced or the asset released, and never again.
    Event<> OnAssetUnloaded;
};

/// A reference that loads its scene or asset itself and tells when that is loaded and let go. Equal by key.
/// Its loads outlive their caller's scene, but not the reference.
class CustomAssetReference final : public Tracked,
                                   public ISceneAsset,
                                   public IAsset,
                                   public IAssetLoadingCompletedNotifier,
                                   public IAssetUnloadedNotifier,
                                   public IKeyEvaluator {
public:
    /// Throws `ArgumentError` when the key is not valid.
    explicit CustomAssetReference(AssetReference original);

    /// Every call loads the scene anew. Completes in the frame after the scene was put in place.
    Task<LoadedScene> LoadSceneAsync() override;
    Task<Asset<Resource>> LoadResourceAsync(Lifetime outerLifetime) override;
    /// Releases the asset's load, unless `OnAssetUnloaded` has been raised.
    void Dispose() override;

    const std::string& RuntimeKey() const override { return _original.RuntimeKey(); }
    bool RuntimeKeyIsValid() const override { return _original.RuntimeKeyIsValid(); }

    bool operator==(const CustomAssetReference& other) const { return Equals(other); }
    bool Equals(const IKeyEvaluator& other) const { return RuntimeKey() == other.RuntimeKey(); }
    bool WrapsSameReference(const CustomAssetReference& other) const { return _original == other._original; }

private:
    void OnLoadDestroyed();

    AssetReference _original;
    Asset<Resource> _loadedAsset;
    bool _isDisposed = false;
};

/// A reference to a template whose root carries a `TComponent`.
template <class TComponent>
class ObjectReference : public AssetReference {
public:
    using AssetReference::AssetReference;

    /// For authoring tools: any object may be assigned to such a reference, but no bare path.
    static bool ValidateAsset(const Tracked& /*object*/) { return true; }
    static bool ValidateAsset(std::string_view /*path*/) { return false; }
    /// Instances of the template are untouched.
    static void ReleaseInstance(const AssetHandle& load) { load.Release(); }
};

/// Something loaded that is shown for a while and then given back.
template <class T>
struct IAssetItem {
    virtual ~IAssetItem() = default;
    virtual void Dispose() = 0;
};

template <class T>
struct IAssetItemSetter {
    virtual ~IAssetItemSetter() = default;
    virtual void Set(std::shared_ptr<IAssetItem<T>> assetItem) = 0;
};

/// Shows one item at a time, and disposes of the one that it replaces.
template <class T>
class AssetItemSetter : public Component, public IAssetItemSetter<T> {
public:
    void Set(std::shared_ptr<IAssetItem<T>> assetItem) override {
        RemoveCurrentItem();
        _currentItem = std::move(assetItem);
        SetItem();
    }

protected:
    virtual void RemoveCurrentItem() {
        if (_currentItem) _currentItem->Dispose();
    }
    virtual void SetItem() = 0;

    std::shared_ptr<IAssetItem<T>> _currentItem;
};

/// Tells when the assets that are tied to it should be released.
struct IAssetReleaser {
    virtual ~IAssetReleaser() = default;

    Event<> OnReleasing;
};

enum class ReleaserType { None, Scene };

/// Makes no kind of releaser: lifetimes release the app's assets.
namespace AssetReleaserFactory {}

}  // namespace Morwick

template <>
struct std::hash<Morwick::CustomAssetReference> {
    std::size_t operator()(const Morwick::CustomAssetReference& reference) const {
        return std::hash<std::string>()(reference.RuntimeKey());
    }
};
