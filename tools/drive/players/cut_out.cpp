/*
 * Drags each piece from its home onto its paired shade until the game ends. The first piece is
 * dropped astray beforehand and has to come back.
 */
#include "drive/games.h"
#include "games/cut_out/piece.h"

namespace Morwick::Drive {
namespace {

/// Plays the cut-out puzzles and the phonics games.
void Play(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    const SceneObject& home = At("Panel/Home");
    const auto pieceWaits = [&] { return home.ChildCount() > 0; };

    for (int placed = 0;; ++placed) {
        driver.WaitUntil("the next piece", [&] { return pieceWaits() || HasGameEnded(); });
        if (HasGameEnded()) return;
        const auto& piece = home.Child(0).Get<Cutout::PositionCheckerOnDrag>();
        driver.WaitUntilTappable(piece.Object());
        if (placed == 0) {
            driver.Drag(piece, Spot::InWorld({-8, -4}));
            // The piece must be home again as soon as the drag returns; only its becoming tappable
            // may take longer.
            Require(pieceWaits(), "The stray piece does not return");
            driver.WaitUntilTappable(piece.Object());
        }
        if (placed == 1) playthrough.markMiddle();
        driver.Drag(piece, *piece.PairObject());
        // An empty pair is the sign that the piece was accepted.
        driver.WaitUntil(
            "the piece to take its shade's place", [&] { return !piece.PairObject(); }, 1);
    }
}

const Player player({"CutoutPuzzleGameData"}, Play);

}  // namespace
}  // namespace Morwick::Drive
