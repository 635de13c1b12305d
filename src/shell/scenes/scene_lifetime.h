#pragma once

#include "foundation/lifetime.h"
#include "shell/scenes/scene_type.h"

namespace Morwick {

/// Lifetimes that end with a scene. Don't rely on them for clean-up: the first of a run ends as soon as the transition
/// scene is up, and one for a scene that was unloaded before never ends, since a scene reports that only once.
namespace SceneLifetime {

/// A new lifetime that ends when the scene reports that it was unloaded.
Lifetime Create(SceneType scene);
/// The same one for as long as the present scene's type stays the same.
Lifetime CurrentSceneLifetime();

}  // namespace SceneLifetime

/// Ends once the transition scene has been loaded for the first time.
Lifetime TransitionSceneLifetime();

}  // namespace Morwick
