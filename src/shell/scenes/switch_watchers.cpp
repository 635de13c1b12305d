/*
 * Follows scene switches purely through signals. One component blocks touches from the start of a
 * switch until it succeeds or fails, and the other keeps the list of shown scenes from which the
 * previous one is found.
 */
#include "shell/scenes/switch_watchers.h"

#include <algorithm>
#include <ranges>

#include "runtime/ui/image.h"
#include "shell/game_links.h"
#include "shell/scenes/scene_info.h"
#include "shell/signals.h"

namespace Morwick {

void RaycastTransition::Describe(Type<RaycastTransition>& type) {
    type.Field("_raycastImage", &RaycastTransition::_raycastImage)
        .Method("LetTouchesPass", &RaycastTransition::LetTouchesPass);
}

void RaycastTransition::OnCreated() {
    // The signal that ends the blocking comes after the old scene is gone, so the listener has to
    // live on.
    Object().KeepAcrossScenes();
    LetTouchesPass();
}

void RaycastTransition::OnEnabled() {
    ListenWhileEnabled<OnSwitchScenesStartedSignal>([this] { _raycastImage->SetRayTarget(true); });
    ListenWhileEnabled<OnSceneLoadedSignal>(&RaycastTransition::LetTouchesPass);
    ListenWhileEnabled<OnSwitchScenesFailedSignal>(&RaycastTransition::LetTouchesPass);
}

void RaycastTransition::LetTouchesPass() const { _raycastImage->SetRayTarget(false); }

void SceneTransitionHistory::OnEnabled() { ListenWhileEnabled<OnSceneLoadedSignal>(&SceneTransitionHistory::Record); }

void SceneTransitionHistory::Record(SceneType scene) {
    if (GameLinks::IsGameScene(scene) || (!_sceneHistory.empty() && _sceneHistory.back() == scene)) return;
    _sceneHistory.push_back(scene);
}

SceneType SceneTransitionHistory::GetPreviousScene() const {
    // Searches from the newest entry back. With MainMenu, Submenu, MainMenu recorded and MainMenu
    // present, the distance to the end is 3 and the next older entry, Submenu, is returned. A
    // distance of 1 means nothing older exists, and 0 means the scene was never recorded, as with
    // a game.
    const auto visit = std::ranges::find(std::views::reverse(_sceneHistory), SceneSessionState::GetCurrentSceneType());
    return _sceneHistory.rend() - visit >= 2 ? visit[1] : SceneType::None;
}

}  // namespace Morwick
