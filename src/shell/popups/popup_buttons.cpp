/*
 * Turns button clicks into a dispatched signal or a swapped picture. Both components listen to
 * their button only while enabled. Each icon change, by click or by call, ends in ShowState, which
 * sets flag and sprite together.
 */
#include "shell/popups/popup_buttons.h"

#include "runtime/graphics/sprite.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/button.h"

namespace Morwick {

void PopupCloser::Describe(Type<PopupCloser>& type) {
    type.Field("_button", &PopupCloser::_button).Method("ClosePopup", &PopupCloser::ClosePopup);
}

void PopupCloser::OnEnabled() { ListenWhileEnabled(_button->OnClick, &PopupCloser::ClosePopup); }

void PlayAndPauseIconsSwitcher::Describe(Type<PlayAndPauseIconsSwitcher>& type) {
    using Self = PlayAndPauseIconsSwitcher;
    type.Field("_playIcon", &Self::_playIcon)
        .Field("_pauseIcon", &Self::_pauseIcon)
        .Field("_iconImage", &Self::_iconImage)
        .Field("_isPause", &Self::_isPause)
        .Method("ChangeIconState", &Self::ChangeIconState)
        .Method("ChangeStateToPlay", &Self::ChangeStateToPlay)
        .Method("ChangeStateToPause", &Self::ChangeStateToPause);
}

// The button must sit on the same object and be fetched before OnEnabled listens to it.
void PlayAndPauseIconsSwitcher::OnCreated() { _iconSwitcher = Get<Button>(); }

void PlayAndPauseIconsSwitcher::OnEnabled() {
    ListenWhileEnabled(_iconSwitcher->OnClick, &PlayAndPauseIconsSwitcher::ChangeIconState);
}

void PlayAndPauseIconsSwitcher::ShowState(bool isPause) {
    _isPause = isPause;
    // With _isPause true, a click passes false and shows the pause picture. Until the first change
    // the image keeps its authored sprite.
    _iconImage->SetSprite(isPause ? _playIcon : _pauseIcon);
}

}  // namespace Morwick
