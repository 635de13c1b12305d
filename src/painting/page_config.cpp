/*
 * Pages get their size and pictures in three ways. Coloring pages ask the cache of game models and
 * remember the pictures weakly, streaming pages read loose files at the first request and keep
 * them, and the blank and glow pages take their size straight from their data. The picture getters
 * are const and fill mutable fields, so a first call may load where later ones just return.
 */
#include "painting/page_config.h"

#include "games/framework/model_loader.h"
#include "platform/log.h"
#include "runtime/graphics/graphics.h"
#include "runtime/scene/content.h"

namespace Morwick::Tintora {
namespace {

// The path is relative to the content folder, and the file is read at once, without awaiting
// anything.
Asset<Texture> ReadLoosePicture(const std::string& path, TextureFilter filter) {
    return std::make_shared<Texture>(Pixels::FromFile(Content::Folder() + "/" + path),
                                     TextureOptions{.filter = filter});
}

}  // namespace

void PageConfig::Describe(Type<PageConfig>& type) {
    type.Base<BaseGameData>()
        .Field("UniqueId", &PageConfig::_uniqueId)
        .Field("startImagePath", &PageConfig::_startImagePath);
}

Asset<Texture> PageConfig::StartImageTexture() const {
    // Only a found picture is remembered; after a null result the next call searches again.
    if (!_startImageTexture) _startImageTexture = Content::Find<Texture>(_startImagePath);
    return _startImageTexture;
}

Task<std::shared_ptr<ColoringLoadedModel>> BaseColoringPageConfig::GetColoringLoadedModelAsync() const {
    // Points at the model but shares ownership of the page, so the page outlives the loading. The
    // page must itself be held by a shared pointer, or shared_from_this throws.
    const AssetsModelPtr assets(shared_from_this(), &GetColoringAssetsModel());
    const auto loading = GamesModelsCollection::GetGameLoadedModelAsync(assets);
    const auto model = std::dynamic_pointer_cast<ColoringLoadedModel>(co_await loading);
    // A null result of the loading ends here too, as the cast then gives null.
    if (!model) throw CastError("The loaded model of \"" + Name() + "\" is not that of a page");
    // Done here so that loading for the outline also fills the region's cache; RegionTexture
    // therefore stores nothing itself.
    _regionTexture = model->Region();
    co_return model;
}

Task<LoadedModelPtr> BaseColoringPageConfig::GetGameLoadedModelAssets() const {
    auto model = co_await GetColoringLoadedModelAsync();
    // Sent to the device while the loading screen shows, rather than in the page's first frames.
    co_await Graphics::Preload(model->Outline());
    co_await Graphics::Preload(model->Region());
    co_return model;
}

// Frees no picture, as these references are weak. It makes the next request go through the model
// again, even if someone still holds the old picture.
void BaseColoringPageConfig::Release() {
    AdvancedPageConfig::Release();
    _outlineTexture.reset();
    _regionTexture.reset();
}

Task<Vec2> BaseColoringPageConfig::GetSize() const {
    Asset<Texture> picture = co_await OutlineTexture();
    // The first picture found decides alone: an outline of 1024 by 768 gives that size whatever
    // the others measure.
    if (!picture) picture = StartImageTexture();
    if (!picture) picture = co_await RegionTexture();
    if (picture) co_return Vec2(picture->Size());
    Log::Message("one of Outline, StartImage or Region picture must be set");
    co_return Vec2(1);
}

Task<Asset<Texture>> BaseColoringPageConfig::OutlineTexture() const {
    // Locking gives a strong reference, so the picture can't vanish between the test and the
    // return. A page without an outline stores null and so asks for the model at each call.
    if (auto cached = _outlineTexture.lock()) co_return cached;
    const auto model = co_await GetColoringLoadedModelAsync();
    _outlineTexture = model->Outline();
    co_return model->Outline();
}

Task<Asset<Texture>> BaseColoringPageConfig::RegionTexture() const {
    if (auto cached = _regionTexture.lock()) co_return cached;
    const auto model = co_await GetColoringLoadedModelAsync();
    co_return model->Region();
}

void ColoringPageConfig::Describe(Type<ColoringPageConfig>& type) {
    type.Base<PageConfig>().Field("_coloringAssetsModel", &ColoringPageConfig::_coloringAssetsModel);
}

void StreamingColoringPageConfig::Describe(Type<StreamingColoringPageConfig>& type) {
    type.Base<PageConfig>()
        .Field("Icon", &StreamingColoringPageConfig::_pageIcon)
        .Field("OutlinePngPath", &StreamingColoringPageConfig::_outlinePngPath)
        .Field("RegionPngPath", &StreamingColoringPageConfig::_regionPngPath);
}

Task<Vec2> StreamingColoringPageConfig::GetSize() const {
    const Asset<Texture> outline = co_await OutlineTexture();
    // There is no fallback as in BaseColoringPageConfig: the outline alone gives the size.
    co_return Vec2(outline->Size());
}

Task<Asset<Texture>> StreamingColoringPageConfig::OutlineTexture() const {
    // A strong reference, so the picture stays as long as the page does.
    if (!_outlineTexture) _outlineTexture = ReadLoosePicture(_outlinePngPath, TextureFilter::Linear);
    co_return _outlineTexture;
}

Task<Asset<Texture>> StreamingColoringPageConfig::RegionTexture() const {
    // Linear filtering would mix the colours at borders into ones that mark no area.
    // RegionMaps::Of also turns down any other filter.
    if (!_regionTexture) _regionTexture = ReadLoosePicture(_regionPngPath, TextureFilter::Nearest);
    co_return _regionTexture;
}

void BlankPageConfig::Describe(Type<BlankPageConfig>& type) {
    type.Base<PageConfig>().Field("Size", &BlankPageConfig::_size);
}

void GlowColoringGameData::Describe(Type<GlowColoringGameData>& type) {
    type.Base<PageConfig>()
        .Field("_size", &GlowColoringGameData::_size)
        .Field("_dotsAsset", &GlowColoringGameData::_dotsAsset);
}

}  // namespace Morwick::Tintora
