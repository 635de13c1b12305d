/*
 * Keeps a key and its latest load in a State that the copies of a reference share, and notes which
 * keys were read. LoadAsset and ReleaseAsset can be const, as they change only that shared State.
 * Detail::ReadAssetReference collects the keys per run, and FindUnknownKeys compares them with the
 * content.
 */
#include "assets/asset_reference.h"

#include <set>

#include "assets/asset_platform.h"
#include "foundation/annotations.h"
#include "runtime/scene/content.h"

namespace Morwick {
namespace {

struct KeysRead {
    std::set<std::string> keys;
};

}  // namespace

AssetReference::AssetReference(std::string key) : _state(std::make_shared<State>(State{std::move(key)})) {}

const std::string& AssetReference::RuntimeKey() const {
    // Must outlive the call, since a reference to it is returned.
    static const std::string none;
    return _state ? _state->key : none;
}

AssetHandle AssetReference::LoadAsset() const {
    if (!_state) throw InvalidOperationError("An absent asset reference can't be loaded");
    return _state->load = AssetPlatform::LoadAsset(_state->key);
}

bool AssetReference::IsLoadValid() const { return _state && _state->load.IsValid(); }

void AssetReference::ReleaseAsset() const {
    if (_state) std::exchange(_state->load, {}).Release();
}

std::vector<std::string> AssetReference::FindUnknownKeys() {
    std::vector<std::string> unknown;
    for (const std::string& key : PerRun<KeysRead>().keys) {
        if (!Content::FindEntry(key)) unknown.push_back(key);
    }
    return unknown;
}

void AssetReferenceID::Describe(Type<AssetReferenceID>& type) {
    type.Field("_id", &AssetReferenceID::_id);
    Annotations::Add(type, "_id", UniqueIDAttribute{UniqueIDType::AssetReferenceGUID});
}

void AssetGuid::Describe(Type<AssetGuid>& type) {
    type.Field("_id", &AssetGuid::_id);
    Annotations::Add(type, "_id", UniqueIDAttribute{UniqueIDType::AssetGUID});
}

AssetReference Detail::ReadAssetReference(const Data& data) {
    if (data.IsNull()) return {};
    // Makes a new State at each reading, so two fields with one key are unequal, and AssetStorage
    // doesn't join their loads.
    AssetReference reference(data.AsString());
    if (reference.RuntimeKeyIsValid()) PerRun<KeysRead>().keys.insert(reference.RuntimeKey());
    return reference;
}

}  // namespace Morwick
