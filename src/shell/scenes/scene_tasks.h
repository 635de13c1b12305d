#pragma once

#include <optional>
#include <vector>

#include "runtime/core/reflection.h"
#include "runtime/core/task.h"
#include "shell/scenes/scene_arguments.h"
#include "shell/scenes/scene_type.h"

namespace Morwick {

class Lifetime;

/// Work that must be done before a scene is shown. Its classes are configuration assets.
struct ISceneAssetTask {
    virtual ~ISceneAssetTask() = default;

    /// Starts the work if its argument is there. Clean-up can be registered on the lifetime of the scene being loaded.
    virtual std::optional<Task<>> TryGetLoadingTask(const ISceneLoadingArgumentGetter& arguments,
                                                    const Lifetime& sceneLifetime) = 0;
    /// The preset form, which needs no argument; none when there is nothing to do.
    virtual std::optional<Task<>> GetSceneAssetTask() = 0;
};

using SceneAssetTasks = std::vector<Asset<ISceneAssetTask>>;

/// Scenes that share preset tasks.
struct ISceneGroup {
    virtual ~ISceneGroup() = default;
    virtual bool Contains(SceneType scene) const = 0;
};

/// A group that lists its scenes.
class SceneGroupConfig final : public Resource, public ISceneGroup {
public:
    static void Describe(Type<SceneGroupConfig>& type) { type.Field("_scenes", &SceneGroupConfig::_scenes); }

    bool Contains(SceneType scene) const override;

private:
    std::vector<SceneType> _scenes;
};

/// All groups: the asset "Scene Group List Config".
class SceneGroupListConfig final : public Resource {
public:
    static void Describe(Type<SceneGroupListConfig>& type);

    /// The groups that contain the scene, in list order.
    std::vector<Asset<ISceneGroup>> TryGetSceneGroup(SceneType scene) const;

private:
    std::vector<Asset<ISceneGroup>> _sceneGroups;
};

/// The preset tasks of each group: the asset "Scene And Task Pair Config".
class ScenesAndTaskPairConfig final : public Resource {
public:
    static void Describe(Type<ScenesAndTaskPairConfig>& type);

    /// Null for a group without an entry.
    const SceneAssetTasks* TryGetSceneAssetTasks(const Asset<ISceneGroup>& sceneGroup) const;

private:
    OrderedMap<Asset<ISceneGroup>, SceneAssetTasks> _sceneLoaders;
};

/// The tasks that look for their argument in every switch: the asset "Scene Loading Task Config". One that is also a
/// preset of the target is never asked, so the game and category tasks are listed only here.
class SceneLoadingTaskConfig final : public Resource {
public:
    static void Describe(Type<SceneLoadingTaskConfig>& type);

    const SceneAssetTasks& LoadingTasks() const { return _sceneLoadingTasks; }

private:
    SceneAssetTasks _sceneLoadingTasks;
};

/// Collects what a scene waits for.
struct ISceneLoadingTaskGetter {
    virtual ~ISceneLoadingTaskGetter() = default;
    /// Starts the scene's pre-loading work; none when there is none.
    virtual std::optional<Task<>> GetSceneAssetLoadingTask(SceneType scene, const Lifetime& sceneLifetime) const = 0;
};

/// Joins the presets of a scene's groups with the tasks whose arguments are present.
class SceneLoadingTaskGetter final : public ISceneLoadingTaskGetter {
public:
    SceneLoadingTaskGetter(Asset<SceneGroupListConfig> sceneGroupConfig,
                           Asset<ScenesAndTaskPairConfig> scenesAndTaskPair,
                           const SceneLoadingTaskConfig& sceneLoadingTask,
                           const ISceneLoadingArgumentGetter& sceneLoadingArgumentGetter);

    std::optional<Task<>> GetSceneAssetLoadingTask(SceneType scene, const Lifetime& sceneLifetime) const override;

private:
    SceneAssetTasks FindPresets(SceneType scene) const;

    Asset<SceneGroupListConfig> _sceneGroupListConfig;
    Asset<ScenesAndTaskPairConfig> _scenesAndTaskPair;
    SceneAssetTasks _sceneLoadingTasks;
    const ISceneLoadingArgumentGetter& _sceneLoadingArgumentGetter;
};

}  // namespace Morwick
