#pragma once

#include "runtime/core/resource.h"
#include "runtime/scene/component.h"

namespace Morwick {

class Button;
class Image;
class Sprite;

struct ClosePopupSignal : Signal<> {};

/// Dispatches `ClosePopupSignal` when a button is clicked.
class PopupCloser final : public Component {
public:
    static void Describe(Type<PopupCloser>& type);

    static void ClosePopup() { Dispatch<ClosePopupSignal>(); }

private:
    void OnEnabled() override;

    Handle<Button> _button;
};

/// Swaps between a play and a pause picture at each click of the button on its object.
class PlayAndPauseIconsSwitcher final : public Component {
public:
    static void Describe(Type<PlayAndPauseIconsSwitcher>& type);

    void ChangeIconState() { ShowState(!_isPause); }
    void ChangeStateToPlay() { ShowState(true); }
    void ChangeStateToPause() { ShowState(false); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ShowState(bool isPause);

    Asset<Sprite> _playIcon;
    Asset<Sprite> _pauseIcon;
    Handle<Image> _iconImage;
    Handle<Button> _iconSwitcher;
    bool _isPause = true;  ///< The play picture shows while it is paused.
};

}  // namespace Morwick
