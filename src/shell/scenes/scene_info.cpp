/*
 * Answers questions about scenes from one table, by type or by name, and remembers the scene left
 * last. The config asset is turned into a map by type when it loads, and the repository, one per
 * run, reads that map. The session functions start from a scene name and go through the same
 * repository to get its type, so an unlisted name throws there too.
 */
#include "shell/scenes/scene_info.h"

#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"
#include "storage/session_state.h"

namespace Morwick {

namespace {

constexpr const char* PreviousSceneKey = "last_scene";

class SceneInfoRepository final : public ISceneInfoRepository {
public:
    const std::string& GetSceneLog(SceneType scene) const override { return Row(scene).LogDescription(); }
    const std::string& GetSceneName(SceneType scene) const override { return Row(scene).SceneName(); }
    SceneType GetSceneType(const std::string& scene) const override { return _sceneInfo->GetSceneData(scene); }
    CustomAssetReference& GetSceneAsset(SceneType scene) const override { return Row(scene).SceneAsset(); }

private:
    const SceneModel& Row(SceneType scene) const { return _sceneInfo->GetSceneData(scene); }

    Asset<SceneInfoConfig> _sceneInfo = Content::Load<SceneInfoConfig>("Scene Info Config");
};

}  // namespace

void SceneModel::Describe(Type<SceneModel>& type) {
    type.Field("_sceneName", &SceneModel::_sceneName)
        .Field("_sceneType", &SceneModel::_sceneType)
        .Field("_logDescription", &SceneModel::_logDescription)
        .Field("_sceneAsset", &SceneModel::_sceneAsset)
        .Field("_sceneEditorName", &SceneModel::_sceneEditorName);
}

CustomAssetReference& SceneModel::SceneAsset() const {
    // Made at the first request and kept in the row itself. The map's rows are handed out by
    // reference, so callers share this object; a copy of the row taken earlier would make its own.
    if (!_customAssetReference) _customAssetReference = std::make_shared<CustomAssetReference>(_sceneAsset);
    return *_customAssetReference;
}

void SceneInfoConfig::OnLoaded() {
    for (const SceneModel& row : _sceneModels) {
        // The test keeps the first of two rows with one type; plain assignment would keep the
        // last.
        if (!_scenes.contains(row.GetSceneType())) _scenes[row.GetSceneType()] = row;
    }
}

const SceneModel& SceneInfoConfig::GetSceneData(SceneType scene) const {
    if (const SceneModel* row = _scenes.Find(scene)) return *row;
    throw KeyNotFoundError(fmt::format("The scene table has no row for {}", EnumName(scene)));
}

SceneType SceneInfoConfig::GetSceneData(const std::string& scene) const {
    // Only rows in the map are searched, so a name found just in a duplicate row that OnLoaded
    // skipped is unknown here.
    for (const auto& [type, row] : _scenes) {
        if (row.SceneName() == scene || row.SceneEditorName() == scene) return type;
    }
    throw ArgumentError(scene + "'s name does not exist");
}

const ISceneInfoRepository& SceneInfoFactory::GetInstance() { return PerRun<SceneInfoRepository>(); }

namespace SceneSessionState {

std::string GetCurrentScene() { return Scenes::ActiveName(); }

SceneType GetCurrentSceneType() { return SceneInfoFactory::GetInstance().GetSceneType(GetCurrentScene()); }

std::string GetPreviousScene() { return SessionState::Get(PreviousSceneKey, ""); }

SceneType GetPreviousSceneType() { return SceneInfoFactory::GetInstance().GetSceneType(GetPreviousScene()); }

void SetPreviousScene(const std::string& scene) {
    if (GetPreviousScene() != scene) SessionState::Set(PreviousSceneKey, scene);
}

}  // namespace SceneSessionState

}  // namespace Morwick
