/*
 * Plays the letter puzzle to its end: while "Plaster/Content" has a child, that first child is
 * dragged to its pair object, and the second one is first dropped on a wrong place.
 */
#include "drive/games.h"
#include "games/letter_puzzle/drag_steps.h"

namespace Morwick::Drive {
namespace {

void Play(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    const SceneObject& home = At("Plaster/Content");
    const auto itemWaits = [&] { return home.ChildCount() > 0; };

    for (int placed = 0;; ++placed) {
        driver.WaitUntil("the next item", [&] { return itemWaits() || HasGameEnded(); });
        if (HasGameEnded()) return;
        const auto& item = home.Child(0).Get<LetterPuzzle::PositionChangerDrag>();
        driver.WaitUntilTappable(item.Object());
        if (placed == 1) {
            driver.Drag(item, "Board/Place 3");
            // The same item is dragged again below, so it must be back and tappable first.
            driver.WaitUntil("the stray item to return", itemWaits, 3);
            driver.WaitUntilTappable(item.Object());
        }
        if (placed == 2) playthrough.markMiddle();
        driver.Drag(item, item.PairObject());
    }
}

const Player player({"AbcPuzzleGameData"}, Play);

}  // namespace
}  // namespace Morwick::Drive
