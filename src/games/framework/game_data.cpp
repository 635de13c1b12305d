/*
 * Implements what game definitions have in common: identity, the credited flag, completion actions
 * and the way to their assets. A definition hands out its assets model as a shared pointer, and
 * the model loader answers with the loaded model. For a list, the loaded model keeps pairs of
 * both, so a member's model can be found again from its assets model.
 */
#include "games/framework/game_data.h"

#include <strings.h>

#include "foundation/constants.h"
#include "games/framework/model_loader.h"
#include "runtime/core/random.h"
#include "runtime/graphics/sprite.h"
#include "shell/parents/prefs.h"
#include "storage/custom_prefs.h"

namespace Morwick {

void SkillListContainer::Describe(Type<SkillListContainer>& type) {
    type.Field("_skills", &SkillListContainer::_skills);
}

void GameFinisher::RegisterCompletionAction(std::function<void()> action) {
    _registeredActions.push_back(std::move(action));
}

void GameFinisher::ExecuteRegisteredCompletionActions() {
    // The list is moved out before the loop, because an action that registers another would
    // otherwise grow the vector being iterated.
    for (const auto& action : std::exchange(_registeredActions, {})) {
        if (action) action();
    }
}

void BaseGameData::Describe(Type<BaseGameData>& type) {
    type.Field("_id", &BaseGameData::_id)
        .Field("_icon", &BaseGameData::_icon)
        .Field("_gameType", &BaseGameData::_gameType)
        .Field("_categoryType", &BaseGameData::_categoryType)
        .Field("_skills", &BaseGameData::_skills);
}

const std::string& BaseGameData::Id() const {
    // Made on the first call and then kept, so later calls and comparisons see the same value.
    if (_id.empty()) _id = Random::NewGuid();
    return _id;
}

// The key is built from the asset's name, so definitions with equal names share one flag, and a
// renamed asset starts uncredited.
bool BaseGameData::IsSkillAchieved() const { return CustomPrefs::GetBool(Name() + Constants::statisticPrefs); }

void BaseGameData::SetSkillAchieved(bool achieved) const {
    CustomPrefs::SetBool(Name() + Constants::statisticPrefs, achieved);
}

AssetsModelPtr BaseGameData::SharedAssetsModel() const {
    // This pointer aims at the member but shares ownership of the whole definition, so the assets
    // model cannot dangle while someone holds it.
    return AssetsModel() ? AssetsModelPtr(shared_from_this(), AssetsModel()) : nullptr;
}

Task<LoadedModelPtr> BaseGameData::GetGameLoadedModelAssets() const {
    return AssetsModel() ? GamesModelsCollection::GetGameLoadedModelAsync(SharedAssetsModel()) : Task<LoadedModelPtr>();
}

bool BaseGameData::operator==(const BaseGameData& other) const {
    // "a1" equals "A1". Definitions without an identifier get one here through `Id()`, so
    // comparing them also fixes their identifiers.
    return strcasecmp(Id().c_str(), other.Id().c_str()) == 0;
}

std::vector<LoadedModelPtr> GameLoadedModelList::GameLoadedModels() const {
    std::vector<LoadedModelPtr> models;
    for (const auto& [assets, model] : _pairs) models.push_back(model);
    return models;
}

LoadedModelPtr GameLoadedModelList::FindModel(const BaseGameAssetsModel* assetsModel) const {
    for (const auto& [assets, model] : _pairs) {
        // Compares addresses, not contents: two assets models with equal fields are still
        // different keys.
        if (assets.get() == assetsModel) return model;
    }
    return nullptr;
}

void GameLoadedModelList::ReleaseGameAssets() {
    for (const auto& [assets, model] : _pairs) model->ReleaseGameAssets();
}

void GameListData::Describe(Type<GameListData>& type) {
    type.Base<BaseGameData>().Field("_gameAssetsModelList", &GameListData::_gameAssetsModelList);
}

void VideoGameData::Describe(Type<VideoGameData>& type) {
    type.Base<BaseGameData>().Field("_linkForVideo", &VideoGameData::_linkForVideo);
}

}  // namespace Morwick
