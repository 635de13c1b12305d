/*
 * Connects auto-play and its buttons through signals. The dispatcher sends `AutoPlaySignal`, and
 * the controller answers by showing the pause button while auto-play is on and the play button
 * while it is off.
 */
#include "books/auto_play_buttons.h"

#include "books/signals.h"
#include "games/framework/signals.h"

namespace Morwick::Books {

void AutoPlayDispatcher::SetAutoPlay(bool autoPlay) const { Dispatch<AutoPlaySignal>(autoPlay); }

void AutoPlayDispatcher::OnEnabled() { ListenWhileEnabled<GameCompleteSignal>(&AutoPlayDispatcher::DisableAutoPlay); }

void AutoPlayerController::Describe(Type<AutoPlayerController>& type) {
    type.Field("_playButton", &AutoPlayerController::_playButton)
        .Field("_pauseButton", &AutoPlayerController::_pauseButton)
        .Field("_disableButtonsOnComplete", &AutoPlayerController::_disableButtonsOnComplete);
}

void AutoPlayerController::OnEnabled() {
    ListenWhileEnabled<AutoPlaySignal>([this](bool autoPlay) {
        _playButton->Object().SetActive(!autoPlay);
        _pauseButton->Object().SetActive(autoPlay);
    });
    ListenWhileEnabled<GameCompleteSignal>([this] {
        // The flag is read when the game completes, not when the listener is added.
        if (!_disableButtonsOnComplete) return;
        // Both buttons are disabled, since either may be the one on show.
        _playButton->SetInteractable(false);
        _pauseButton->SetInteractable(false);
    });
}

}  // namespace Morwick::Books
