/*
 * Plays the jigsaw and turning games in the running app, through drags and taps as a child would
 * make them. Open starts the app, enters a game and then subscribes to its signals, which fill a
 * count of placed pieces and the times of the level's and the game's end. The tests wait out the
 * animations and compare these values with the scene. One test calls the cutter directly to time
 * it.
 */
#include <ctime>

#include "drive/games.h"
#include "games/framework/signals.h"
#include "games/jigsaw/drag_mode.h"
#include "games/jigsaw/rotate_mode.h"
#include "runtime/scene/content.h"
#include "support/app_test.h"

namespace Morwick::Jigsaw {
namespace {

using Drive::Spot;

class JigsawTest : public AppTest {
protected:
    void Open(const std::string& id) {
        Start();
        Drive::OpenGame(*this, Drive::FindGame(id));
        SignalOf<PieceCorrectSignal>().Add([this] { ++placed; });
        SignalOf<LevelEndSignal>().Add([this] { levelEndedAt = Time::Now(); });
        SignalOf<GameEndingSignal>().Add([this] { gameEndedAt = Time::Now(); });
    }

    /// Lets go of the tray's first piece so many units right of its place.
    PuzzlePiece& DropFirstPiece(float miss) {
        // Looked up anew for each drop: a placed piece has left the tray, while a missed one is
        // back in front.
        auto& piece = At("Tray").Child(0).Get<PuzzlePiece>();
        WaitUntilTappable(piece.Object());
        Drag(piece, Spot::InWorld(piece.PuzzlePair().Object().Position() + Vec3(miss, 0, 0)));
        return piece;
    }

    int placed = 0;
    double levelEndedAt = 0;
    double gameEndedAt = 0;
};

TEST_F(JigsawTest, APieceSnapsFromWithinOneUnitAndOtherwiseReturnsAsItWas) {
    Open("jigsaw-safari");
    PuzzlePiece& piece = DropFirstPiece(1.01F);
    Wait(0.55F);
    EXPECT_EQ(&At("Tray").Child(0), &piece.Object());
    EXPECT_EQ(piece.SpriteObject().LocalScale(), piece.PositionedScale());
    EXPECT_EQ(piece.SpriteObject().Get<SpriteRenderer>().SortingOrder(), 5);

    // The same piece is dropped just inside the limit. It counts when its slide is over and not at
    // the drop: nothing after 0.4 seconds, one after 0.55.
    DropFirstPiece(0.99F);
    Wait(0.4F);
    EXPECT_EQ(placed, 0);
    Wait(0.15F);
    EXPECT_EQ(placed, 1);
    EXPECT_LT(glm::distance(piece.SpriteObject().Position(), piece.PuzzlePair().SpriteObject().Position()), 1e-3);
    EXPECT_FALSE(Drive::IsReachable(piece.Object()));
}

TEST_F(JigsawTest, TheTwelfthPieceStartsTheFunFactsAndTheirEndEndsTheGame) {
    Content::Define("voice/jigsaw/safari-1", AudioClip::Silent(2));
    Content::Define("voice/jigsaw/safari-2", AudioClip::Silent(3));
    Open("jigsaw-safari");
    for (int piece = 0; piece < 12; ++piece) {
        // Runs before each of the twelve drops, so it also proves that eleven placed pieces don't
        // end the level. The two facts then last 2 + 3 = 5 seconds.
        EXPECT_EQ(levelEndedAt, 0);
        DropFirstPiece(0);
    }
    WaitUntil("the ending", [this] { return gameEndedAt > 0; });
    EXPECT_NEAR(gameEndedAt - levelEndedAt, 5, 0.05);
}

TEST_F(JigsawTest, OnlyAConfirmedPreviewChangesTheLevel) {
    Open("jigsaw-farm");
    TapWhenReady("Show Levels");
    TapWhenReady("Level 20");
    // The later choice replaces the first one's preview, hence 12 pieces. Closing it leaves the
    // running level at 6 and the tray playable; the 20 pieces come after Confirm.
    TapWhenReady("Level 12");
    EXPECT_EQ(At("Preview Board").ChildCount(), 12);
    TapWhenReady("Close Preview");
    DropFirstPiece(0);
    Wait(0.6F);
    EXPECT_EQ(Scenes::FindObject("Level Panel"), nullptr);
    EXPECT_EQ(JigsawPuzzleData::LaunchedLevel().Level(), 6);

    TapWhenReady("Show Levels");
    TapWhenReady("Level 20");
    TapWhenReady("Confirm");
    // The tray may be absent while the new cut loads, so it is looked for before its children are
    // counted.
    WaitUntil("the new cut", [] { return Scenes::FindObject("Tray") && At("Tray").ChildCount() == 20; });
}

/// The seconds of processor time that this thread has used; unlike the wall clock, other work on the machine doesn't
/// add to it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TEST_F(JigsawTest, TheLargestJigsawIsCutInUnderATenthOfASecond) {
    Open("jigsaw-winter");
    WaitUntil("the cut", [] { return Scenes::FindObject("Tray") && At("Tray").ChildCount() == 20; });
    auto& cutter = *Scenes::Find<PuzzleGenerator_Runtime>();
    const auto picture = Content::Load<Texture>("jigsaw/winter");

    // Other load can only add to a measurement, so the smallest of three comes closest to the
    // cut's own cost. Clearing the old pieces stays outside the timed stretch.
    double fastest = 1;
    for (int cut = 0; cut < 3; ++cut) {
        cutter.DestroyPieces();
        RunFrames();
        const double before = ThreadSeconds();
        cutter.CreatePuzzleFromImage(picture);
        fastest = std::min(fastest, ThreadSeconds() - before);
    }
    EXPECT_EQ(At("Tray").ChildCount(), 20);
    RecordProperty("cut_ms", static_cast<int>(fastest * 1000));
#ifndef __SANITIZE_ADDRESS__  // Which makes everything several times slower.
    EXPECT_LT(fastest, 0.1);
#endif
}

TEST_F(JigsawTest, RowsTurnOneAfterAnotherAndTheHintPulsesTheFirstPiece) {
    Open("jigsaw-town");
    const auto pieces = Scenes::FindAll<PieceRotator>();
    ASSERT_EQ(pieces.size(), 9U);
    WaitUntil("the first turn", [&] { return pieces[0]->RotationCount() > 0; });
    // Three more pieces have turned every 0.2 seconds, one row at a time. The loop takes 0.6
    // seconds, so the hint is checked about 4.1 seconds after the first turn and is over 1.6
    // later.
    for (const int turned : {3, 6, 9}) {
        EXPECT_EQ(std::ranges::count_if(pieces, [](const auto& piece) { return piece->RotationCount() > 0; }), turned);
        Wait(0.2F);
    }
    Wait(3.5F);
    EXPECT_GT(pieces[0]->Object().LocalScale().x, 1.1F);
    Wait(1.6F);
    EXPECT_EQ(pieces[0]->Object().LocalScale(), Vec3(1));
}

TEST_F(JigsawTest, APieceCountsOnceAfterAFullTurnAndTheLastShowsThePicture) {
    Open("jigsaw-garden");
    Wait(3.2F);
    for (int expected = 0; const auto& piece : Scenes::FindAll<PieceRotator>()) {
        // Pieces may have turned already, so each gets just the taps it lacks: one that stands at
        // 1 needs three. The count is checked before each tap, which shows that a partial turn
        // places nothing.
        for (int turns = piece->RotationCount(); turns < 4; ++turns) {
            EXPECT_EQ(placed, expected);
            Tap(*piece);
            Tap(*piece);  // Falls into the turn.
            Wait(0.5F);
        }
        piece->Rotate();  // Even a scene that left the piece tappable can't count it again.
        Wait(0.55F);
        EXPECT_EQ(placed, ++expected);
    }
    EXPECT_EQ(Scenes::FindObject("Pieces"), nullptr);
    EXPECT_EQ(At("Whole Picture").LocalScale(), Vec3(1.5F));
}

}  // namespace
}  // namespace Morwick::Jigsaw
