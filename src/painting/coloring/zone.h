#pragma once

#include "foundation/ui/touch.h"
#include "runtime/tween/tween.h"

// The end of a painting scene, and its music.

namespace Morwick {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Morwick

namespace Morwick::Coloring {

/// Plays the audio source on its object once. The scene keeps that disabled, and set to play when enabled.
class CompleteSound final : public Component {
public:
    void PlaySound() const;

private:
    void OnCreated() override;
};

/// Closes the page when the painting is finished, and ends the game a little later.
/// Fields: `_bigStars`, `_buttons`, `_notAllowToBrushImage`, `_endSound`. Scenes can call `Finish` and `OnCloseScene`.
class PaintingZone final : public Component {
public:
    static void Describe(Type<PaintingZone>& type);

    /// When the closing begins.
    static Event<>& OnSceneClose();

    /// For the done button: declares the painting finished, so that it is saved as well as closed.
    static void Finish();
    /// Of the `_buttons`, the first and the third stop working.
    void OnCloseScene();

private:
    void OnEnabled() override;

    Handle<ParticleSystem> _bigStars;
    std::vector<Handle<SceneObject>> _buttons;
    Handle<Image> _notAllowToBrushImage;
    Handle<CompleteSound> _endSound;
};

/// Blocks touches once the page closes.
class ColoingImageTouchSwitcher final : public ImageTouchSwitcher {
    void AddListener() override { ListenWhileEnabled(PaintingZone::OnSceneClose(), &ImageTouchSwitcher::DisableTouch); }
};

/// Fades the first of its songs in on the audio source of its object. Fields: `_musicSongs`, `_volumeFadeDuration`.
class ColoringMusicPlayer final : public Component {
public:
    static void Describe(Type<ColoringMusicPlayer>& type);

    /// Mutes or unmutes at once; the song runs on meanwhile.
    void SwitchVolume();

private:
    void OnCreated() override;

    std::vector<Asset<AudioClip>> _musicSongs;
    float _volumeFadeDuration = 1.5F;
    Tween _volumeTweener;
    bool _isMute = false;
};

/// Shows on the music button that the music is off, at every other press. Field: `_offImage`.
class ImageSwitcher final : public Component {
public:
    static void Describe(Type<ImageSwitcher>& type);

    void SwitchImage();

private:
    Handle<SceneObject> _offImage;
    bool _isMute = false;
};

}  // namespace Morwick::Coloring
