/*
 * Loads scenes by list index or name, directly or after a fading picture, and runs a menu's audio
 * switches. The splash and the menu go through SceneList, which turns an index into a name and
 * passes it to OpeningScene. The menu first adds the audio sources its clips need, then applies
 * the stored switches to them; later changes go to source, toggle and store together.
 */
#include "shell/scenes/plain_openers.h"

#include <algorithm>

#include "runtime/audio/audio_source.h"
#include "runtime/input/input.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"
#include "runtime/services/settings_store.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/toggle.h"

namespace Morwick {

namespace {

constexpr const char* SceneListKey = "Scene List";
constexpr const char* MusicKey = "MusicPlayer";
constexpr const char* SoundKey = "SoundPlayer";

void ShowSwitch(AudioSource& source, const Handle<Toggle>& toggle, bool enabled) {
    source.SetEnabled(enabled);
    if (toggle) toggle->SetOn(enabled);
}

void RestoreSwitch(const char* key, const Handle<AudioSource>& source, const Handle<Toggle>& toggle) {
    // Without a stored value, source and toggle keep their authored state.
    if (source && SettingsStore::HasKey(key)) ShowSwitch(*source, toggle, SettingsStore::GetInt(key) > 0);
}

}  // namespace

void SceneList::Load(int index) {
    const auto list = Content::Load<SceneList>(SceneListKey);
    if (index < 0 || index >= std::ssize(list->_scenes)) {
        Log::Error("{} has no scene {}", SceneListKey, index);
        return;
    }
    OpeningScene::OpenScene(list->_scenes[index]);
}

void SceneList::LoadNext() {
    const auto list = Content::Load<SceneList>(SceneListKey);
    // In a list of three, the first scene gives 0 + 1 = 1. The last gives 3 and an unlisted one 4,
    // and Load logs and refuses both.
    Load(static_cast<int>(std::ranges::find(list->_scenes, Scenes::ActiveName()) - list->_scenes.begin()) + 1);
}

void OpeningScene::OpenScene(const std::string& scene) { Scenes::LoadAsync("scenes/" + scene); }

void Splash::Describe(Type<Splash>& type) {
    type.Field("splashTexture", &Splash::_splashTexture)
        .Field("animationTime", &Splash::_animationTime)
        .Field("stayTime", &Splash::_stayTime);
}

void Splash::OnStart() {
    // The phases are measured in game time, so a scale of 0 left behind would stop them.
    Time::SetScale(1);
    _stateTime = Time::Now() + _animationTime;
    if (!_splashTexture) LoadNextScene();
}

void Splash::OnUpdate() {
    // A press keeps _stateTime: pressed 0.4 s into a 1 s fade-in, the picture stays at alpha 0.4
    // for the other 0.6 s, then fades out.
    if (Input::WasMousePressed() && _state < Leave) ++_state;

    if (Time::Now() <= _stateTime) {
        // Each phase slows the rise by one: up, level, down.
        _alpha += Time::Delta() * static_cast<float>(Stay - _state);
        _splashTexture->SetAlpha(Clamp01(_alpha));
    } else if (_state == Leave) {
        // Reached one update after FadeOut runs out, as the step to Leave sets no new end time.
        LoadNextScene();
    } else if (++_state != Leave) {
        _stateTime = Time::Now() + (_state == Stay ? _stayTime : _animationTime);
    }
}

void Splash::LoadNextScene() {
    // Loading is asynchronous, and further updates would request it again.
    SetEnabled(false);
    SceneList::LoadNext();
}

void MainMenu::Describe(Type<MainMenu>& type) {
    type.Field("musicPlayer", &MainMenu::_musicPlayer)
        .Field("soundPlayer", &MainMenu::_soundPlayer)
        .Field("musicMain", &MainMenu::_musicMain)
        .Field("soundClick", &MainMenu::_soundClick)
        .Field("soundDialog", &MainMenu::_soundDialog)
        .Field("musicToggleUI", &MainMenu::_musicToggleUI)
        .Field("soundToggleUI", &MainMenu::_soundToggleUI)
        .Method("LoadLevel", &MainMenu::LoadLevel)
        .Method("SetMusicActive", &MainMenu::SetMusicActive)
        .Method("SetSoundActive", &MainMenu::SetSoundActive)
        .Method("PlayMusic", &MainMenu::PlayMusic)
        .Method("PlaySound", &MainMenu::PlaySound);
}

void MainMenu::OnStart() {
    if (!_soundPlayer && (_soundClick || _soundDialog)) _soundPlayer = Object().Add<AudioSource>();
    if (!_musicPlayer && _musicMain) {
        _musicPlayer = Object().Add<AudioSource>();
        _musicPlayer->SetLoop(true);
        // Started before the switch is restored: a stored 0 disables the new source right
        // afterwards.
        PlayMusic(_musicMain);
    }
    RestoreSwitch(MusicKey, _musicPlayer, _musicToggleUI);
    RestoreSwitch(SoundKey, _soundPlayer, _soundToggleUI);
}

void MainMenu::LoadLevel(int levelId) {
    Time::SetScale(1);
    SceneList::Load(levelId);
}

void MainMenu::SetMusicActive(bool enabled) {
    if (!_musicPlayer) return;
    ShowSwitch(*_musicPlayer, _musicToggleUI, enabled);
    SettingsStore::SetInt(MusicKey, enabled ? 1 : 0);
    if (enabled) _musicPlayer->Play();
}

void MainMenu::SetSoundActive(bool enabled) {
    if (!_soundPlayer) return;
    ShowSwitch(*_soundPlayer, _soundToggleUI, enabled);
    SettingsStore::SetInt(SoundKey, enabled ? 1 : 0);
}

void MainMenu::PlayMusic(const Asset<AudioClip>& music) {
    // Music asked for while the player is disabled is dropped, not kept for later: its clip is not
    // set.
    if (!_musicPlayer || !_musicPlayer->IsEnabled() || !music) return;
    _musicPlayer->SetClip(music);
    _musicPlayer->Play();
}

void MainMenu::PlaySound(const Asset<AudioClip>& sound) {
    if (_soundPlayer) _soundPlayer->PlayOneShot(sound);
}

}  // namespace Morwick
