/*
 * Turns named content events, a button click, a start-up delay and the parental gate into requests
 * to the one scene loader, without waiting for the switch itself.
 */
#include "shell/scenes/scene_openers.h"

#include "foundation/utility.h"
#include "runtime/widgets/button.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals.h"

namespace Morwick {

void SceneOpener::Describe(Type<SceneOpener>& type) {
    type.Field("_sceneType", &SceneOpener::_sceneType)
        .Method("Open", &SceneOpener::Open)
        .Method("LoadScene", &SceneOpener::LoadScene)
        .Method("OpenScene", &SceneOpener::OpenScene)
        .Method("OpenPrevious", &SceneOpener::OpenPrevious);
}

void SceneOpener::OpenScene(SceneType scene) { SceneLoaderFactory::GetInstance().Load(scene); }

void SceneOpener::OpenPrevious() { SceneLoaderFactory::GetInstance().LoadPreviousScene(); }

void SimpleSceneOpener::OnEnabled() {
    // The scene is read at the click, not when the listener is added, so a later change of
    // `_sceneType` counts.
    ListenWhileEnabled(Get<Button>().OnClick, [this] { SceneOpener::OpenScene(_sceneType); });
}

void MainMenuOpener::OnStart() {
    Utility::Timeout(*this, _duration, [] { SceneOpener::OpenScene(SceneType::MainMenu); });
}

void ParentalZoneOpener::Describe(Type<ParentalZoneOpener>& type) {
    type.Method("OpenParentalZoneWithParentalGate", &ParentalZoneOpener::OpenParentalZoneWithParentalGate);
}

void ParentalZoneOpener::OpenParentalZoneWithParentalGate() {
    // The switch is requested only when the gate runs this action. It captures nothing, so it
    // stays valid even if this component is gone by then.
    Dispatch<ActivateParentalGateSignal>([] { SceneOpener::OpenScene(SceneType::ParentalZone); });
}

}  // namespace Morwick
