/*
 * Relays round signals: a solved round leads to its end signal after the praise clip's length or
 * after one second, and the finished content swaps the back button for the complete button.
 */
#include "games/framework/rounds.h"

#include "foundation/utility.h"
#include "games/framework/sound_queue.h"

namespace Morwick {

void LevelSoundPlayer::Describe(Type<LevelSoundPlayer>& type) { type.Field("_clip", &LevelSoundPlayer::_clip); }

void LevelSoundPlayer::OnLevelWin() {
    // The timer runs beside the clip and counts its length; it does not wait for the player to
    // report its end.
    GameSoundsCollectionToPlay::PlaySounds({_clip});
    Utility::Timeout(*this, LengthOf(_clip), [] { Dispatch<LevelEndSignal>(); });
}

void LevelSounds::OnLevelWin() {
    Utility::Timeout(*this, 1, [] { Dispatch<LevelEndSignal>(); });
}

void GameCompletion::Describe(Type<GameCompletion>& type) {
    type.Field("_completeButton", &GameCompletion::_completeButton)
        .Field("_backButton", &GameCompletion::_backButton)
        .Method("CompleteGame", &GameCompletion::CompleteGame);
}

void GameCompletion::EnableCompleteButton() const {
    _backButton->SetActive(false);
    _completeButton->SetActive(true);
}

}  // namespace Morwick
