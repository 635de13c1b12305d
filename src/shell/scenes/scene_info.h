#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assets/custom_asset_reference.h"
#include "shell/scenes/scene_type.h"

namespace Morwick {

/// A row of the scene table. Rows of one scene type are equal.
class SceneModel {
public:
    static void Describe(Type<SceneModel>& type);

    const std::string& SceneName() const { return _sceneName; }
    /// A second name by which the scene is found.
    const std::string& SceneEditorName() const { return _sceneEditorName; }
    SceneType GetSceneType() const { return _sceneType; }
    const std::string& LogDescription() const { return _logDescription; }
    /// The same object for the whole run, which the scene lifetimes rely on. Throws for a row without a scene.
    CustomAssetReference& SceneAsset() const;

    bool operator==(const SceneModel& other) const { return _sceneType == other._sceneType; }

private:
    std::string _sceneName;
    SceneType _sceneType = SceneType::None;
    std::string _logDescription;
    AssetReference _sceneAsset;
    std::string _sceneEditorName;
    mutable std::shared_ptr<CustomAssetReference> _customAssetReference;
};

/// The scene table: the asset "Scene Info Config". Of two rows of one type, the first counts.
class SceneInfoConfig final : public Resource {
public:
    static void Describe(Type<SceneInfoConfig>& type) { type.Field("_sceneModels", &SceneInfoConfig::_sceneModels); }

    void OnLoaded() override;

    /// Throws `KeyNotFoundError` for a type without a row.
    const SceneModel& GetSceneData(SceneType scene) const;
    /// By either of a row's names. Throws `ArgumentError` for an unknown one.
    SceneType GetSceneData(const std::string& scene) const;

private:
    std::vector<SceneModel> _sceneModels;
    OrderedMap<SceneType, SceneModel> _scenes;
};

/// Look-ups in the scene table, with its errors.
struct ISceneInfoRepository {
    virtual ~ISceneInfoRepository() = default;

    virtual const std::string& GetSceneLog(SceneType scene) const = 0;
    virtual const std::string& GetSceneName(SceneType scene) const = 0;
    virtual SceneType GetSceneType(const std::string& scene) const = 0;
    virtual CustomAssetReference& GetSceneAsset(SceneType scene) const = 0;
};

namespace SceneInfoFactory {
const ISceneInfoRepository& GetInstance();
}

/// The present scene, and the one that was left last in this run.
namespace SceneSessionState {

std::string GetCurrentScene();
SceneType GetCurrentSceneType();

/// Empty before the first switch.
std::string GetPreviousScene();
/// Throws before the first switch.
SceneType GetPreviousSceneType();
/// Writes only a change.
void SetPreviousScene(const std::string& scene);

}  // namespace SceneSessionState

}  // namespace Morwick
