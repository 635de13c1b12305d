#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "shell/scenes/scene_type.h"

namespace Morwick {

class Image;

/// Catches every touch while a scene switch runs. Its object survives scene loads.
class RaycastTransition final : public Component {
public:
    static void Describe(Type<RaycastTransition>& type);

    void LetTouchesPass() const;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Handle<Image> _raycastImage;
};

/// Records the scenes that were shown, apart from games and repeats.
class SceneTransitionHistory final : public Singleton<SceneTransitionHistory> {
public:
    /// The scene recorded before the latest visit to the present one, or `None`.
    SceneType GetPreviousScene() const;

private:
    void OnEnabled() override;

    void Record(SceneType scene);

    std::vector<SceneType> _sceneHistory;
};

}  // namespace Morwick
