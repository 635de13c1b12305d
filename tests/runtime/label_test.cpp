/*
 * Loads labels from scene text and checks them at three depths: the glyphs and lines of their
 * layout, the quads built from these, and the pixels that reach the screen. Show sets up a label
 * on a canvas and runs a frame, LinesOf turns its glyphs back into text, and CountPixels reads the
 * screen. Further tests cover the glyph atlas, a damaged font, the display order of right-to-left
 * text, and the language, which has to survive a restart.
 */
#include "runtime/text/label.h"

#include <algorithm>

#include "runtime/audio/audio_clip.h"
#include "runtime/core/per_run.h"
#include "runtime/graphics/graphics.h"
#include "runtime/scene/content.h"
#include "runtime/services/localization.h"
#include "runtime/text/direction.h"
#include "runtime/text/glyph_atlas.h"
#include "runtime/ui/canvas.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

class LabelTest : public SceneTest {
protected:
    LabelTest() { OpenContent(); }

    /// The label is 400 x 200, in the middle of the screen.
    Label& Show(const std::string& fields) {
        // Loading replaces the scene, so a label returned by an earlier Show must not be used
        // after the next.
        LoadObjects(R"([{"name": "Camera", "components": [{"Camera": {}}]},
                        {"name": "Canvas", "components": [{"Canvas": {}}], "children": [
                          {"name": "Text", "rect": {"size": [400, 200]}, "components": [{"Label": )" +
                    fields + "}]}]}]");
        RunFrames();
        return At("Text").Get<Label>();
    }

    static std::vector<std::string> LinesOf(Label& label) {
        std::vector<std::string> lines(label.Lines().size());
        // Blanks and line breaks have glyphs too, so they turn up in the text of the line they
        // end.
        for (const Glyph& glyph : label.Glyphs()) lines[glyph.line] += EncodeUtf8({&glyph.character, 1});
        return lines;
    }

    // The predicate is a plain function pointer, so a lambda passed here can't capture anything.
    static int CountPixels(Rect part, bool (*counts)(Color32)) {
        const Pixels pixels = Graphics::ReadScreen(part);
        return static_cast<int>(std::ranges::count_if(pixels.All(), counts));
    }
};

TEST_F(LabelTest, TagsStyleCharactersAndAnythingElseIsShown) {
    // Glyphs count shown characters, not bytes or tags: é is 0, b is 1, c is 2, and the two d's
    // are 3 and 4. A short tag is closed by </color> as well, and c gets back the outer colour
    // after the inner one ends. What is no valid tag, such as <3, stays as text.
    Label& label = Show(R"({"text": "<#FF8000>é<color=#0000FF>b</color>c</color><b>d</b><size=96>d</size><3<#GG0000>",
                            "wrap": false})");
    EXPECT_THAT(LinesOf(label), ElementsAre("ébcdd<3<#GG0000>"));
    const std::vector<Glyph>& glyphs = label.Glyphs();
    EXPECT_EQ(glyphs[1].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(glyphs[2].color, (Color32{255, 128, 0, 255}));
    EXPECT_FALSE(glyphs[3].color);
    // The same letter in bold and in plain comes from different places in the atlas.
    EXPECT_NE(glyphs[3].uv, glyphs[4].uv);
    EXPECT_GT(glyphs[4].right - glyphs[4].left, 1.7F * (glyphs[3].right - glyphs[3].left));
}

TEST_F(LabelTest, WrapsAtBlanksAndShrinksToFit) {
    Label& label = Show(R"({"text": "The little owl sat in a tree.\nHoo!"})");
    EXPECT_THAT(LinesOf(label), ElementsAre("The little owl sat ", "in a tree.\n", "Hoo!"));

    // A single word has no blank to wrap at, so it shrinks from 150 until it just fits the width
    // of 400.
    Label& shrunk = Show(R"({"text": "Hippopotamus", "fontSize": 150, "minFontSize": 20})");
    EXPECT_THAT(shrunk.Lines(), SizeIs(1));
    EXPECT_NEAR(shrunk.Bounds().width, 397, 3);
}

TEST_F(LabelTest, ASteadyHighlightGrowsItsWordAndMovesNoOther) {
    Label& label = Show(R"({"text": "The little owl sat in a tree.", "steadyLayout": true})");
    // A copy, since the label's own glyphs change with the next text.
    const std::vector<Glyph> plain = label.Glyphs();
    label.SetText("The <size=96>little</size> owl sat in a tree.");
    // The tags take up no index, so both layouts line up: "little" is 4 to 9, and only its quads
    // may differ.
    for (std::size_t index = 0; index < plain.size(); ++index) {
        EXPECT_EQ(label.Glyphs()[index].quad != plain[index].quad, index >= 4 && index < 10) << index;
    }
}

TEST_F(LabelTest, FindsWordsByCharacterAndUnderThePointer) {
    Label& label = Show(R"({"text": "Zoë’s <b>yo-yo</b> - 'up' 2!"})");
    // An apostrophe or a hyphen inside a word belongs to it, so "yo-yo" is one word of 5 from 6
    // on. The lone dash, the quotes around "up" and the "!" belong to none.
    EXPECT_THAT(label.Words(), ElementsAre(WordRange{0, 5}, WordRange{6, 5}, WordRange{15, 2}, WordRange{19, 1}));

    // Turned by 30 degrees, so that WordAt finds the right glyph only if it takes the label's
    // rotation into account. Blanks and the lone dash give -1.
    label.Object().SetLocalEuler({0, 0, 30});
    for (const auto& [character, word] : {std::pair{2, 0}, {5, -1}, {8, 1}, {12, -1}, {16, 2}}) {
        const Glyph& glyph = label.Glyphs()[character];
        const Vec3 middle = label.Object().ToWorld({(glyph.left + glyph.right) / 2, glyph.baseline + 10, 0});
        EXPECT_EQ(label.WordAt(Canvases::WorldToScreen(label.Object(), middle)), word) << character;
    }
}

TEST_F(LabelTest, EditedQuadsLastUntilTheTextChanges) {
    Label& label = Show(R"({"text": "A b"})");
    // Glyph 2 is the b, but its quad starts at vertex 4: A fills 0 to 3 and the blank has no quad.
    // A new alpha must not rebuild the quads, or the edit would be lost.
    label.Rebuild()[2].quad[0] = Vec3(7);
    label.SetAlpha(0.5F);
    RunFrames();
    EXPECT_FALSE(label.HasChanged());
    EXPECT_EQ(label.Quads().at(4).position, Vec3(7));

    label.SetText("A c");
    RunFrames();
    EXPECT_TRUE(label.HasChanged());
    EXPECT_NE(label.Quads().at(4).position, Vec3(7));
}

TEST_F(LabelTest, StaysSharpWhenEnlargedAndIsOutlined) {
    Label& label = Show(R"({"text": "l", "fontSize": 100})");
    label.Object().SetLocalScale(Vec3(8));
    RunFrames();
    // One row of pixels through the middle of the l. Its stem may have one half-covered pixel on
    // each side, hence at most 2.
    const Rect row{660, 540, 600, 1};
    const int stem = CountPixels(row, [](Color32 pixel) { return pixel.g == 255; });
    EXPECT_GT(stem, 50);
    EXPECT_LE(CountPixels(row, [](Color32 pixel) { return pixel.g > 0 && pixel.g < 255; }), 2);

    label.SetOutline(0.05F, {1, 0, 0, 1});
    RunFrames();
    // The outline adds 0.05 * 100 * 8 = 40 pixels on each side. White has full red too, so the
    // stem is counted along with it.
    EXPECT_NEAR(CountPixels(row, [](Color32 pixel) { return pixel.r == 255; }), stem + 80, 4);
}

TEST_F(LabelTest, CommonGlyphsAreDrawnAheadOfTheTextsThatNeedThem) {
    Label& label = Show(R"({"text": "a"})");
    const Texture& atlas = *PerRun<GlyphAtlas>().GetTexture();
    // Time for the atlas to draw the common characters ahead. The next text, bold as well, then
    // has to leave the texture untouched.
    RunFrames(2 * 60);
    const std::uint64_t revision = atlas.Revision();
    label.SetText("Quiz: 42 Foxes, 7 Jumps!");
    label.SetBold(true);
    RunFrames();
    EXPECT_EQ(atlas.Revision(), revision);
    // Only the @ is new against the text before, so it alone can be what changes the atlas.
    label.SetText("Quiz @ 42");
    RunFrames();
    EXPECT_NE(atlas.Revision(), revision);
}

// Apart from LabelTest, whose constructor would open the regular content first.
class DamagedFontTest : public SceneTest {};

TEST_F(DamagedFontTest, IsLoggedOnceAndTheFramesGoOn) {
    const Platform::TemporaryFolder folder;
    Platform::WriteFile(folder.Path() + "/manifest.json",
                        R"({"assets": {"fonts/regular": {"kind": "font", "labels": [], "file": "regular.ttf"}}})");
    Platform::WriteFile(folder.Path() + "/regular.ttf", "not a font");
    Content::Open(folder.Path());
    // Three frames but a single error: the font isn't reported anew in each.
    RunFrames(3);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("regular.ttf")));
}

TEST_F(LabelTest, HasTheSameSizeInTheWorldAsOnACanvas) {
    // The same 400 x 200 around the centre of the screen that Show gives its label.
    const auto countInk = [] { return CountPixels({760, 440, 400, 200}, [](Color32 pixel) { return pixel.r > 127; }); };
    Show(R"({"text": "Cat"})");
    const int onCanvas = countInk();
    LoadObjects(R"([{"name": "Camera", "components": [{"Camera": {}}]},
                    {"name": "Text", "components": [{"Label": {"text": "Cat"}}]}])");
    RunFrames();
    // Without a lower bound, two empty screens would pass as equal.
    EXPECT_GT(onCanvas, 300);
    EXPECT_NEAR(countInk(), onCanvas, 5);
}

TEST_F(LabelTest, RightToLeftTextIsPutInTheOrderItIsShownIn) {
    // The first letter sets the direction of its line, so "abc" goes to the left end where Hebrew
    // leads. Numbers keep their digits in order, with their point or percent sign, but move to the
    // left of the Hebrew before them. Brackets are mirrored, so that they still enclose the word,
    // and each line is ordered by itself.
    const std::vector<std::pair<std::string, std::string>> texts{
        {"Hello, world", "Hello, world"},
        {"שלום", "םולש"},
        {"abc שלום def", "abc םולש def"},
        {"שלום abc", "abc םולש"},
        {"abc שלום 123", "abc 123 םולש"},
        {"ש 1.5", "1.5 ש"},
        {"ש 50%", "50% ש"},
        {"(שלום)", "(םולש)"},
        {"\u05D0\u05B8\u05D1", "\u05D1\u05D0\u05B8"},  // The point stays on its letter.
        {"שלום\nabc (x)", "םולש\nabc (x)"},
        {"مرحبا ١٢", "١٢ ابحرم"},
    };
    for (const auto& [logical, shown] : texts) EXPECT_EQ(InDisplayOrder(logical), shown) << logical;
}

TEST_F(LabelTest, FollowsTheLanguageWhichIsKeptAcrossRuns) {
    const auto defineTerms = [] {
        Define("Translations", "asset", R"({"type": "Translations", "languages": ["English", "French"],
            "terms": {"Cat": {"English": "cat", "French": "chat"}, "Dog": {"English": "dog"}}})");
    };
    defineTerms();
    Label& label = Show(R"({"term": "Cat"})");
    Localization::SetLanguage("French");
    // Not among the languages, so French stays chosen.
    Localization::SetLanguage("Elvish");
    EXPECT_EQ(label.Text(), "chat");

    // The terms are defined again after the restart but the language isn't set, so "chat" can only
    // come from what was kept. Dog has no French and falls back to English; Emu has no entry and
    // comes back as its own name.
    Restart();
    defineTerms();
    EXPECT_EQ(Localization::Translate("Cat"), "chat");
    EXPECT_EQ(Localization::Translate("Dog"), "dog");
    EXPECT_EQ(Localization::Translate("Emu"), "Emu");
    EXPECT_THAT(TakeLog(Log::Level::Warning), SizeIs(1));

    Content::Define("ask", AudioClip::Silent(1));
    EXPECT_EQ(LengthOf(Localization::ClipFor("ask")), 1);
    // A clip with the language after its name goes before the plain one, which serves as long as
    // there is none.
    Content::Define("ask.French", AudioClip::Silent(2));
    EXPECT_EQ(LengthOf(Localization::ClipFor("ask")), 2);
}

}  // namespace
}  // namespace Morwick
