/*
 * Works out what a scene switch has to wait for. The groups that contain the target lead to their
 * preset tasks in the pair configuration. The getter then adds the loading tasks that find their
 * argument, and joins everything still unfinished into one task.
 */
#include "shell/scenes/scene_tasks.h"

#include <algorithm>

namespace Morwick {

bool SceneGroupConfig::Contains(SceneType scene) const { return std::ranges::find(_scenes, scene) != _scenes.end(); }

void SceneGroupListConfig::Describe(Type<SceneGroupListConfig>& type) {
    type.Field("_sceneGroups", &SceneGroupListConfig::_sceneGroups);
}

std::vector<Asset<ISceneGroup>> SceneGroupListConfig::TryGetSceneGroup(SceneType scene) const {
    std::vector<Asset<ISceneGroup>> groups;
    for (const auto& group : _sceneGroups) {
        // Empty entries in the list are skipped, and a scene listed in several groups yields all
        // of them.
        if (group && group->Contains(scene)) groups.push_back(group);
    }
    return groups;
}

void ScenesAndTaskPairConfig::Describe(Type<ScenesAndTaskPairConfig>& type) {
    type.Field("_sceneLoaders", &ScenesAndTaskPairConfig::_sceneLoaders);
}

const SceneAssetTasks* ScenesAndTaskPairConfig::TryGetSceneAssetTasks(const Asset<ISceneGroup>& sceneGroup) const {
    return sceneGroup ? _sceneLoaders.Find(sceneGroup) : nullptr;
}

void SceneLoadingTaskConfig::Describe(Type<SceneLoadingTaskConfig>& type) {
    type.Field("_sceneLoadingTasks", &SceneLoadingTaskConfig::_sceneLoadingTasks);
}

// The task list is copied out of its configuration, but the argument getter is held by reference
// and must outlive this object.
SceneLoadingTaskGetter::SceneLoadingTaskGetter(Asset<SceneGroupListConfig> sceneGroupConfig,
                                               Asset<ScenesAndTaskPairConfig> scenesAndTaskPair,
                                               const SceneLoadingTaskConfig& sceneLoadingTask,
                                               const ISceneLoadingArgumentGetter& sceneLoadingArgumentGetter)
    : _sceneGroupListConfig(std::move(sceneGroupConfig)),
      _scenesAndTaskPair(std::move(scenesAndTaskPair)),
      _sceneLoadingTasks(sceneLoadingTask.LoadingTasks()),
      _sceneLoadingArgumentGetter(sceneLoadingArgumentGetter) {}

std::optional<Task<>> SceneLoadingTaskGetter::GetSceneAssetLoadingTask(SceneType scene,
                                                                       const Lifetime& sceneLifetime) const {
    std::vector<Task<>> tasks;
    const SceneAssetTasks presets = FindPresets(scene);
    for (const auto& preset : presets) {
        const auto task = preset->GetSceneAssetTask();
        // A preset that has already succeeded adds no waiting. If all of them have, the list stays
        // empty.
        if (task && !task->IsSucceeded()) tasks.push_back(*task);
    }

    // Without arguments no loading task could find its own, so only the presets decide, and an
    // empty list becomes no task at all.
    if (_sceneLoadingArgumentGetter.Count() == 0) {
        return tasks.empty() ? std::nullopt : std::optional(WhenAll(tasks));
    }
    for (const auto& candidate : _sceneLoadingTasks) {
        // A preset was asked above in its form without arguments. It is passed over here even if
        // that form returned none or had already succeeded, so the same asset isn't started in
        // both ways.
        if (std::ranges::find(presets, candidate) != presets.end()) continue;
        if (const auto task = candidate->TryGetLoadingTask(_sceneLoadingArgumentGetter, sceneLifetime)) {
            tasks.push_back(*task);
        }
    }
    return WhenAll(tasks);
}

// Keeps the order of the groups, and within a group the order of its entry. A group without an
// entry adds nothing.
SceneAssetTasks SceneLoadingTaskGetter::FindPresets(SceneType scene) const {
    SceneAssetTasks presets;
    for (const auto& group : _sceneGroupListConfig->TryGetSceneGroup(scene)) {
        if (const auto* tasks = _scenesAndTaskPair->TryGetSceneAssetTasks(group)) {
            presets.insert(presets.end(), tasks->begin(), tasks->end());
        }
    }
    return presets;
}

}  // namespace Morwick
