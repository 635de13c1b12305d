/*
 * Spells the word by dragging each reachable loose letter to a slot that is free for it, until the
 * game ends. The first letter is dropped on the card beforehand, to show that only a slot takes
 * it.
 */
#include "drive/games.h"
#include "games/spelling/letters.h"

namespace Morwick::Drive {
namespace {

using Spelling::DraggabeLetter;
using Spelling::NonDraggableLetter;

/// A letter that can be picked up now, or null.
DraggabeLetter* LooseLetter() {
    for (const auto& letter : At("Loose Letters").FindAllInChildren<DraggabeLetter>()) {
        if (IsReachable(letter->Object())) return letter.Get();
    }
    return nullptr;
}

const NonDraggableLetter& FreeSlotFor(const DraggabeLetter& letter) {
    for (const auto& slot : At("Slots").FindAllInChildren<NonDraggableLetter>()) {
        // A slot whose collider is off is passed over, so the second "o" of "moon" can go to the
        // other slot.
        if (slot->IsTheSameLetter(letter.Character()) && slot->Get<Collider>().IsEnabled()) return *slot;
    }
    throw Failure("No slot is free for the letter " + letter.Character());
}

void Play(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    for (int placed = 0;; ++placed) {
        driver.WaitUntil("a letter to drag", [] { return HasGameEnded() || LooseLetter(); });
        if (HasGameEnded()) return;
        // The wait ended with a letter and not with the game's end, so this isn't null.
        const DraggabeLetter& letter = *LooseLetter();
        if (placed == 0) {
            driver.Drag(letter, "Card");
            Require(!letter.AlreadyEntered(), "A letter is placed away from its slot");
            // The same letter is dragged again below, so it has to be within reach first.
            driver.WaitUntilTappable(letter.Object());
        }
        if (placed == 1) playthrough.markMiddle();
        driver.Drag(letter, FreeSlotFor(letter));
        Require(letter.AlreadyEntered(), "The letter " + letter.Character() + " does not snap into its slot");
    }
}

const Player player({"SpellingWordGameData"}, Play);

}  // namespace
}  // namespace Morwick::Drive
