/*
 * Plays the glow game through the whole app, from the main menu to the submenu it ends in, and
 * checks speech, highlight, clearing and rounds. Each test starts from an opened picture and finds
 * the dots' places on the screen, then moves a pressed finger over them. Two signals feed the
 * counters that tell finished pictures from the end of the game.
 */
#include "drive/games.h"
#include "games/framework/signals.h"
#include "painting/drawing_input.h"
#include "painting/glow/dots.h"
#include "painting/line_config.h"
#include "support/app_test.h"
#include "support/colors.h"

namespace Morwick::Glowing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class GlowTest : public AppTest {
protected:
    void SetUp() override {
        Start("MainMenu");
        OpenGame(*this, Drive::FindGame("glow-sky"));
        SignalOf<LevelCompletedSignal>().Add(_listener, [this] { ++rounds; });
        SignalOf<Tintora::GameAutomaticEndingSignal>().Add(_listener, [this] { ++endings; });
    }

    /// Those that are left.
    static std::vector<Handle<Collider>> Dots() {
        // Searched anew at each call, since the tracing loop ends only as this list shrinks.
        return Scenes::Find<DotsAnimator>()->Object().FindAllInChildren<Collider>();
    }
    static Vec2 OnScreen(const Collider& dot) {
        return Scenes::Find<Tintora::ScreenCameraController>()->GetCamera().WorldToScreen(dot.Object().Position());
    }
    static bool IsClean() {
        const Pixels painting = Scenes::Find<Tintora::CanvasController>()->ExportResultImage();
        return std::ranges::all_of(painting.All(), [](Color32 pixel) { return pixel == Colors::Black; });
    }

    std::vector<std::string> TakeSpeech() {
        std::vector<std::string> clips = TakeClips();
        // Clips from other folders are dropped, so the exact lists in the tests need to name
        // speech only.
        std::erase_if(clips, [](const std::string& clip) {
            return !clip.starts_with("voice/glow/") && !clip.starts_with("voice/colors/");
        });
        return clips;
    }

    /// With the finger down.
    void TraceAllBut(std::size_t spared) {
        // The list is fetched again for each move, because one stroke may take several dots. A
        // failed assertion leaves only this helper, not the test that called it.
        for (int moves = 0; Dots().size() > spared; ++moves) {
            ASSERT_LT(moves, 100);
            MoveTo(OnScreen(*Dots().front()), 2);
            RunFrames(2);
        }
    }

    int rounds = 0;
    int endings = 0;

private:
    Tracked _listener;
};

TEST_F(GlowTest, SaysTheTaskAndNamesOnlyTheColoursThatTheChildChooses) {
    Wait(5);
    EXPECT_THAT(TakeSpeech(), ElementsAre("voice/glow/task", "voice/glow/star"));
    const auto& line = *Scenes::Find<Tintora::LineConfig>();
    // A yellow is already chosen here, yet no colour clip was heard: only a tap names a colour.
    EXPECT_EQ(ToColor32(line.GetColor().GetColor()), (Color32{0xFF, 0xE6, 0x2E, 255}));
    EXPECT_EQ(line.Scale(), 0.5F);

    Tap("Glow Brushes/Green");
    EXPECT_THAT(TakeSpeech(), ElementsAre("voice/colors/green"));
    Tap("Controls/Back");
    WaitForScene("Submenu");
}

TEST_F(GlowTest, AHighlightRunsAlongTheDots) {
    const auto dots = Dots();
    const auto scaleOf = [&](int index) { return dots.at(index)->Object().LocalScale().x; };
    // Just under the peak of 1.5, as a frame may miss the peak itself.
    WaitUntil("the third dot's turn", [&] { return scaleOf(2) > 1.49F; });
    Wait(0.55F);
    EXPECT_NEAR(scaleOf(2), 1, 0.02F);
    EXPECT_NEAR(scaleOf(3), 1.5F, 0.02F);
    EXPECT_EQ(scaleOf(5), 1);
}

TEST_F(GlowTest, ClearingBringsEveryDotBackAndAllOfThemCountAgain) {
    WaitUntilTappable("Clear");
    const std::size_t count = Dots().size();
    Press(OnScreen(*Dots().front()));
    // Three dots stay, because taking the last one would complete the round before Clear is
    // tapped.
    TraceAllBut(3);
    Release();
    Tap("Clear");
    RunFrames(2);
    EXPECT_EQ(Dots().size(), count);
    EXPECT_TRUE(IsClean());

    Press(OnScreen(*Dots().front()));
    // With one dot left the round must still be open; the last one closes it.
    TraceAllBut(1);
    EXPECT_EQ(rounds, 0);
    TraceAllBut(0);
    EXPECT_EQ(rounds, 1);
}

TEST_F(GlowTest, ThreePicturesStartCleanAndEndOnceThoughTheFingerIsNeverLifted) {
    WaitUntilTappable("Clear");
    Press(OnScreen(*Dots().front()));
    // Covers rounds 1 and 2 only; the third leads to the submenu, where no next picture comes.
    for (int round = 1; round < 3; ++round) {
        TraceAllBut(0);
        EXPECT_EQ(rounds, round);
        EXPECT_FALSE(IsClean());
        WaitUntil("the next picture", [] { return !Dots().empty(); });
        RunFrames(5);
        EXPECT_TRUE(IsClean());
        EXPECT_THAT(TakeSpeech(), Not(Contains(::testing::StartsWith("voice/colors/"))));
    }
    TraceAllBut(0);
    WaitForScene("Submenu");
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(endings, 1);
}

}  // namespace
}  // namespace Morwick::Glowing
