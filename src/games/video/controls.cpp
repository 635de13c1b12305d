/*
 * Runs the controls laid over a video: the seek slider with its buffered bar and time, the play
 * and pause buttons, and the fading of them all. `VideoTransport` copies the player's state to the
 * widgets on every update and sends the slider's changes back as seeks. `PlayerItemsFader` hides
 * the controls after a wait, which a press on a `SliderRuler` cancels. The buttons' switcher only
 * swaps what is shown and does not touch the player.
 */
#include "games/video/controls.h"

#include "games/video/time_labels.h"
#include "runtime/ui/canvas.h"
#include "runtime/video/video_player.h"
#include "runtime/widgets/button.h"
#include "runtime/widgets/slider.h"

namespace Morwick::Video {

namespace {

constexpr float FadeSeconds = 0.5F;

}  // namespace

void VideoTransport::Describe(Type<VideoTransport>& type) {
    type.Field("_mediaPlayer", &VideoTransport::_mediaPlayer)
        .Field("_slider", &VideoTransport::_slider)
        .Field("_bufferedBar", &VideoTransport::_bufferedBar)
        .Field("_currentTime", &VideoTransport::_currentTime);
}

void VideoTransport::OnEnabled() {
    // The slider's value is a share of the duration: 0.25 of a video of 200000 milliseconds seeks
    // to 50000.
    ListenWhileEnabled(_slider->OnValueChanged,
                       [this](float value) { _mediaPlayer->Seek(value * _mediaPlayer->Duration()); });
    ListenWhileEnabled(_slider->OnGrabbed, [this] {
        // The state must be read before the pause, or it would always say that the video was
        // stopped. A video paused before the grab therefore stays paused at release.
        _resumeOnRelease = _mediaPlayer->IsPlaying();
        _mediaPlayer->Pause();
    });
    ListenWhileEnabled(_slider->OnReleased, [this] {
        // Taking the flag and clearing it in one step keeps a second release from starting the
        // video again.
        if (std::exchange(_resumeOnRelease, false)) _mediaPlayer->Play();
    });
}

void VideoTransport::OnUpdate() {
    const float duration = _mediaPlayer->Duration();
    // Without a known duration the divisions below have no meaning, so the widgets keep what they
    // show.
    if (duration <= 0) return;
    // Set silently, since a change that raised `OnValueChanged` would make the player seek on
    // every update.
    _slider->SetValueSilently(_mediaPlayer->CurrentTime() / duration);
    // The bar is stretched by its right anchor: 0.5 covers the left half of its parent.
    _bufferedBar->SetAnchors(Vec2(0), Vec2(Clamp01(_mediaPlayer->BufferedTime() / duration), 1));
    _currentTime->ShowCurrentTime(_mediaPlayer->CurrentTime());
}

void PlayPauseSwitcher::Describe(Type<PlayPauseSwitcher>& type) {
    type.Field("_playButton", &PlayPauseSwitcher::_playButton)
        .Field("_pauseButton", &PlayPauseSwitcher::_pauseButton)
        .Field("_playVisible", &PlayPauseSwitcher::_playVisible)
        .Method("SwitchButtons", &PlayPauseSwitcher::SwitchButtons)
        .Method("ActivatePause", &PlayPauseSwitcher::ActivatePause);
}

void PlayPauseSwitcher::OnEnabled() {
    ListenWhileEnabled(_playButton->OnClick, &PlayPauseSwitcher::SwitchButtons);
    ListenWhileEnabled(_pauseButton->OnClick, &PlayPauseSwitcher::SwitchButtons);
}

void PlayPauseSwitcher::SwitchButtons() {
    // The field has to match the scene at the start, because nothing applies it to the buttons
    // before the first click.
    _playVisible = !_playVisible;
    _playButton->Object().SetActive(_playVisible);
    _pauseButton->Object().SetActive(!_playVisible);
}

void PlayPauseSwitcher::ActivatePause() const { _pauseButton->SetInteractable(true); }

void PlayerItemsFader::Describe(Type<PlayerItemsFader>& type) {
    type.Field("_canvasGroup", &PlayerItemsFader::_canvasGroup)
        .Field("_fadeSwitcher", &PlayerItemsFader::_fadeSwitcher)
        .Field("_waitTimeForFade", &PlayerItemsFader::_waitTimeForFade)
        .Field("_faded", &PlayerItemsFader::_faded);
}

void PlayerItemsFader::OnEnabled() {
    ListenWhileEnabled(_fadeSwitcher->OnClick, &PlayerItemsFader::FadeSwitcher);
    ListenWhileEnabled<SliderRuler::OnDragSlider>(&PlayerItemsFader::DeleteWaiting);
}

// `_faded` still holds the old state until the last line, so true here means that the controls are
// coming back. Both tweens are stopped first, so a tap during a fade turns it round and no old
// wait hides the controls early.
void PlayerItemsFader::FadeSwitcher() {
    _waitTween.Kill();
    _fadeTween.Kill();
    _fadeTween = Tweens::Fade(*_canvasGroup, _faded ? 1 : 0, FadeSeconds);
    // Clicks are let in or shut out at once, not at the end of the fade.
    _canvasGroup->SetInteractable(_faded);
    _canvasGroup->SetBlocksRays(_faded);
    if (_faded) WaitAndSwitchOff();
    _faded = !_faded;
}

// Meant for visible controls, since the delayed call switches whatever state it finds. Stopping
// the earlier wait leaves one pending at most.
void PlayerItemsFader::WaitAndSwitchOff() {
    _waitTween.Kill();
    _waitTween = Tweens::DelayedCall(*this, _waitTimeForFade, [this] { FadeSwitcher(); });
}

}  // namespace Morwick::Video
