/*
 * Runs picture books and a rhyme from their templates and checks when sheets turn, texts are read
 * and the story ends. StoryTest creates a book, sends it signals or drags its sheets as a finger
 * would, and lets frames run. Its listeners note the pages read, the times at which sheets land,
 * and the signals for completion and ending. Two further tests look at the geometry of a page curl
 * and at canvas sorting.
 */
#include "books/narration.h"
#include "books/page_flipper.h"
#include "books/signals.h"
#include "games/framework/signals.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/scene/content.h"
#include "runtime/scene/template.h"
#include "support/pointer_test.h"

namespace Morwick::Books {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PageCurlTest, FoldsHalfwayToTheCornerAndNeverTearsFromTheSpine) {
    struct Case {
        Vec2 wanted, corner;
        float footX, foldAngle, sheetAngle;
    };
    // The book is 1600 x 1000 around its middle, so the loose corner rests at (800, -500). Drawn
    // to (0, 0), it folds along the line midway between the two points, which meets the bottom
    // edge at 400 - 250 / 1.6 = 243.75. The corner stays within 800 of the spine's foot, hence (0,
    // 900) becomes (0, 300), and within the page's diagonal of 1280.62 of the spine's top, hence
    // 500 - 1280.62 = -780.62. The sheet turns by twice the fold's angle.
    for (const Case& one : std::vector<Case>{{{0, 0}, {0, 0}, 243.75F, -32.01F, -64.01F},
                                             {{200, -500}, {200, -500}, 500, 0, 0},
                                             {{0, 900}, {0, 300}, 0, -45, -90},
                                             {{0, -1200}, {0, -780.62F}, 350.78F, 19.33F, 38.66F},
                                             {{2000, -500}, {800, -500}, 800, 0, 0}}) {
        for (const auto& [mode, side] : {std::pair{FlipMode::RightToLeft, 1.0F}, {FlipMode::LeftToRight, -1.0F}}) {
            SCOPED_TRACE(fmt::format("{}, {}", one.wanted.x * side, one.wanted.y));
            const PageCurl curl = PageCurl::Towards(one.wanted * Vec2(side, 1), {1600, 1000}, mode);
            EXPECT_LT(glm::distance(curl.corner, one.corner * Vec2(side, 1)), 0.02F);
            EXPECT_NEAR(curl.foot.x, one.footX * side, 0.02);
            EXPECT_NEAR(curl.foldAngle, one.foldAngle * side, 0.02);
            EXPECT_NEAR(curl.sheetAngle, one.sheetAngle * side, 0.02);
        }
    }
}

/// Runs the shipped templates. "Pip" has 8 sheets and an end page; "Finn" has 6 sheets and two texts on a spread.
class StoryTest : public PointerTest {
protected:
    static constexpr const char* Pip = "books/pip-moon/book";
    static constexpr const char* Finn = "books/hide-and-seek/book";
    static constexpr const char* Train = "rhymes/red-train/pages";

    StoryTest() {
        OpenContent();
        LoadObjects(R"([{"name": "Camera", "components": [{"Camera": {}}]},
                        {"name": "Canvas", "components": [{"Canvas": {}}]}])");
        SignalOf<PlayPageSyncSignal>().Add([this](int page, int /*word*/) { _pagesRead.push_back(page); });
        SignalOf<BookPageFlipSignal>().Add([this] { _landings.push_back(Time::Now()); });
        SignalOf<GameCompleteSignal>().Add([this] { _completedAt = Time::Now(); });
        SignalOf<GameEndingSignal>().Add([this] { ++_endings; });
    }

    static void Create(const char* key) {
        Instantiate(Content::Load<Template>(key), key == Train ? nullptr : &At("Canvas"));
    }

    void Open(const char* key, bool autoPlay) {
        Create(key);
        Dispatch<AutoPlaySignal>(autoPlay);
        RunUntil([&] { return !_pagesRead.empty(); });
    }

    // The condition is called once more after the loop, so it must not change anything.
    // ASSERT_TRUE leaves only this helper: the calling test goes on after a failure.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 6000 && !condition(); ++frame) RunFrames();
        ASSERT_TRUE(condition());
    }

    void HearPageOut() {
        RunUntil([] { return Scenes::Find<PageVoxline>()->IsPlaying() == false; });
    }

    static Foliant& Book() { return *Scenes::Find<Foliant>(); }
    /// Near the book's bottom edge, `x` from the spine.
    static Vec2 Edge(float x) { return {960 + x, 105}; }

    // The frames before the release let the sheet follow the finger. It is still in the air on
    // return; Turn also waits for it to land.
    void Pull(float from, float to) {
        Press(Edge(from));
        MoveTo(Edge(to));
        RunFrames(30);
        Release();
    }

    void Turn(float from, float to) {
        Pull(from, to);
        RunFor(0.35F);
    }

    std::vector<int> _pagesRead;
    std::vector<double> _landings;
    double _completedAt = 0;
    int _endings = 0;
};

TEST_F(StoryTest, ABookAppearsOpensAndIsReadWhileTouchesDoNothing) {
    Create(Pip);
    RunFor(0.8F);
    // The closed book shows its right half alone, 750 wide, so it is moved left by half of that to
    // be centred.
    EXPECT_EQ(Book().Object().LocalPosition(), Vec3(-375, 0, 0));
    Drag(Edge(350), Edge(-700));
    Dispatch<AutoPlaySignal>(true);
    EXPECT_EQ(Book().CurrentPaper(), 0);

    RunUntil([] { return Book().IsTurning(); });
    EXPECT_NEAR(Time::Now(), 1.4, 0.04);
    EXPECT_EQ(Book().Object().LocalPosition(), Vec3(0));
    RunFor(1.05F);
    EXPECT_THAT(_pagesRead, ElementsAre(0));
    EXPECT_LT(glm::distance(At("Page 1").LocalPosition(), Vec3(-750, -450, 0)), 0.01F);
    EXPECT_LT(glm::distance(At("Page 2").LocalPosition(), Vec3(0, -450, 0)), 0.01F);
}

TEST_F(StoryTest, ADraggedSheetTurnsPastTheSpineAndOnlyWithinTheStory) {
    Open(Pip, false);
    // The first pull is at the cover, which may not be turned back, and the second stops 60 short
    // of the spine, so neither turns a sheet and no page is read.
    Turn(-700, 500);
    Turn(700, 60);
    EXPECT_EQ(Book().CurrentPaper(), 1);
    EXPECT_THAT(_pagesRead, ElementsAre(0));

    Turn(700, -60);
    Turn(-700, -60);
    Turn(-700, 60);
    EXPECT_EQ(Book().CurrentPaper(), 1);

    // The corner is let go below the text, where it taps no word.
    for (int turn = 0; turn < 6; ++turn) Turn(700, -500);
    // Five of the six pulls turn a sheet, from 1 to 6; the last is refused because the sheets
    // behind it are not part of the story.
    EXPECT_EQ(Book().CurrentPaper(), 6);
    EXPECT_THAT(_pagesRead, ElementsAre(0, 1, 0, 1, 2, 3, 4, 5));
}

TEST_F(StoryTest, AutoPlayReadsBothTextsOfASpreadAndResumesAtOnce) {
    Open(Finn, false);
    HearPageOut();
    RunFor(2);
    // The second text of the spread follows by itself, even with auto play off.
    EXPECT_THAT(_pagesRead, ElementsAre(0, 1));
    EXPECT_TRUE(At("Text 1").Get<WordClick>().IsEnabled());
    EXPECT_FALSE(At("Text 2").Get<WordClick>().IsEnabled());

    // The spread has been read out, so the first signal turns the sheet at once; the second must
    // add no turn of its own.
    Dispatch<AutoPlaySignal>(true);
    Dispatch<AutoPlaySignal>(true);
    EXPECT_TRUE(Book().IsTurning());
    RunUntil([&] { return _endings > 0; });
    EXPECT_THAT(_pagesRead, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(StoryTest, AutoPlaySkipsNoSpreadWhenTheChildHasASheetInTheAir) {
    Open(Pip, true);
    Press(Edge(700));
    MoveTo(Edge(-400));
    RunUntil([&] { return _pagesRead.size() == 2; });
    Release();
    EXPECT_EQ(Book().CurrentPaper(), 2);

    Dispatch<AutoPlaySignal>(false);
    HearPageOut();
    // Pull and not Turn, so that auto play starts while the sheet is still falling. Counting it
    // twice would lead to sheet 4.
    Pull(700, -500);
    Dispatch<AutoPlaySignal>(true);
    RunFor(2);
    EXPECT_THAT(_pagesRead, ElementsAre(0, 1, 2));
    EXPECT_EQ(Book().CurrentPaper(), 3);
    EXPECT_TRUE(Book().interactable);
}

TEST_F(StoryTest, ClosesOnceAfterTheLastWordWhateverIsPressed) {
    Open(Pip, false);
    Book().SetCurrentPaper(99);
    EXPECT_EQ(Book().CurrentPaper(), 6);
    Dispatch<PlayPageSyncSignal>(5, 10);
    HearPageOut();
    Dispatch<AutoPlaySignal>(true);
    EXPECT_FALSE(Book().IsTurning());
    EXPECT_TRUE(Book().interactable);

    _landings.clear();
    RunUntil([&] { return _completedAt > 0; });
    for (int frame = 0; frame < 300; ++frame) {
        Dispatch<AutoPlaySignal>(true);
        // Uneven steps of 4 and 0.6 average about 1.09, so the delays are shown to follow
        // Time::Now and not a count of frames.
        Time::SetScale(frame % 7 == 0 ? 4.0F : 0.6F);
        RunFrames();
    }
    ASSERT_EQ(_landings.size(), 2U);
    EXPECT_NEAR(_landings[0] - _completedAt, 2, 0.12);
    EXPECT_NEAR(_landings[1] - _landings[0], 1, 0.12);
    EXPECT_EQ(_endings, 1);
}

TEST_F(StoryTest, ClosesFromTheRightSheetWhenOneIsHeldAtTheEnd) {
    Open(Finn, false);
    Book().SetCurrentPaper(5);
    Dispatch<PlayPageSyncSignal>(9, 5);
    Press(Edge(-700));
    MoveTo(Edge(400));
    // The held sheet was being pulled back towards 4. Had it counted as turned, closing by one
    // sheet would end on 5 and not on 6.
    RunUntil([&] { return _endings > 0; });
    EXPECT_EQ(Book().CurrentPaper(), 6);
    EXPECT_EQ(_landings.size(), 2U);
}

TEST_F(StoryTest, TheTimedSequenceTurnsUntilNoSheetIsLeft) {
    Open(Pip, false);
    Book().SetCurrentPaper(3);
    auto& flipper = Book().Get<AutoFlip>();
    int nearlyLanded = 0;
    Book().Get<PageFlipper>().Flipped.Add([&] { ++nearlyLanded; });
    EXPECT_TRUE(flipper.FlipRightPage());
    // One turn at a time: while the right sheet moves, the request is refused and its callback
    // never runs.
    EXPECT_FALSE(flipper.FlipLeftPage([] { FAIL(); }));
    RunFor(1.1F);

    _landings.clear();
    flipper.Mode = FlipMode::LeftToRight;
    flipper.TimeBetweenPages = 0.5F;
    flipper.StartFlipping();
    RunFor(6);
    EXPECT_EQ(Book().CurrentPaper(), 1);
    // From sheet 4 the sequence turns to 3, 2 and 1 and stops before the cover. Landings are 1
    // second of turning plus 0.5 of waiting apart.
    ASSERT_EQ(_landings.size(), 3U);
    EXPECT_NEAR(_landings[2] - _landings[1], 1.5, 0.04);
    EXPECT_EQ(nearlyLanded, 1);
    EXPECT_FALSE(flipper.IsEnabled());
}

TEST_F(StoryTest, ARhymeStartsAfterASecondAndPlaysThrough) {
    Create(Train);
    RunFor(0.95F);
    EXPECT_THAT(_pagesRead, IsEmpty());
    RunUntil([&] { return _completedAt > 0; });
    EXPECT_THAT(_pagesRead, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(_endings, 0);

    Dispatch<AutoPlaySignal>(true);
    RunFrames(3);
    EXPECT_THAT(_pagesRead, ElementsAre(0, 1, 2, 3, 3));
}

TEST_F(StoryTest, AnEarlySwipeCancelsARhymesFirstPage) {
    Create(Train);
    RunFrames();
    // The swipe comes within the first second, before page 0 starts, so its pending start must be
    // dropped.
    Drag(Vec2(1400, 700), Vec2(600, 700));
    RunFor(2);
    EXPECT_THAT(_pagesRead, ElementsAre(1));
    EXPECT_FALSE(At("Text 0").Get<WordClick>().IsEnabled());
    EXPECT_TRUE(At("Text 1").Get<WordClick>().IsEnabled());
}

using BookPartsTest = SceneTest;

TEST_F(BookPartsTest, ACanvasOnAnotherSortingLayerDrawsBehindOrInFrontOfTheRest) {
    constexpr Color32 Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    Content::Define("square", std::make_shared<Sprite>(
                                  std::make_shared<Texture>(Pixels({2, 2}, Color32{255, 255, 255, 255})), 1.0F));
    // A red card over the whole screen, and a canvas with a blue page.
    const auto shownWith = [this](std::string_view canvasLayer, std::string_view cardLayer) {
        // Braces are doubled for fmt, and the card's layer is filled in before the canvas's, the
        // reverse of the parameters.
        LoadObjects(fmt::format(R"([{{"name": "Camera", "components": ["Camera"]}},
            {{"name": "Card", "scale": 20, "components": [
                {{"SpriteRenderer": {{"sprite": "square", "color": "#FF0000", "sortingLayer": "{}"}}}}]}},
            {{"name": "Book Canvas", "rect": {{}}, "components": ["Canvas",
                {{"CanvasSortingLayerSetter": {{"_sortingLayer": "{}", "_canvas": "."}}}}], "children": [
                {{"name": "Page", "rect": {{}}, "components": [{{"Image": {{"color": "#0000FF"}}}}]}}]}}])",
                                cardLayer, canvasLayer));
        RunFrames();
        return Graphics::ReadScreen().At(960, 540);
    };
    struct Case {
        std::string canvasLayer, cardLayer;
        Color32 shown;
    };
    // The layers lie in the order Background, Default, Foreground, Top, and the later one covers
    // the other whatever the kind of object.
    const std::vector<Case> cases{{"Background", "Default", Red},
                                  {"Foreground", "Default", Blue},
                                  {"Default", "Foreground", Red},
                                  {"Top", "Foreground", Blue}};
    for (const Case& one : cases) {
        EXPECT_EQ(shownWith(one.canvasLayer, one.cardLayer), one.shown) << one.canvasLayer << " and " << one.cardLayer;
    }
    // An unknown layer is logged by name and leaves the canvas below Foreground.
    EXPECT_EQ(shownWith("Middle", "Foreground"), Red);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(::testing::HasSubstr("\"Middle\"")));
}

}  // namespace
}  // namespace Morwick::Books
