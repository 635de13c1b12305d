#pragma once

#include <memory>
#include <string>

#include "assets/asset_reference.h"
#include "runtime/scene/content.h"

namespace Morwick {

/// One reference of a load. It is given back by `Release`, or else at its end.
class LoadShare {
public:
    /// Takes over a reference that has been counted already.
    explicit LoadShare(AssetHandle handle) : _handle(std::move(handle)) {}
    LoadShare(const LoadShare&) = delete;
    LoadShare& operator=(const LoadShare&) = delete;
    ~LoadShare() { Release(); }

    /// Invalid once released.
    const AssetHandle& Load() const { return _handle; }
    void Release() { std::exchange(_handle, {}).Release(); }

private:
    AssetHandle _handle;
};

/// A loaded asset and its share of the load. Copies have one share between them, which the first `Dispose` gives
/// back, or else the end of the last copy. A default-constructed wrapper is empty.
template <class T>
class AssetWrapper {
public:
    AssetWrapper() = default;
    /// Throws `ContentError` when the load's result is no `T`.
    AssetWrapper(std::shared_ptr<LoadShare> share, std::string id)
        : _result(AssetAs<T>(share->Load().Result())), _id(std::move(id)), _share(std::move(share)) {
        if (!_result) Content::ThrowWrongType(_id, typeid(T));
    }

    const Asset<T>& Result() const { return _result; }
    /// The key it was loaded by.
    const std::string& ID() const { return _id; }
    AssetHandle Load() const { return _share ? _share->Load() : AssetHandle(); }
    bool Equals(const AssetReference& reference) const { return _share && reference.RuntimeKey() == _id; }

    /// Empties this copy's result. Harmless twice, and on an empty wrapper.
    void Dispose() {
        _result = nullptr;
        if (_share) _share->Release();
    }

private:
    Asset<T> _result;
    std::string _id;
    std::shared_ptr<LoadShare> _share;
};

}  // namespace Morwick
