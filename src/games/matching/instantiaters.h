#pragma once

#include "games/matching/values.h"
#include "runtime/core/random.h"

// The blocks that make one set of slots or items, and the two that put blocks together.

namespace Morwick::Matching {

/// Several blocks as one.
class MatchingAsset final : public Component, public IMechanicAsset {
public:
    static void Describe(Type<MatchingAsset>& type) { type.Field("_assets", &MatchingAsset::_assets); }

    void Instantiate() override;
    void DestroyObjects() override;

private:
    std::vector<Handle<IMechanicAsset>> _assets;
};

/// Plays one block as each round, and ends the game after the last.
class MatchingAssetContainer final : public Component, public IMechanicAsset {
public:
    static void Describe(Type<MatchingAssetContainer>& type) {
        type.Field("_assets", &MatchingAssetContainer::_assets);
    }

    void Instantiate() override;
    void DestroyObjects() override;

private:
    void OnEnabled() override;

    std::vector<Handle<IMechanicAsset>> _assets;
    std::size_t _roundsBuilt = 0;
};

/// A block that remembers what it made.
class Instantiater : public Component, public IMechanicAsset {
public:
    void DestroyObjects() override;

protected:
    template <class T>
    T& Create(const MechanicAsset<T>& asset) {
        T& made = asset.Create();
        _created.emplace_back(made.Object());
        return made;
    }

private:
    std::vector<Handle<SceneObject>> _created;
};

/// Makes `_count` items of each template, numbered from `_startId`.
class ItemsInstantiater : public Instantiater, public ICountProvider, public ItemPlaces {
public:
    static void Describe(Type<ItemsInstantiater>& type);

    int Count() const override { return _count * static_cast<int>(_matchingAssets.size()); }
    void Instantiate() override;

protected:
    virtual void Arrange(std::vector<MechanicAsset<MatchingItem>>& /*templates*/) const {}

private:
    std::vector<MechanicAsset<MatchingItem>> _matchingAssets;
    int _count = 1;
    int _startId = 0;
    Handle<IValueProvider<Texts>> _valueProvider;
};

/// The same with the templates in random order.
class RandomItemsInstantiater final : public ItemsInstantiater {
    void Arrange(std::vector<MechanicAsset<MatchingItem>>& templates) const override { Random::Shuffle(templates); }
};

/// Makes `_count` slots of each template. Their number, from 0, is both their id and their value.
class SlotsInstantiater : public Instantiater, public ICountProvider {
public:
    static void Describe(Type<SlotsInstantiater>& type);

    int Count() const override { return _count * static_cast<int>(_slotAssets.size()); }
    void Instantiate() override;

protected:
    virtual void Arrange(std::vector<MechanicAsset<ItemSlot>>& /*templates*/) const {}

private:
    std::vector<MechanicAsset<ItemSlot>> _slotAssets;
    int _count = 1;
};

/// The same with the templates in random order.
class RandomSlotsInstantiater final : public SlotsInstantiater {
    void Arrange(std::vector<MechanicAsset<ItemSlot>>& templates) const override { Random::Shuffle(templates); }
};

/// Makes one slot, which shows the provider's first value. It doesn't raise `Instantiated`.
class LetterInstantiater final : public Instantiater {
public:
    static void Describe(Type<LetterInstantiater>& type);

    void Instantiate() override;

private:
    MechanicAsset<ItemSlot> _letterAsset;
    std::string _id;
    Handle<IValueProvider<Texts>> _valueProvider;
    int _count = 1;
};

namespace MatchingObjects {

/// An item and the picture that it carries.
struct ObjectAssetData {
    static void Describe(Type<ObjectAssetData>& type);

    MechanicAsset<ObjectMatchingItem> matchingAsset;
    Asset<Template> objectAsset;
};

/// Makes pictured items that all belong in the slot `_slotId`.
class ItemsInstantiater final : public Instantiater, public ICountProvider, public ItemPlaces {
public:
    static void Describe(Type<ItemsInstantiater>& type);

    int Count() const override { return _count * static_cast<int>(_matchingAssets.size()); }
    void Instantiate() override;

private:
    std::vector<ObjectAssetData> _matchingAssets;
    int _count = 1;
    std::string _slotId;
    Handle<IValueProvider<Texts>> _valueProvider;
};

}  // namespace MatchingObjects

}  // namespace Morwick::Matching
