/*
 * Checks spoken narration against a silent clip whose word times are known in advance. Open builds
 * a two-page story and must run first, since the other helpers look up the objects that it loads.
 * Each test then starts a page or taps a word, lets time run, and compares the marked text, the
 * voice and the list of finish signals that the fixture gathers.
 */
#include "books/narration.h"

#include "books/signals.h"
#include "games/framework/signals.h"
#include "runtime/scene/content.h"
#include "runtime/ui/canvas.h"
#include "support/pointer_test.h"

namespace Morwick::Books {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NarrationTest : public PointerTest {
protected:
    NarrationTest() {
        SignalOf<PageSyncCompleteSignal>().Add([this](int page) { _news.push_back(fmt::format("page {}", page)); });
        SignalOf<GameCompleteSignal>().Add([this] { _news.emplace_back("story"); });
    }

    /// Word n is spoken from n to n + 0.9 seconds. Both texts have five words.
    void Open(const std::vector<int>& endMarks, const std::string& fields = "") {
        auto phrase = std::make_shared<PhraseAsset>();
        phrase->Clip = AudioClip::Silent(11);
        // The last mark sets how many words are timed, so the list must not be empty and must
        // rise. {4, 9} gives words 0 to 4 to the first page and 5 to 9 to the second.
        for (int word = 0; word <= endMarks.back(); ++word) {
            const auto start = static_cast<float>(word);
            phrase->Timings.push_back({start, start + 0.9F});
        }
        for (const int mark : endMarks) phrase->Timings[mark].IsEndTiming = true;
        Content::Define("phrase", phrase);
        LoadObjects(R"([{"name": "Camera", "components": [{"Camera": {}}]},
            {"name": "Story", "components": [{"Canvas": {}}, {"AudioSource": {}},
               {"PageVoxline": {"_soundPlayer": ".", "_phrases": "phrase", "_texts": ["First", "Second"])" +
                    fields + R"(}}],
             "children": [
               {"name": "First", "rect": {"size": [900, 100], "position": [0, 200]}, "components": [
                 {"Label": {"text": "Zoë has a red hat.", "fontSize": 36}}]},
               {"name": "Second", "rect": {"size": [900, 100]}, "components": [
                 {"Label": {"text": "It's on her head now!", "fontSize": 36}}, {"WordClick": {"_text": "."}}]}]}])");
        At("Second").Get<WordClick>().Setup(1);
        RunFrames();
    }

    static const std::string& TextOf(const char* page) { return At(page).Get<Label>().Text(); }
    static AudioSource& Voice() { return At("Story").Get<AudioSource>(); }

    void TapCharacter(int index) {
        const Glyph& glyph = At("Second").Get<Label>().Glyphs().at(index);
        Tap(Vec2(960 + (glyph.left + glyph.right) / 2, 540));
    }

    std::vector<std::string> _news;
};

TEST_F(NarrationTest, MarksTheSpokenWordAndLeavesThePagePlain) {
    Open({4, 9});
    Dispatch<PlayPageSyncSignal>(0, 0);
    EXPECT_EQ(TextOf("First"), "<size=37.8><#FFFFFF>Zoë</color></size> has a red hat.");
    // Second 2.97 lies between "a", which ends at 2.9, and "red", which starts at 3: a word keeps
    // its mark until the next one begins.
    RunFor(2.97F);
    EXPECT_EQ(TextOf("First"), "Zoë has <size=37.8><#FFFFFF>a</color></size> red hat.");
    RunFor(0.06F);
    EXPECT_EQ(TextOf("First"), "Zoë has a <size=37.8><#FFFFFF>red</color></size> hat.");

    RunFor(2);
    EXPECT_EQ(TextOf("First"), "Zoë has a red hat.");
    EXPECT_THAT(_news, ElementsAre("page 0"));
    EXPECT_FALSE(Voice().IsPlaying());
}

TEST_F(NarrationTest, ATapOnAWordReadsFromThereToTheEndOfTheStory) {
    Open({4, 9}, R"(, "_highlightColor": [1, 0.5, 0, 1])");
    Dispatch<PlayPageSyncSignal>(0, 0);
    // Character 4 is the space after "It's", so the tap hits no word.
    TapCharacter(4);
    EXPECT_LT(Voice().Position(), 1);

    // Character 9 is in "her", word 2 of a page whose first timing is 5: 5 + 2 = second 7.
    TapCharacter(9);
    EXPECT_NEAR(Voice().Position(), 7, 0.05);
    EXPECT_EQ(TextOf("First"), "Zoë has a red hat.");
    EXPECT_EQ(TextOf("Second"), "It's on <size=37.8><#FF8000>her</color></size> head now!");

    RunFor(2.7F);
    EXPECT_THAT(_news, IsEmpty());
    RunFor(0.3F);
    // Word 9 ended at 9.9. The last page reports "story" and not "page 1", and the page left early
    // reports nothing.
    EXPECT_THAT(_news, ElementsAre("story"));
    EXPECT_EQ(TextOf("Second"), "It's on her head now!");
}

TEST_F(NarrationTest, WordsWithoutTimingsAreIgnoredAndAOneWordLastPageIsStillRead) {
    Open({2, 3});
    Dispatch<PlayPageSyncSignal>(0, 0);
    // Here "her" would be timing 3 + 2 = 5, but the timings end at 3, so the tap changes nothing
    // and page 0 reads on.
    TapCharacter(9);
    RunFor(3.2F);
    EXPECT_THAT(_news, ElementsAre("page 0"));

    Dispatch<PlayPageSyncSignal>(1, 0);
    RunFor(1);
    EXPECT_THAT(_news, ElementsAre("page 0", "story"));
}

TEST_F(NarrationTest, APageWithoutTextOnlySilences) {
    Open({4, 9});
    Dispatch<PlayPageSyncSignal>(0, 0);
    Dispatch<PlayPageSyncSignal>(-1, 0);
    EXPECT_FALSE(Voice().IsPlaying());
    RunFor(6);
    EXPECT_EQ(TextOf("First"), "Zoë has a red hat.");
    EXPECT_THAT(_news, IsEmpty());
}

}  // namespace
}  // namespace Morwick::Books
