/*
 * Describes the asset fields of painting and tracing pages, and releases what was loaded for them.
 * A loaded model takes over its wrappers by move and holds them until ReleaseGameAssets; the
 * tracing model adds a template and a spoken task to what its base holds.
 */
#include "games/framework/coloring_models.h"
#include "assets/asset_annotations.h"

namespace Morwick {

void ColoringAssetsModel::Describe(Type<ColoringAssetsModel>& type) {
    type.Field("_outline", &ColoringAssetsModel::_outline)
        .Field("_region", &ColoringAssetsModel::_region)
        .Field("_assetContainer", &ColoringAssetsModel::_assetContainer);
}

ColoringLoadedModel::ColoringLoadedModel(AssetWrapper<Texture> outline, AssetWrapper<Texture> region,
                                         AssetWrapper<Template> container)
    : _outline(std::move(outline)), _region(std::move(region)), _container(std::move(container)) {}

void ColoringLoadedModel::ReleaseGameAssets() {
    _outline.Dispose();
    _region.Dispose();
    // Also runs when the page has no container, as with every tracing page, so Dispose has to
    // accept an empty wrapper.
    _container.Dispose();
}

void TraceAssetsModel::Describe(Type<TraceAssetsModel>& type) {
    // Brings in the inherited fields, so only the two new ones are listed here.
    type.Base<ColoringAssetsModel>()
        .Field("_traceTemplateAsset", &TraceAssetsModel::_traceTemplateAsset)
        .Field("_gameTextId", &TraceAssetsModel::_gameTextId);
    Annotations::Add(type, "_gameTextId", SoundDescriptionAttribute());
}

TraceLoadedModel::TraceLoadedModel(AssetWrapper<Template> loadedTemplate, AssetWrapper<Texture> outline,
                                   AssetWrapper<Texture> region, SoundModelPtr gameSoundText)
    : ColoringLoadedModel(std::move(outline), std::move(region)),
      _gameSoundText(std::move(gameSoundText)),
      _loadedTemplateWrapper(std::move(loadedTemplate)) {}

void TraceLoadedModel::ReleaseGameAssets() {
    _loadedTemplateWrapper.Dispose();
    ReleasePart(_gameSoundText);
    // This override hides the base release, so without this call the outline and region would stay
    // held.
    ColoringLoadedModel::ReleaseGameAssets();
}

}  // namespace Morwick
