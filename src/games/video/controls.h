#pragma once

#include "runtime/input/pointer_event.h"
#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"

namespace Morwick {

class Button;
class CanvasGroup;
class RectTransform;
class Slider;
class VideoPlayer;

namespace Video {

class VideoCurrentTime;

/// Keeps the slider, the buffered bar and the time with the player, and lets the slider seek. The video waits while the
/// slider is held.
class VideoTransport final : public Component {
public:
    static void Describe(Type<VideoTransport>& type);

private:
    void OnEnabled() override;
    void OnUpdate() override;

    Handle<VideoPlayer> _mediaPlayer;
    Handle<Slider> _slider;
    Handle<RectTransform> _bufferedBar;
    Handle<VideoCurrentTime> _currentTime;
    bool _resumeOnRelease = false;
};

/// Swaps the play and pause buttons at a click on either.
class PlayPauseSwitcher final : public Component {
public:
    static void Describe(Type<PlayPauseSwitcher>& type);

    void SwitchButtons();
    void ActivatePause() const;

private:
    void OnEnabled() override;

    Handle<Button> _playButton;
    Handle<Button> _pauseButton;
    bool _playVisible = false;
};

/// Tells that a finger has taken hold of the slider.
class SliderRuler final : public Component, public IPressReceiver {
public:
    struct OnDragSlider : Signal<> {};

    void OnPointerDown(PointerEvent& /*event*/) override { Dispatch<OnDragSlider>(); }
};

/// Fades the controls out after a while, and in or out at a tap on the picture.
class PlayerItemsFader final : public Component {
public:
    static void Describe(Type<PlayerItemsFader>& type);

    void FadeSwitcher();
    void WaitAndSwitchOff();
    /// Leaves the controls up until the next tap on the picture.
    void DeleteWaiting() const { _waitTween.Kill(); }

private:
    void OnEnabled() override;
    void OnStart() override { WaitAndSwitchOff(); }

    Handle<CanvasGroup> _canvasGroup;
    Handle<Button> _fadeSwitcher;
    float _waitTimeForFade = 3;
    bool _faded = false;
    Tween _waitTween;
    Tween _fadeTween;
};

}  // namespace Video

}  // namespace Morwick
