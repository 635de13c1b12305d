/*
 * Plays a matching game by making one wrong move and then right ones until the game ends. FindMove
 * picks a pair from the scene, MakeMove waits for it, drags it and checks the answer, and Play
 * sets the order and limits the count.
 */
#include "drive/games.h"
#include "games/matching/items.h"

namespace Morwick::Drive {

namespace {

using Matching::ItemSlot;
using Matching::MatchingItem;

struct Move {
    Handle<MatchingItem> item;
    Handle<ItemSlot> slot;
};

/// An item that can be picked up, and an open slot that will take it, or else refuse it.
std::optional<Move> FindMove(bool right) {
    for (const auto& item : Scenes::FindAll<MatchingItem>()) {
        for (const auto& slot : Scenes::FindAll<ItemSlot>()) {
            const bool possible = slot->CanDropItem() && IsReachable(item->Object()) && IsReachable(slot->Object());
            // Equal ids make a right pair: item 3 on slot 3 is found for true, item 3 on slot 4
            // for false.
            if (possible && (item->Id() == slot->Id()) == right) return Move{item, slot};
        }
    }
    return std::nullopt;
}

/// Answers false when the game ends before there is such a move.
bool MakeMove(Driver& driver, bool right) {
    constexpr float AppearSeconds = 0.6F;
    driver.WaitUntil("a move", [right] { return HasGameEnded() || FindMove(right); });
    if (HasGameEnded()) return false;
    driver.Wait(AppearSeconds);

    // Searched again, because the scene may have changed during the pause.
    const std::optional<Move> move = FindMove(right);
    Require(move.has_value(), "The move is gone before it was made");
    driver.Drag(*move->item, *move->slot);
    Require(move->item->Get<IDroppable>().IsDropped() == right,
            fmt::format(R"(The slot "{}" {} "{}")", move->slot->Id(), right ? "refused" : "took", move->item->Id()));
    return true;
}

void Play(const Playthrough& playthrough) {
    constexpr float ReturnSeconds = 1;
    Driver& driver = playthrough.driver;
    Require(MakeMove(driver, false), "The game ended unplayed");
    driver.Wait(ReturnSeconds);
    for (int moves = 1; MakeMove(driver, true); ++moves) {
        Require(moves < 100, "The game doesn't end");
        // The condition has already made the move, so this is true just after the second right
        // one.
        if (moves != 2) continue;
        driver.Wait(0.65F);
        playthrough.markMiddle();
    }
}

const Player player({"MechanicData", "LowerLetterData"}, Play);

}  // namespace

}  // namespace Morwick::Drive
