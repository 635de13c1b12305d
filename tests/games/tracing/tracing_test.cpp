/*
 * Plays the letter tracing games with a simulated finger and checks strokes, paint, signals and
 * scene changes. The fixture opens a game by its id, waits until the drawer takes drags and then
 * moves the finger along the curve of the current stroke, so that tests speak of progress from 0
 * to 1 and not of pixels. A listener counts the finished strokes, and paint is measured by reading
 * back the page's texture. Drawer, stroke and page are looked up anew at each use, so they belong
 * to the letter then in play.
 */
#include <set>

#include "drive/games.h"
#include "foundation/particles.h"
#include "games/framework/signals.h"
#include "games/tracing/guides.h"
#include "games/tracing/letters.h"
#include "games/tracing/tracer.h"
#include "runtime/core/random.h"
#include "runtime/graphics/pixels.h"
#include "support/app_test.h"

namespace Morwick::TraceSymbol {
namespace {

using Drive::Spot;

class TracingTest : public AppTest {
protected:
    explicit TracingTest(Vec2i screenSize = {1920, 1080}) : AppTest({.screenSize = screenSize}) {}

    // The counter is added before the app starts, so no stroke goes uncounted. A second call would
    // add it and start the app again; a test that reopens a game calls Drive::OpenGame itself.
    void Open(const std::string& id) {
        Tracer::OnShapeComplete().Add(listener, [this] { ++strokesDone; });
        Start();
        Drive::OpenGame(*this, Drive::FindGame(id));
        WaitForDrawer();
    }

    void WaitForDrawer() {
        WaitUntil("the drawer", [] { return Drawer().Get<DragEvents>().IsEnabled(); });
    }

    /// Moves the finger evenly between two progresses of the stroke.
    void Follow(float from, float to, int frames = 40) {
        // Counting from 1 skips the starting point and lands the last move exactly on the end: 40
        // frames from 0 to 1 begin at 0.025. A start larger than the end runs the stroke
        // backwards.
        for (int frame = 1; frame <= frames; ++frame) {
            MoveTo(Spot::InWorld(
                Stroke().PointAt(std::lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)))));
        }
    }

    /// Trembles on the spot until the drawer has caught up.
    void Linger(Vec2 worldPoint) {
        // Odd frames lie 0.02 to the right, so the finger's place differs from one frame to the
        // next while it stays practically still.
        for (int frame = 0; frame < 20; ++frame)
            MoveTo(Spot::InWorld(worldPoint + Vec2(static_cast<float>(frame % 2) * 0.02F, 0)));
    }

    void TraceStroke() {
        WaitForDrawer();
        Press(Drawer());
        Follow(0, 1);
        Release();
    }

    static SceneObject& Drawer() { return Scenes::Find<DrawerDrag>()->Object(); }
    static BezierInitializator& Stroke() { return *Scenes::Find<BezierInitializator>(); }
    static Tintora::CanvasController& Page() { return *Scenes::Find<Tintora::CanvasController>(); }

    /// The share of the letter, as it shows through the outline, that has paint on it.
    static double PaintedShare() {
        // Both pictures are sampled at the same coordinates, so the painting and the outline must
        // have the same size. Steps of 3 both ways look at about a ninth of the pixels.
        const Pixels painting = Page().BackLayer().GetRenderTexture()->ReadPixels();
        const Pixels outline = Sprite(Page().OutlineTexture()).ReadPixels();
        int inside = 0, painted = 0;
        for (int y = 0; y < painting.Height(); y += 3) {
            for (int x = 0; x < painting.Width(); x += 3) {
                if (outline.At(x, y).a > 0) continue;
                ++inside;
                // Whatever isn't pure opaque white counts as paint, even a faint tint at the edge
                // of a line.
                if (painting.At(x, y) != Color32{255, 255, 255, 255}) ++painted;
            }
        }
        // With no clear pixel in the outline this is 0.0 / 0, which is not a number and fails each
        // comparison made with it here.
        return static_cast<double>(painted) / inside;
    }

    Tracked listener;
    int strokesDone = 0;
};

TEST_F(TracingTest, AStrokeKeepsItsProgressUntilFourFifthsAndThenFillsFromTheFurthestPoint) {
    std::vector<Vec2> bursts;
    const Tracked owner;
    Open("trace-small-l");
    SignalOf<ParticleShowSignal>().Add(owner, [&](Vec2 point) { bursts.push_back(point); });
    // Counted before the first press, because tracing takes the dots away: of 8 one is left at
    // progress 0.79.
    const std::size_t dots = Scenes::FindAll<PathPoint>().size();

    Press(Drawer());
    Follow(0, 0.79F);
    Linger(Stroke().PointAt(0.79F));
    Release();
    Wait(1);
    EXPECT_EQ(strokesDone, 0);
    EXPECT_NEAR(PaintedShare(), 0.83, 0.04);
    EXPECT_EQ(dots, 8U);
    EXPECT_EQ(Scenes::FindAll<PathPoint>().size(), 1U);

    Press(Drawer());
    // Just past the threshold of 0.8. Going back to 0.3 before the release shows that the furthest
    // point counts and not the last one.
    Linger(Stroke().PointAt(0.81F));
    Follow(0.81F, 0.3F);
    Release();
    ASSERT_EQ(bursts.size(), 1U);
    EXPECT_LT(glm::distance(bursts[0], Stroke().PointAt(1)), 0.01F);
    // The two waits bracket the end of the filling: not yet after 0.15 s, but done after 0.22 s.
    Wait(0.15F);
    EXPECT_EQ(strokesDone, 0);
    Wait(0.07F);
    EXPECT_EQ(strokesDone, 1);
    EXPECT_GT(PaintedShare(), 0.999);
}

TEST_F(TracingTest, TheDrawerIgnoresAFingerOffTheBoardOrFarAheadAndFollowsOneBesideTheLetter) {
    Open("trace-small-l");
    const Vec2 start = Drawer().Position();
    const Vec2 ahead = Stroke().PointAt(0.4F);
    Press(Drawer());
    // The finger stays down throughout. Progress 0.6 is too far ahead of a drawer at the start,
    // and 7 units beside 0.4 is off the board; 2 units beside the same point, further down, does
    // pull the drawer there.
    for (const Vec2 finger : {Stroke().PointAt(0.6F), ahead + Vec2(7, 0)}) {
        Linger(finger);
        EXPECT_EQ(Vec2(Drawer().Position()), start);
    }
    Linger(ahead + Vec2(2, 0));
    EXPECT_LT(glm::distance(Vec2(Drawer().Position()), ahead), 0.02F);
}

TEST_F(TracingTest, AnOIsOneStrokeThatOnlyGoesAnticlockwise) {
    Open("trace-small-o");
    Press(Drawer());
    Follow(1, 0, 90);
    Release();
    Wait(1);
    EXPECT_EQ(strokesDone, 0);

    // The drawer may have come a part of the way to meet the finger.
    Press(Drawer());
    Follow(0, 1, 90);
    Release();
    Wait(0.3F);
    EXPECT_EQ(strokesDone, 1);
}

TEST_F(TracingTest, AFingerThatCutsTheCornersStillPaintsThem) {
    Open("trace-capital-w");
    const auto points = Scenes::Find<TraceStateSetter>()->CurrentShape()->BezierPoints();
    Press(Drawer());
    // Points 3, 6, 9 and so on are the ends of the curve's segments, with handles between them.
    // Point 0 is left out, as the finger is already on the drawer.
    for (std::size_t corner = 3; corner < points.size(); corner += 3) {
        // Heights shrink to 0.82 of their value, so the finger turns short of each corner.
        MoveTo(Spot::InWorld(Vec2(points[corner]->Position()) * Vec2(1, 0.82F)), 20);
    }
    Release();
    Wait(0.3F);
    EXPECT_EQ(strokesDone, 1);
    EXPECT_GT(PaintedShare(), 0.995);
}

TEST_F(TracingTest, OneLetterIsTracedThreeTimesByThreeDrawersAndItsDotTakesATap) {
    Open("trace-small-i");
    std::set<Asset<Texture>> lines;
    for (int pass = 1; pass <= 3; ++pass) {
        WaitForDrawer();
        EXPECT_EQ(PaintedShare(), 0);
        lines.insert(Scenes::Find<Tintora::LineConfig>()->GetTexture());
        // This tap falls on the long stroke and must not finish it. Each pass adds exactly two,
        // the traced stroke and the tapped dot, which gives 2, 4 and 6.
        Tap(Drawer());
        TraceStroke();
        WaitForDrawer();
        Tap(Drawer());
        Wait(0.3F);
        EXPECT_EQ(strokesDone, 2 * pass);
        EXPECT_GT(PaintedShare(), 0.999);
        EXPECT_FALSE(Drive::HasGameEnded());
    }
    EXPECT_EQ(lines.size(), 3U);
    EXPECT_EQ(std::ranges::count(TakeClips(), "voice/tracing/description"), 3);

    WaitUntil("the ending", Drive::HasGameEnded);
    Wait(4.7F);
    EXPECT_EQ(Scenes::ActiveName(), "TraceLetter");
    WaitForScene("Submenu");
}

TEST_F(TracingTest, TheDrawersComeAgainOnceAllHaveHadTheirTurn) {
    Open("trace-small-l");
    std::set<Asset<Texture>> lines;
    for (int turn = 0; turn < 9; ++turn) {
        // The first four turns must show four different lines. The other five check that one
        // drawer, and no leftover, stands there after each signal.
        if (turn < 4) lines.insert(Scenes::Find<Tintora::LineConfig>()->GetTexture());
        Dispatch<LevelCompletedSignal>();
        EXPECT_EQ(Scenes::FindAll<DrawerDrag>().size(), 1U);
    }
    EXPECT_EQ(lines.size(), 4U);
}

TEST_F(TracingTest, BackWorksWhileAStrokeIsFilling) {
    Open("trace-small-l");
    // Returns right after the release, while the stroke is still filling, so Back is tapped before
    // it is counted as done.
    TraceStroke();
    Tap("Controls/Back");
    WaitForScene("Submenu");
    Drive::OpenGame(*this, Drive::FindGame("trace-small-l"));
    WaitForDrawer();
    EXPECT_EQ(PaintedShare(), 0);
}

TEST_F(TracingTest, ScribblingAndTappingAtAnyMomentLeaveTheGameWinnable) {
    Open("trace-list-capital-k-o");
    const auto anywhere = [] { return Spot(Random::Range(300.0F, 1700.0F), Random::Range(0.0F, 1080.0F)); };
    for (int move = 0; move < 150 && !Drive::HasGameEnded(); ++move) {
        Press(move % 4 == 0 ? anywhere() : Spot(Drawer()));
        for (int turn = Random::Range(0, 4); turn > 0; --turn) MoveTo(anywhere(), Random::Range(1, 20));
        Release();
    }
    ASSERT_GT(strokesDone, 0);
    for (int stroke = 0; stroke < 12; ++stroke) {
        // The end of the game is asked first, so the drawer isn't looked up once the game is over.
        WaitUntil("the drawer", [] { return Drive::HasGameEnded() || Drawer().Get<DragEvents>().IsEnabled(); });
        if (!Drive::HasGameEnded()) TraceStroke();
    }
    EXPECT_TRUE(Drive::HasGameEnded());
}

/// On a screen where the page is not as high as the view.
class TallTracingTest : public TracingTest {
protected:
    TallTracingTest() : TracingTest({1024, 768}) {}
};

TEST_F(TallTracingTest, TheListsPlayEveryLetterOnceAndItsStrokesCoverIt) {
    std::string capitals, smalls;
    const Tracked owner;
    SignalOf<LevelCompletedSignal>().Add(owner, [&] {
        // The letter is the last character of the page's id, so "trace-capital-w" adds a w to the
        // capitals. The paint is measured inside the signal, while the finished letter is still on
        // the page.
        const std::string& id = Page().GetPageConfig()->Id();
        (id.starts_with("trace-capital") ? capitals : smalls) += id.back();
        EXPECT_GT(PaintedShare(), 0.995) << id;
    });
    Start();
    for (const Drive::GameEntry& game : Drive::ListGames()) {
        if (!game.id.starts_with("trace-list")) continue;
        Drive::OpenGame(*this, game);
        Drive::PlayOpenGame(*this, game);
        WaitForScene("Submenu");
    }
    // Comparing whole strings checks order, gaps and repeats at once.
    EXPECT_EQ(capitals, "abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(smalls, capitals);
}

}  // namespace
}  // namespace Morwick::TraceSymbol
