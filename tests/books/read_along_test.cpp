/*
 * Checks how a text is revealed as it is read aloud, by color tags in the label's text or by
 * progress stored in its glyphs. Read puts a label, a voice, the effects under test and a
 * synchronizer on one object and starts playback, so time counts from its return. The scene tests
 * then run, pause or skip, and look at the text, the vertices or the pixels on screen.
 */
#include <algorithm>

#include "books/read_along/color_effect.h"
#include "books/read_along/reveal_effects.h"
#include "runtime/graphics/graphics.h"
#include "runtime/scene/content.h"
#include "runtime/text/label.h"
#include "support/scene_test.h"

namespace Morwick::Books {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ReadAlongTest : public SceneTest {
protected:
    /// Each piece takes one second, and the clip ends with the last.
    TextSynchronizer& Read(const std::string& text, const std::vector<std::string>& pieces,
                           const std::string& effects) {
        auto phrase = std::make_shared<PhraseAsset>();
        phrase->Text = text;
        phrase->Clip = AudioClip::Silent(static_cast<float>(pieces.size()));
        for (const std::string& piece : pieces) {
            const auto start = static_cast<float>(phrase->Timings.size());
            phrase->Timings.push_back({start, start + 1, {}, piece});
        }
        Content::Define("phrase", phrase);
        LoadObjects(R"([{"name": "Camera", "components": [{"Camera": {}}]},
            {"name": "Canvas", "components": [{"Canvas": {}}], "children": [
              {"name": "Text", "rect": {"size": [1200, 300]}, "components": [
                {"Label": {"fontSize": 120}}, {"AudioSource": {}}, )" +
                    effects + R"(,
                {"TextSynchronizer": {"TextComponent": ":Label", "Source": ".", "Phrases": "phrase", "Effect": "."}}]}]}])");
        auto& synchronizer = At("Text").Get<TextSynchronizer>();
        _finishes = 0;
        synchronizer.OnKaraokeFinished.Add([this] { ++_finishes; });
        synchronizer.Play(false);
        return synchronizer;
    }

    static Label& Shown() { return At("Text").Get<Label>(); }

    // Progress is in uv2.x of a glyph's four vertices, so the count of vertices above zero is
    // divided by four.
    static int StartedGlyphs() {
        const auto isStarted = [](const GraphicVertex& vertex) { return vertex.uv2.x > 0; };
        return static_cast<int>(std::ranges::count_if(Shown().Quads(), isStarted)) / 4;
    }

    int _finishes = 0;
};

constexpr const char* Red = R"({"TextColorEffect": {"Highlighted": "#FF0000"}})";

TEST_F(ReadAlongTest, ColorsWhatHasBeenRead) {
    struct Case {
        std::string text, options, midway, finished;
    };
    // At 1.6 seconds the second piece is 0.6 through: 0.6 * 4 letters = 2.4, so "se" is colored.
    // HighlightCurrentWord colors the whole word and the space before it instead. With
    // ProcessInnerTags an inner tag cut by the color is closed inside it and opened again behind
    // it, so the markup stays nested.
    for (const Case& one : std::vector<Case>{
             {"Zoë sees", "", "<color=#FF0000>Zoë se</color>es", "<color=#FF0000>Zoë sees</color>"},
             {"Zoë sees", R"(, "HighlightCurrentWord": true)", "Zoë<color=#FF0000> sees</color>",
              "Zoë see<color=#FF0000>s</color>"},
             {"Zoë sees it", R"(, "HighlightCurrentWord": true, "HighlightLastWord": true)",
              "Zoë<color=#FF0000> sees</color> it", "Zoë sees<color=#FF0000> it</color>"},
             {"Zoë <b>sees</b>", R"(, "ProcessInnerTags": true)", "<color=#FF0000>Zoë <b>se</b></color><b>es</b>",
              "<color=#FF0000>Zoë <b>sees</b></color>"}}) {
        Read(one.text, {"Zoë", "sees"}, R"({"TextColorEffect": {"Highlighted": "#FF0000")" + one.options + "}}");
        EXPECT_EQ(Shown().Text(), "<color=#FF0000></color>" + one.text);
        RunFor(1.6F);
        EXPECT_EQ(Shown().Text(), one.midway);
        RunFor(1);
        EXPECT_EQ(Shown().Text(), one.finished);
        EXPECT_EQ(_finishes, 1);
    }
}

TEST(TagsParserTest, FindsOnlyOutermostClosedTags) {
    EXPECT_THAT(TagsParser(U"<b>open <> <").Tags(), IsEmpty());
    // The i tag is never closed and the b tag lies inside the size tag. The opening size tag fills
    // 4 to 11 and the b tag with its x 12 to 19, so the closing one begins at 20.
    const TagsParser parser(U"<i>a<size=3><b>x</b></size>");
    ASSERT_THAT(parser.Tags(), SizeIs(1));
    const Tag& tag = parser.Tags()[0];
    EXPECT_EQ(tag.OpenTag, U"<size=3>");
    EXPECT_EQ(tag.CloseTagBeginPosition, 20);
}

TEST_F(ReadAlongTest, ReportsWordsByTheirFirstOccurrenceAndPassesOverUnknownPieces) {
    std::vector<std::string> words;
    Read("Go, Sam. Go", {"Go", "", "Sam", "dog", "Go"}, Red).OnWordReached.Add([&](const std::string& word, int start) {
        words.push_back(fmt::format("{}@{}", word, start));
    });
    RunFor(5.5F);
    // The last "Go" is looked up from the start of the text and found at 0 again, so it brings no
    // new report.
    EXPECT_THAT(words, ElementsAre("Go@0", "Sam@4"));
    EXPECT_EQ(_finishes, 1);
}

TEST_F(ReadAlongTest, PausesAndSkipsAndFinishesOnce) {
    TextSynchronizer& synchronizer = Read("one two", {"one", "two"}, Red);
    RunFor(0.5F);
    synchronizer.Pause();
    RunFor(3);
    synchronizer.Play(false);
    EXPECT_NEAR(synchronizer.GetTime(), 0.5, 0.02);

    // The skip leads to the start of "two" at 1. With no piece left, the next one ends the reading
    // and puts the time back to 0.
    synchronizer.SkipPhrase();
    EXPECT_EQ(synchronizer.GetTime(), 1);
    EXPECT_EQ(_finishes, 0);
    synchronizer.SkipPhrase();
    RunFor(3);
    EXPECT_EQ(_finishes, 1);
    EXPECT_EQ(synchronizer.GetTime(), 0);
}

TEST_F(ReadAlongTest, StaysIdleWhenBadlySetUp) {
    // Read makes the first failed start, without timings. One is added then, so that the property
    // name is what stops the second.
    TextSynchronizer& synchronizer = Read("one", {}, Red);
    synchronizer.Phrases->Timings.push_back({0, 1, {}, "one"});
    synchronizer.Property = "Caption";
    synchronizer.Play(true);
    RunFor(2);
    EXPECT_THAT(TakeLog(Log::Level::Error), SizeIs(2));
    EXPECT_EQ(_finishes, 0);
}

TEST_F(ReadAlongTest, EveryMeshEffectRevealsOnlyWhatWasSpoken) {
    OpenContent();
    const auto inkIn = [](float left) {
        const Pixels half = Graphics::ReadScreen({left, 440, 600, 200});
        return std::ranges::count_if(half.All(), [](Color32 pixel) { return pixel.r > 90; });
    };
    for (const std::string effect : {"MaskedText", "MaskedColorText", "MaskedZoomText"}) {
        SCOPED_TRACE(effect);
        // The second piece repeats the first three letters, since "o o o" alone would be found in
        // the left half again.
        Read("o o o o o o", {"o o o", "o o o o o o"},
             R"({")" + effect + R"(": {"Speed": 100}}, {"TextMeshEffect": {"TextEffect": "."}})");
        RunFor(0.98F);
        EXPECT_EQ(StartedGlyphs(), 3);
        EXPECT_GT(inkIn(360), 1000);
        EXPECT_EQ(inkIn(960), 0);
        RunFor(1.1F);
        EXPECT_GT(inkIn(960), 1000);
        EXPECT_TRUE(At("Text").Get<TextMeshEffectBase>().IsFinished());
    }
}

TEST_F(ReadAlongTest, AGlyphGainsProgressAtTheEffectsSpeed) {
    Read("ab", {"ab"}, R"({"MaskedZoomText": {"ScaleRatio": 0}}, {"TextMeshEffect": {"TextEffect": "."}})");
    RunFor(0.45F);
    const GraphicVertex corner = Shown().Quads()[0];
    const std::array<Vec3, 4>& resting = Shown().Glyphs()[0].quad;
    EXPECT_NEAR(corner.uv2.x, 0.45, 0.05);
    // Corners 0 and 2 are opposite, so their mean is the glyph's centre. The corner is off by that
    // centre times the missing progress: for a centre of -40 at 0.45, by -22.
    EXPECT_NEAR(corner.position.x, resting[0].x + (resting[0].x + resting[2].x) / 2 * (1 - corner.uv2.x), 0.01);
}

TEST_F(ReadAlongTest, ShowsOneSentenceAtATime) {
    const std::string effects =
        R"({"MaskedText": {"Speed": 100}}, {"TextMeshPartialAppearingEffect": {"TextEffect": "."}})";
    TextSynchronizer& synchronizer = Read("Hi you. We run.", {"Hi", "you", "We", "run"}, effects);
    RunFor(0.5F);
    EXPECT_EQ(Shown().Text(), "Hi you.");
    synchronizer.SkipPhrase();
    EXPECT_EQ(synchronizer.GetTime(), 2);
    RunFor(1.2F);
    EXPECT_EQ(Shown().Text(), " We run.");
    // At second 3.2 "run" is a fifth through, so W, e and r count; glyphs of the sentence before
    // are gone.
    EXPECT_EQ(StartedGlyphs(), 3);
    RunFor(1);
    EXPECT_EQ(Shown().Text(), "");

    // Without a full stop at its end, the last sentence stays on screen after the clip.
    Read("Hi. We run", {"Hi", "We", "run"}, effects);
    RunFor(3.2F);
    EXPECT_EQ(Shown().Text(), " We run");
    EXPECT_EQ(StartedGlyphs(), 5);
}

}  // namespace
}  // namespace Morwick::Books
