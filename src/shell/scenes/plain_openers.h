#pragma once

#include <string>
#include <vector>

#include "runtime/scene/component.h"

// Components that load scenes directly: without the scene loader's transition, signals and history.

namespace Morwick {

class AudioClip;
class AudioSource;
class Image;
class Toggle;

/// The app's scenes by index, the start-up scene first: the asset "Scene List".
class SceneList final : public Resource {
public:
    static void Describe(Type<SceneList>& type) { type.Field("_scenes", &SceneList::_scenes); }

    /// These log a place that the list doesn't have.
    static void Load(int index);
    static void LoadNext();

private:
    std::vector<std::string> _scenes;  ///< Their names.
};

/// Lets an event load a scene by its name.
class OpeningScene final : public Component {
public:
    static void Describe(Type<OpeningScene>& type) { type.Method("OpenScene", &OpeningScene::OpenScene); }

    static void OpenScene(const std::string& scene);
};

/// Fades a picture in, holds it, fades it out and loads the next scene of the list. A press skips ahead one phase.
class Splash final : public Component {
public:
    static void Describe(Type<Splash>& type);

private:
    enum Phase { FadeIn, Stay, FadeOut, Leave };

    void OnStart() override;
    void OnUpdate() override;

    void LoadNextScene();

    Handle<Image> _splashTexture;
    float _animationTime = 1;
    float _stayTime = 2;
    double _stateTime = 0;  ///< When the present phase ends, in game time.
    int _state = FadeIn;
    float _alpha = 0;
};

/// A plain menu with music and sounds, whose two switches are kept in the settings store.
class MainMenu final : public Component {
public:
    static void Describe(Type<MainMenu>& type);

    static void LoadLevel(int levelId);
    void SetMusicActive(bool enabled);
    void SetSoundActive(bool enabled);
    void PlayMusic(const Asset<AudioClip>& music);
    void PlaySound(const Asset<AudioClip>& sound);

private:
    void OnStart() override;

    Handle<AudioSource> _musicPlayer;
    Handle<AudioSource> _soundPlayer;
    Asset<AudioClip> _musicMain;
    Asset<AudioClip> _soundClick;
    Asset<AudioClip> _soundDialog;
    Handle<Toggle> _musicToggleUI;
    Handle<Toggle> _soundToggleUI;
};

}  // namespace Morwick
