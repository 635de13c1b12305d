/*
 * Brings the launched book into the scene. `BookAssetLoader` awaits the model of the last saved
 * game and raises `AssetLoaded` with the book asset found in its container; `BookInstantiater`
 * answers by instantiating that asset's template under its parent object.
 */
#include "books/book_loading.h"

#include "games/framework/game_loader.h"

namespace Morwick::Books {

void BookData::Describe(Type<BookData>& type) {
    type.Base<BaseGameData>().Field("_gameModelAsset", &BookData::_gameModelAsset);
}

Task<> BookAssetLoader::Load() {
    const auto launched = GameLoader::GetLastSavedGame<BookData>();
    // `_bookData` is used only when there is no saved launch, so a launched book takes precedence
    // over the one set in the scene.
    const auto loading = GameLoader::GetLastSavedGameLoadedModel<GameLoadedModel>(launched ? launched : _bookData);
    const auto model = co_await loading;
    AssetLoaded.Raise(model->GetContainer<BookContainer>().GetBookAsset());
}

void BookInstantiater::Describe(Type<BookInstantiater>& type) {
    type.Field("_assetLoader", &BookInstantiater::_assetLoader).Field("_parent", &BookInstantiater::_parent);
}

void BookInstantiater::OnEnabled() {
    ListenWhileEnabled(_assetLoader->AssetLoaded,
                       [this](const BookAsset& asset) { Instantiate(asset.BookTemplate(), _parent); });
}

void CanvasSortingLayerSetter::Describe(Type<CanvasSortingLayerSetter>& type) {
    type.Field("_sortingLayer", &CanvasSortingLayerSetter::_sortingLayer)
        .Field("_canvas", &CanvasSortingLayerSetter::_canvas);
}

}  // namespace Morwick::Books
