#pragma once

#include "foundation/letters.h"
#include "games/framework/container_models.h"

// A matching game is one template: a tree of building blocks that make each round's slots and items.

namespace Morwick::Matching {

/// A building block.
struct IMechanicAsset {
    virtual ~IMechanicAsset() = default;

    virtual void Instantiate() = 0;
    /// Destroys what it has made. A block that runs rounds by itself clears up between them instead.
    virtual void DestroyObjects() {}

    Event<> Instantiated;
};

struct ICountProvider {
    virtual ~ICountProvider() = default;
    /// The number of finished drops that solves the round.
    virtual int Count() const = 0;
};

/// A template with a `T` on its root, and where its copies go.
template <class T>
class MechanicAsset {
public:
    static void Describe(Type<MechanicAsset>& type) {
        type.Field("_template", &MechanicAsset::_template).Field("_parent", &MechanicAsset::_parent);
    }

    const Asset<Template>& GetTemplate() const { return _template; }
    T& Create() const { return Instantiate<T>(_template, _parent); }

private:
    Asset<Template> _template;
    Handle<SceneObject> _parent;
};

/// An item has finished its flight into a slot.
struct ItemDropSignal : Signal<> {};

/// The definition of a matching game.
class MechanicData : public BaseGameData {
public:
    static void Describe(Type<MechanicData>& type);

    const ContainerAssetsModel* AssetsModel() const override { return &_gameModelAsset; }

private:
    ContainerAssetsModel _gameModelAsset;
};

/// The definition of a game of finding one capital's small letter.
class LowerLetterData final : public MechanicData {
public:
    static void Describe(Type<LowerLetterData>& type);

    char32_t CorrectLetter() const { return _correctLetter; }

private:
    char32_t _correctLetter = 'A';
};

/// The root of a matching game's template.
class MechanicContainer final : public GameAssetContainer {
public:
    static void Describe(Type<MechanicContainer>& type);

    IMechanicAsset& GetMechanicAsset() const { return *_mechanicAsset; }

private:
    Handle<IMechanicAsset> _mechanicAsset;
};

/// Fetches the launched game's template when the scene starts.
class AssetLoader final : public Component {
public:
    Event<const MechanicContainer&> AssetLoaded;

private:
    void OnStart() override { Load(); }

    Task<> Load() const;
};

namespace MechanicLoading {

/// Copies the loaded template into the scene, and has it build the first round.
class ItemsInstantiater final : public Component {
public:
    static void Describe(Type<ItemsInstantiater>& type);

private:
    void OnEnabled() override;

    Handle<AssetLoader> _assetLoader;
};

}  // namespace MechanicLoading

/// Counts the finished drops, and declares the round solved.
class GameState final : public Component {
public:
    static void Describe(Type<GameState>& type);

private:
    void OnEnabled() override { ListenWhileEnabled<ItemDropSignal>(&GameState::CountDrop); }

    void CountDrop();

    Handle<ICountProvider> _assetsCountProvider;
    int _dropCounts = 0;
};

/// Shuffles the items of each new round, which are made in the order of their slots.
class MatchingItemsPlacer final : public Component {
public:
    static void Describe(Type<MatchingItemsPlacer>& type);

private:
    void OnCreated() override { _mechanicAsset->Instantiated.Add(*this, &MatchingItemsPlacer::Shuffle); }
    void OnDisabled() override;

    void Shuffle() const;

    Handle<SceneObject> _itemsParent;
    Handle<IMechanicAsset> _mechanicAsset;
};

}  // namespace Morwick::Matching
