#pragma once

#include "assets/asset_reference.h"
#include "assets/asset_storage.h"
#include "games/framework/game_data.h"
#include "runtime/scene/template.h"

namespace Morwick {

/// The component at the root of a game's template. Each game derives its own, which carries the game's content.
class GameAssetContainer : public Component {};

/// The assets of a game whose content is one template.
class ContainerAssetsModel final : public BaseGameAssetsModel {
public:
    static void Describe(Type<ContainerAssetsModel>& type);

    const AssetReference& AssetContainer() const { return _assetContainer; }

private:
    AssetReference _assetContainer;
};

/// The loaded template of such a game.
class GameLoadedModel final : public BaseGameLoadedModel {
public:
    explicit GameLoadedModel(AssetWrapper<Template> loadedTemplate)
        : _loadedTemplateWrapper(std::move(loadedTemplate)) {}

    /// The container on the template's root, to read or to `Instantiate`; null when there is none.
    GameAssetContainer* GetLoadedAssetsObject() const;

    /// The same as the game's own class. Throws `CastError` when it is missing or of another class.
    template <class Container>
    Container& GetContainer() const {
        if (auto* container = dynamic_cast<Container*>(GetLoadedAssetsObject())) return *container;
        throw CastError("The game's template has no " + NameOfType(typeid(Container)) + " on its root");
    }

    void ReleaseGameAssets() override { _loadedTemplateWrapper.Dispose(); }

private:
    AssetWrapper<Template> _loadedTemplateWrapper;
};

/// The definition of a bubble game, which no scene plays.
class PopAndPeekGameData final : public BaseGameData {
public:
    static void Describe(Type<PopAndPeekGameData>& type);

    const BaseGameAssetsModel* AssetsModel() const override { return &_gameModelAsset; }

private:
    ContainerAssetsModel _gameModelAsset;
};

}  // namespace Morwick
