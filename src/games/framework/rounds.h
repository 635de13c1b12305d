#pragma once

#include "games/framework/signals.h"
#include "runtime/scene/component.h"

// The relays between the round signals. A game of rounds carries exactly one of the first two: with none it hangs, and
// with both it skips rounds.

namespace Morwick {

/// Ends a round once its praise has been spoken.
class LevelSoundPlayer final : public Component {
public:
    static void Describe(Type<LevelSoundPlayer>& type);

private:
    void OnEnabled() override { ListenWhileEnabled<LevelCompletedSignal>(&LevelSoundPlayer::OnLevelWin); }

    void OnLevelWin();

    Asset<AudioClip> _clip;
};

/// Ends a round a second after it was solved, without praise.
class LevelSounds final : public Component {
    void OnEnabled() override { ListenWhileEnabled<LevelCompletedSignal>(&LevelSounds::OnLevelWin); }

    void OnLevelWin();
};

/// Ends the game with its first round.
class GameEnder final : public Component {
    void OnEnabled() override { ListenWhileEnabled<LevelEndSignal>(&GameEnder::EndGame); }

    void EndGame() const { Dispatch<GameEndingSignal>(); }
};

/// Swaps the back button for the complete button once the game's content is finished.
class GameCompletion final : public Component {
public:
    static void Describe(Type<GameCompletion>& type);

    void CompleteGame() const { Dispatch<GameEndingSignal>(); }

private:
    void OnEnabled() override { ListenWhileEnabled<GameCompleteSignal>(&GameCompletion::EnableCompleteButton); }

    void EnableCompleteButton() const;

    Handle<SceneObject> _completeButton;
    Handle<SceneObject> _backButton;
};

}  // namespace Morwick
