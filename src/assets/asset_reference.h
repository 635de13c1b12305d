#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/asset_handle.h"
#include "runtime/core/reflection.h"

namespace Morwick {

/// Whatever yields a key to load by.
struct IKeyEvaluator {
    virtual ~IKeyEvaluator() = default;
    virtual const std::string& RuntimeKey() const = 0;
    /// Whether it names an asset at all. A key that the content lacks is valid, and fails when it is loaded.
    virtual bool RuntimeKeyIsValid() const = 0;
};

/// Names an asset without loading it; content writes it as the plain key.
///
/// References have identity: a copy is the same reference, and two that were made from one key are not equal.
class AssetReference : public IKeyEvaluator {
public:
    /// An absent reference, whose key is empty.
    AssetReference() = default;
    explicit AssetReference(std::string key);

    bool IsAbsent() const { return !_state; }
    const std::string& RuntimeKey() const override;
    bool RuntimeKeyIsValid() const override { return !RuntimeKey().empty(); }

    /// Starts a load that this reference remembers, in place of any earlier one.
    AssetHandle LoadAsset() const;
    /// Whether the remembered load is still held.
    bool IsLoadValid() const;
    /// Releases the remembered load and forgets it.
    void ReleaseAsset() const;

    bool operator==(const AssetReference& other) const { return _state == other._state; }

    /// The keys of all references read so far in this run that the content lacks, sorted. A check of the whole
    /// content loads every scene, template and configuration asset and expects none.
    static std::vector<std::string> FindUnknownKeys();

private:
    struct State {
        std::string key;
        AssetHandle load;
    };

    std::shared_ptr<State> _state;
};

namespace Detail {
AssetReference ReadAssetReference(const Data& data);
}

template <std::derived_from<AssetReference> T>
struct Codec<T> {
    static void Read(const Data& data, AssetReference& reference, const ReadContext& /*context*/) {
        reference = Detail::ReadAssetReference(data);
    }
    static Data Write(const AssetReference& reference) {
        return reference.IsAbsent() ? Data() : Data(reference.RuntimeKey());
    }
};

/// Names a group of assets: all whose manifest row carries the label. Content writes it as the plain label.
struct LabelReference {
    std::string label;
};

template <>
struct Codec<LabelReference> {
    static void Read(const Data& data, LabelReference& reference, const ReadContext& /*context*/) {
        reference.label = data.AsString();
    }
    static Data Write(const LabelReference& reference) { return reference.label; }
};

/// An asset's key as plain text.
class AssetReferenceID {
public:
    static void Describe(Type<AssetReferenceID>& type);

    const std::string& ID() const { return _id; }
    const std::string& Value() const { return _id; }

private:
    std::string _id;
};

/// An asset's own identifier as plain text.
class AssetGuid {
public:
    static void Describe(Type<AssetGuid>& type);

    const std::string& ID() const { return _id; }

private:
    std::string _id;
};

}  // namespace Morwick
