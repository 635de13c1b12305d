/*
 * Hands out the one store of scene arguments per run and looks values up in it.
 */
#include "shell/scenes/scene_arguments.h"

#include "runtime/core/per_run.h"

namespace Morwick {

SceneLoadingArgumentsSingleton& SceneLoadingArgumentsSingleton::GetInstance() {
    return PerRun<SceneLoadingArgumentsSingleton>();
}

const std::any* SceneLoadingArgumentsSingleton::TryGetValue(const std::string& key) const {
    const auto found = _arguments.find(key);
    // The pointer leads into the map, so it must not be used after Clear.
    return found == _arguments.end() ? nullptr : &found->second;
}

}  // namespace Morwick
