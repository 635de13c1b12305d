#pragma once

#include "shell/scenes/scene_type.h"

namespace Morwick {

class Lifetime;

/// Switches scenes: first to the transition scene, then, once the target's pre-loading tasks are done, to the target.
/// A request answers at once, and is dropped while a switch runs. A switch that fails is logged, and the loader goes
/// back to the scene it came from.
struct ISceneLoader {
    virtual ~ISceneLoader() = default;

    virtual bool IsLoading() const = 0;
    /// That of the latest new target, which its pre-loading tasks are given; eternal before the first switch.
    virtual Lifetime TargetSceneLifetime() const = 0;
    /// The history holds two scenes, so going back twice returns to the start. Throws before the first switch.
    virtual void LoadPreviousScene() = 0;
    virtual void Load(SceneType scene) = 0;
    virtual void ReloadCurrentScene() = 0;
};

namespace SceneLoaderFactory {

/// The loader of this run. The first call reads the scene configuration, and throws unless the present scene is in it.
ISceneLoader& GetInstance();

}  // namespace SceneLoaderFactory

}  // namespace Morwick
