#pragma once

#include <memory>
#include <queue>

#include "runtime/core/event.h"
#include "runtime/core/resource.h"

// What a game and the framework's components in its scene tell each other.

namespace Morwick {

class AudioClip;

/// The child has solved the round.
struct LevelCompletedSignal : Signal<> {};
/// The round's praise is over: the game goes on to its next round, or ends.
struct LevelEndSignal : Signal<> {};
/// The game's content is finished, and the child may end it with the complete button.
struct GameCompleteSignal : Signal<> {};
/// The game is over: its skills are credited, the closing sequence plays and the scene is left.
struct GameEndingSignal : Signal<> {};
/// The task has been said to its end.
struct TaskPlayEndSignal : Signal<> {};
/// The child made a wrong drop or move.
struct WrongActionSignal : Signal<> {};
/// The side panel has slid in, so the item in it may sort itself. Follows `OnPopupShowedSignal`.
struct CanvasOverrideEnablerSignal : Signal<> {};

using SoundQueue = std::queue<Asset<AudioClip>>;

/// Plays clips one after another. The player empties the queue as it goes.
struct StartSoundsPlayingByTurnSignal : Signal<const std::shared_ptr<SoundQueue>&> {};
/// A queue of clips has been played to its end.
struct ItemSoundPlayed : Signal<> {};

}  // namespace Morwick
