/*
 * Solves a jigsaw in whichever of its two modes the scene holds, told apart by whether a
 * PuzzlePreparation exists. In one, pieces are dragged from the tray to their pairs, after a first
 * stray drop; in the other, they are tapped until upright.
 */
#include "drive/games.h"
#include "games/jigsaw/drag_mode.h"
#include "games/jigsaw/rotate_mode.h"

namespace Morwick::Drive {
namespace {

using namespace Jigsaw;

void PlayDragMode(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    const SceneObject& tray = At("Tray");
    driver.WaitUntil("the pieces", [&] { return tray.ChildCount() > 0; });
    // Taken before the stray drag, so that the piece's return can be recognised.
    const int count = tray.ChildCount();

    driver.WaitUntilTappable(tray.Child(0));
    driver.Drag(tray.Child(0), Spot::InWorld({-7, -4}));
    driver.WaitUntil("the stray piece to return", [&] { return tray.ChildCount() == count; });

    while (tray.ChildCount() > 0) {
        // Each pass takes one piece out of the tray, so this holds only once: with 9 pieces, when
        // 4 are left.
        if (tray.ChildCount() == count / 2) playthrough.markMiddle();
        const SceneObject& piece = tray.Child(0);
        driver.WaitUntilTappable(piece);
        driver.Drag(piece, Spot::InWorld(piece.Get<PuzzlePiece>().PuzzlePair().Object().Position()));
        Require(piece.Get<PuzzlePieceDropHandler>().IsDropped(), piece.Name() + " did not stay on its place");
    }
}

void PlayRotateMode(const Playthrough& playthrough) {
    Driver& driver = playthrough.driver;
    const auto& collider = driver.WaitFor<PieceRotator>().Get<Collider>();
    driver.WaitUntil("the pieces to be turned", [&] { return collider.IsEnabled(); });
    driver.Wait(1.5F);
    playthrough.markMiddle();

    for (const auto& piece : Scenes::FindAll<PieceRotator>()) {
        const auto isUpright = [&] { return std::abs(DeltaAngle(piece->Object().Euler().z, 0)) < 1; };
        // Three taps are the most that a piece turned in quarters can need.
        for (int taps = 0; !isUpright(); ++taps) {
            Require(taps < 3, piece->Object().Name() + " does not come upright");
            driver.Tap(*piece);
            driver.Wait(0.6F);
        }
    }
}

void Play(const Playthrough& playthrough) {
    if (Scenes::Find<PuzzlePreparation>()) return PlayDragMode(playthrough);
    PlayRotateMode(playthrough);
}

const Player player({"JigsawPuzzleData"}, Play);

}  // namespace
}  // namespace Morwick::Drive
