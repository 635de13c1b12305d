#pragma once

#include "assets/asset_reference.h"
#include "assets/asset_storage.h"
#include "games/framework/game_data.h"
#include "games/framework/spoken_models.h"
#include "runtime/graphics/texture.h"
#include "runtime/scene/template.h"

namespace Morwick {

/// The assets of a page to paint on. Fields: `_outline`, `_region` and, if the page has more, `_assetContainer`.
class ColoringAssetsModel : public BaseGameAssetsModel {
public:
    static void Describe(Type<ColoringAssetsModel>& type);

    const AssetReference& OutLineAsset() const { return _outline; }
    const AssetReference& RegionAsset() const { return _region; }
    const AssetReference& AssetContainer() const { return _assetContainer; }

private:
    AssetReference _outline;
    AssetReference _region;
    AssetReference _assetContainer;
};

/// A loaded page. What its assets model doesn't name is absent.
class ColoringLoadedModel : public BaseGameLoadedModel {
public:
    ColoringLoadedModel(AssetWrapper<Texture> outline, AssetWrapper<Texture> region,
                        AssetWrapper<Template> container = {});

    Asset<Texture> Outline() const { return _outline.Result(); }
    Asset<Texture> Region() const { return _region.Result(); }
    Asset<Template> Container() const { return _container.Result(); }

    void ReleaseGameAssets() override;

private:
    AssetWrapper<Texture> _outline;
    AssetWrapper<Texture> _region;
    AssetWrapper<Template> _container;
};

/// The assets of one letter to trace. Further fields: `_traceTemplateAsset`, `_gameTextId`.
class TraceAssetsModel final : public ColoringAssetsModel {
public:
    static void Describe(Type<TraceAssetsModel>& type);

    const AssetReference& TraceTemplateAsset() const { return _traceTemplateAsset; }
    /// The sound key of the spoken task; required.
    const std::string& GameTextId() const { return _gameTextId; }

private:
    AssetReference _traceTemplateAsset;
    std::string _gameTextId;
};

/// A loaded letter to trace. It has no container.
class TraceLoadedModel final : public ColoringLoadedModel {
public:
    TraceLoadedModel(AssetWrapper<Template> loadedTemplate, AssetWrapper<Texture> outline, AssetWrapper<Texture> region,
                     SoundModelPtr gameSoundText);

    Asset<AudioClip> GameTextSound() const { return SoundOf(_gameSoundText); }
    Asset<Template> LoadedTemplate() const { return _loadedTemplateWrapper.Result(); }

    void ReleaseGameAssets() override;

private:
    SoundModelPtr _gameSoundText;
    AssetWrapper<Template> _loadedTemplateWrapper;
};

}  // namespace Morwick
