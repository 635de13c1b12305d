#pragma once

#include "runtime/scene/component.h"
#include "shell/scenes/scene_type.h"

namespace Morwick {

/// Lets a scene's events request a switch.
class SceneOpener : public Component {
public:
    static void Describe(Type<SceneOpener>& type);

    SceneType GetSceneType() const { return _sceneType; }

    void Open() const { OpenScene(_sceneType); }
    void LoadScene() const { Open(); }
    static void OpenScene(SceneType scene);
    static void OpenPrevious();

private:
    SceneType _sceneType = SceneType::None;
};

/// Opens a scene when the button on its object is clicked.
class SimpleSceneOpener final : public Component {
public:
    static void Describe(Type<SimpleSceneOpener>& type) { type.Field("_sceneType", &SimpleSceneOpener::_sceneType); }

private:
    void OnEnabled() override;

    SceneType _sceneType = SceneType::None;
};

/// Ends the start-up scene: asks for the main menu after a delay.
class MainMenuOpener final : public Component {
public:
    static void Describe(Type<MainMenuOpener>& type) { type.Field("_duration", &MainMenuOpener::_duration); }

private:
    void OnStart() override;

    float _duration = 2;
};

/// Opens the parents' zone for an adult who passes the gate.
class ParentalZoneOpener final : public Component {
public:
    static void Describe(Type<ParentalZoneOpener>& type);

    static void OpenParentalZoneWithParentalGate();
};

}  // namespace Morwick
