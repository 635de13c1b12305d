#pragma once

#include "runtime/core/event.h"

// The steps of a round, in order.

namespace Morwick::Spelling {

class DraggabeLetter;

/// A letter has snapped into a slot.
struct LetterPlacedSignal : Signal<DraggabeLetter&> {};
/// Every slot of the word is filled.
struct WordMatchedSignal : Signal<> {};
/// "B is for" and the word have been spoken.
struct WordSoundPlayedSignal : Signal<> {};
/// The round's last sound is over.
struct ObjectSoundPlayedSignal : Signal<> {};

}  // namespace Morwick::Spelling
