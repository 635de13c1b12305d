#include "drive/games.h"
#include "games/picture_fill/dragging.h"

namespace Morwick::Drive {

namespace {

using PictureFill::DraggableItem;

/// The item in the open side panel, if there is one.
DraggableItem* WaitingItem() {
    auto* item = At("Plaster/Content").FindInChildren<DraggableItem>();
    return item && IsReachable(item->Object()) ? item : nullptr;
}

/// No move is wrong here, so it takes turns at tapping an item and at dropping one far from its slot.
void Play(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    for (int moves = 0;; ++moves) {
        driver.WaitUntil("an item", [] { return HasGameEnded() || WaitingItem(); });
        if (HasGameEnded()) return;
        Require(moves < 100, "The game doesn't end");

        const SceneObject& item = WaitingItem()->Object();
        driver.WaitUntilTappable(item);
        if (moves == 1) playthrough.markMiddle();
        if (moves % 2 == 0) {
            driver.Drag(item, Spot::InWorld({0, -4.5F}));
        } else {
            driver.Tap(item);
        }
    }
}

const Player player({"ColorsPuzzleGameData", "ShapesPuzzleGameData", "NumberPuzzleGameData", "MathPuzzleGameData"},
                    Play);

}  // namespace

}  // namespace Morwick::Drive
