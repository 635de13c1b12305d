/*
 * Finds a game's container component on the root of its loaded template, and registers the fields
 * that content fills in.
 */
#include "games/framework/container_models.h"

namespace Morwick {

void ContainerAssetsModel::Describe(Type<ContainerAssetsModel>& type) {
    type.Field("_assetContainer", &ContainerAssetsModel::_assetContainer);
}

GameAssetContainer* GameLoadedModel::GetLoadedAssetsObject() const {
    // An empty result gives null, which `GetContainer` turns into a `CastError` because a
    // `dynamic_cast` of null is null.
    const Asset<Template> loaded = _loadedTemplateWrapper.Result();
    return loaded ? loaded->Root().Find<GameAssetContainer>() : nullptr;
}

void PopAndPeekGameData::Describe(Type<PopAndPeekGameData>& type) {
    type.Base<BaseGameData>().Field("_gameModelAsset", &PopAndPeekGameData::_gameModelAsset);
}

}  // namespace Morwick
