/*
 * Plays cut-out games through simulated touches and checks where pieces land, which clips sound
 * and when a level counts as complete. The fixture opens a game, listens for its completion and
 * drops the panel's piece at a chosen distance from its target. The tests then step time and look
 * at scene objects by path, so they depend on the object names in the games' content. A last test
 * drives the scaling component alone, without the app.
 */
#include "drive/games.h"
#include "games/cut_out/cutout_game.h"
#include "games/framework/signals.h"
#include "runtime/animation/animator.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/camera.h"
#include "runtime/scene/content.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/text/label.h"
#include "support/app_test.h"
#include "support/scene_test.h"

namespace Morwick::Cutout {
namespace {

using Drive::Spot;
using ::testing::Contains;

class CutOutTest : public AppTest {
protected:
    // Starts the app itself, so a test that opens a second game must first begin a new run. The
    // flag is not reset here and keeps an earlier completion.
    void Open(const std::string& id) {
        Start();
        Drive::OpenGame(*this, Drive::FindGame(id));
        SignalOf<LevelCompletedSignal>().Add([this] { completed = true; });
    }

    /// Lets go of the panel's piece so many units right of its shade.
    PositionCheckerOnDrag& DropPiece(float miss) {
        // Waiting first lets a test call this again straight after a drop, while the next piece is
        // still on its way. The distance is in world units along x, so 0 lands on the target's
        // position.
        auto& piece = WaitUntilTappable("Home/Piece").Get<PositionCheckerOnDrag>();
        Drag(piece, Spot::InWorld(piece.PairObject()->Position() + Vec3(miss, 0, 0)));
        return piece;
    }

    static std::string TextAt(const std::string& path) { return At(path).Get<Label>().Text(); }

    bool completed = false;
};

TEST_F(CutOutTest, APieceIsPlacedFromWithinOneUnitAndOtherwiseReturnsWithANo) {
    Open("build-cat");
    // This drop and the later one at 0.99 bracket the limit of one unit from both sides.
    auto& piece = DropPiece(1.005F);
    EXPECT_EQ(At("Watching Pimble").Get<Animator>().CurrentState().name, "No");
    EXPECT_FALSE(Drive::IsReachable(piece.Object()));
    WaitUntilTappable(piece.Object());
    EXPECT_EQ(piece.Object().LocalPosition(), Vec3(0));

    // Read before the drop, because a placed piece no longer has a pair object to ask.
    const Vec3 place = piece.PairObject()->Position();
    DropPiece(0.99F);
    Wait(0.15F);
    EXPECT_FALSE(piece.PairObject());
    EXPECT_LT(glm::distance(piece.Object().Position(), place), 1e-4);
    EXPECT_FALSE(Drive::IsReachable(piece.Object()));
    EXPECT_EQ(At("Panel/Home").ChildCount(), 0) << "The next piece waits for this one's sound";
    EXPECT_THAT(TakeClips(), Contains("voice/sounds/c"));
}

TEST_F(CutOutTest, PhonicsOffersAReplayAfterEachClipAndCompletesOnlyAfterTheSecond) {
    // Silent clips of known length make the waits below exact: 1.1 s outlasts the first clip,
    // while 1.8 s falls short of the second and a further 0.3 s, 2.1 s in all, passes its end.
    Content::Define("voice/letters/B", AudioClip::Silent(1));
    Content::Define("voice/phonics/b", AudioClip::Silent(2));
    Open("phonics-b");
    EXPECT_EQ(TextAt("Letter Item/Tile/Letter"), "Bb");
    EXPECT_EQ(TextAt("Word Item/Tile/Letter") + "|" + TextAt("Rest Of Word"), "b|us");
    EXPECT_EQ(TextAt("Home/Piece/Tile/Letter"), "Bb");

    DropPiece(0);
    EXPECT_EQ(TextAt("Home/Piece/Tile/Letter"), "b");
    EXPECT_EQ(Scenes::FindObject("Replay Letter"), nullptr);
    Wait(1.1F);
    // Takes away the clips heard so far, so that the letter found next can be put down to the tap.
    TakeClips();
    Tap("Replay Letter");
    EXPECT_THAT(TakeClips(), Contains("voice/letters/B"));

    DropPiece(0);
    Wait(1.8F);
    EXPECT_FALSE(completed);
    Wait(0.3F);
    EXPECT_TRUE(completed);
    EXPECT_NE(Scenes::FindObject("Replay Sound"), nullptr);
}

TEST_F(CutOutTest, TheSidePanelComesWhollyOnScreenAndLeavesItWhileAPieceIsCarried) {
    for (const Vec2i size : {Vec2i(1920, 1080), Vec2i(2400, 1080), Vec2i(2048, 1536)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // Open starts the app, so each size after the first needs a fresh run. The size is set
        // before opening, so that the scene is laid out for it.
        if (IsRunning()) NewRun();
        Screen::SetSize(size);
        Open("phonics-a");
        const SceneObject& piece = WaitUntilTappable("Home/Piece");
        // Measured anew at each call, since the tray moves. Corners 0 and 2 are opposite, and
        // taking the minimum and maximum gives a proper rectangle whichever way round they lie.
        const auto tray = [] {
            const auto corners = At("Panel/Tray").FindRect()->WorldCorners();
            return Rect::Between(glm::min(Vec2(corners[0]), Vec2(corners[2])),
                                 glm::max(Vec2(corners[0]), Vec2(corners[2])));
        };
        const Rect view = Handle(Camera::Main())->View();
        Wait(0.5F);
        EXPECT_TRUE(view.Contains(tray().Min()) && view.Contains(tray().Max()));

        Press(piece);
        // The piece stays held during the wait and the check, because the panel is expected off
        // screen only during the carry.
        MoveTo(Spot::InWorld(Vec2(piece.Position()) - Vec2(2, 0)), 5);
        Wait(0.5F);
        EXPECT_GE(tray().Min().x, view.Max().x);
        Release();
    }
}

TEST_F(CutOutTest, APhonicsLetterOfOneCharacterIsLoggedAndBackStillWorks) {
    std::string json = Content::ReadDocument("phonics/B").ToJson();
    // The quotes belong to the match, hence four characters. If the text were absent, find would
    // return npos and replace would throw, so the test cannot run on unchanged content.
    json.replace(json.find("\"Bb\""), 4, "\"B\"");
    Content::Define("phonics/B", "template", Data::FromJson(json));
    AllowError("needs two pieces and a letter of two characters");
    Open("phonics-b");
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1U);
    TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
}

using ScalerTest = SceneTest;

TEST_F(ScalerTest, ANewScalingReplacesTheRunningOneAndItsCompletion) {
    LoadObjects(R"([{"name": "Piece", "scale": 2, "components": ["Cutout.Scaler"]}])");
    auto& scaler = At("Piece").Get<Scaler>();
    // This completion must not run once ScaleUp takes over; if it does, it fails the test. The
    // expected 2.8 is 1.4 times the object's own scale of 2, not a multiple of a half-shrunk size.
    scaler.ScaleDown([] { ADD_FAILURE(); });
    scaler.ScaleUp();
    RunFor(0.2F);
    EXPECT_EQ(At("Piece").LocalScale(), Vec3(2.8F, 2.8F, 1));
}

}  // namespace
}  // namespace Morwick::Cutout
