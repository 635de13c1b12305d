/*
 * Closes a painting scene and plays its music. `Finish` sends a signal that the zone itself hears
 * while enabled; the zone then closes the page and, 1.5 seconds later, sends the signal that ends
 * the game. The music player and the image switcher each keep a mute flag of their own, so a press
 * has to reach both for sound and picture to agree.
 */
#include "painting/coloring/zone.h"

#include "foundation/utility.h"
#include "games/framework/signals.h"
#include "painting/signals.h"
#include "runtime/audio/audio_source.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/button.h"

namespace Morwick::Coloring {
namespace {

struct SceneCloseSignal : Signal<> {};

constexpr float ClosingSeconds = 1.5F;

}  // namespace

void CompleteSound::OnCreated() { Get<AudioSource>().SetLoop(false); }

void CompleteSound::PlaySound() const { Get<AudioSource>().SetEnabled(true); }

void PaintingZone::Describe(Type<PaintingZone>& type) {
    type.Field("_bigStars", &PaintingZone::_bigStars)
        .Field("_buttons", &PaintingZone::_buttons)
        .Field("_notAllowToBrushImage", &PaintingZone::_notAllowToBrushImage)
        .Field("_endSound", &PaintingZone::_endSound)
        .Method("Finish", &PaintingZone::Finish)
        .Method("OnCloseScene", &PaintingZone::OnCloseScene);
}

Event<>& PaintingZone::OnSceneClose() { return SignalOf<SceneCloseSignal>(); }

void PaintingZone::Finish() { Dispatch<Tintora::GameAutomaticEndingSignal>(); }

void PaintingZone::OnEnabled() { ListenWhileEnabled<Tintora::GameAutomaticEndingSignal>(&PaintingZone::OnCloseScene); }

void PaintingZone::OnCloseScene() {
    OnSceneClose().Raise();
    _bigStars->Play();
    // The button at index 1 keeps working. `at` throws when the list holds fewer than three.
    for (const int index : {0, 2}) _buttons.at(index)->Get<Button>().SetEnabled(false);
    _notAllowToBrushImage->SetRayTarget(true);
    // A scene may leave the sound out.
    if (_endSound) _endSound->PlaySound();
    Utility::Timeout(*this, ClosingSeconds, [] { Dispatch<GameEndingSignal>(); });
}

void ColoringMusicPlayer::Describe(Type<ColoringMusicPlayer>& type) {
    type.Field("_musicSongs", &ColoringMusicPlayer::_musicSongs)
        .Field("_volumeFadeDuration", &ColoringMusicPlayer::_volumeFadeDuration)
        .Method("SwitchVolume", &ColoringMusicPlayer::SwitchVolume);
}

void ColoringMusicPlayer::OnCreated() {
    auto& source = Get<AudioSource>();
    source.SetVolume(0);
    // `at` throws on an empty list, so a scene has to give at least one song.
    source.SetClip(_musicSongs.at(0));
    source.SetLoop(true);
    source.Play();
    // The fade starts from the zero volume set above, so the song rises from silence.
    _volumeTweener = Tweens::Volume(source, 1, _volumeFadeDuration);
}

void ColoringMusicPlayer::SwitchVolume() {
    _isMute = !_isMute;
    // A fade still running would go on raising the volume and undo the mute.
    _volumeTweener.Kill();
    Get<AudioSource>().SetVolume(_isMute ? 0 : 1);
}

void ImageSwitcher::Describe(Type<ImageSwitcher>& type) {
    type.Field("_offImage", &ImageSwitcher::_offImage).Method("SwitchImage", &ImageSwitcher::SwitchImage);
}

void ImageSwitcher::SwitchImage() {
    _isMute = !_isMute;
    _offImage->SetActive(_isMute);
}

}  // namespace Morwick::Coloring
