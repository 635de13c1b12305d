/*
 * Plays the colouring game on the fish page, mostly by touching fixed places on the screen and
 * reading the colour found there, and tests some of its components in small scenes of their own.
 * The fixture opens the page from the menu, picks tools and fills areas, waiting after each step
 * for its animation to end. Layout tests start a new run for each screen size and compare places
 * in screen pixels. Saved paintings, pictures and icons are read back from the test's own folder,
 * so what counts is what reached the disk.
 */
#include <filesystem>
#include <set>

#include "drive/games.h"
#include "games/framework/game_loader.h"
#include "games/framework/signals.h"
#include "painting/coloring/questions.h"
#include "painting/coloring/screenshot.h"
#include "painting/drawing_input.h"
#include "platform/files.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/scene/content.h"
#include "runtime/scene/template.h"
#include "runtime/services/folders.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "support/app_test.h"
#include "support/colors.h"
#include "support/scene_test.h"

namespace Morwick::Coloring {
namespace {

using Colors::IsNear;
using Colors::White;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::Pointwise;
using ::testing::SizeIs;
using Tintora::PaintingType;

constexpr Color32 Red{0xF2, 0x3D, 0x3D, 255}, Orange{0xFF, 0x90, 0x21, 255};
// Places of the fish on the screen.
constexpr Vec2 Head{600, 520}, Stripe{830, 540}, Tail{1220, 550}, Star{484, 170}, Water{484, 1050};

Color32 ScreenAt(Vec2 point) { return Graphics::ReadScreen({point.x, point.y, 1, 1}).At(0, 0); }

class ColoringTest : public AppTest {
protected:
    // In the Submenu the app is already running and the page is just opened again; from any other
    // scene the app starts at the main menu. Tests can thus call this again after Back, Done or a
    // new run.
    void Open() {
        if (Scenes::ActiveName() != "Submenu") Start("MainMenu");
        OpenGame(*this, Drive::FindGame("coloring-fish"));
        WaitUntilTappable("Done");
        Wait(1);
    }

    // The wait outlasts the change of tool and colour, the slowest part of which, the paint on the
    // brush's picture, is over within 0.75 s.
    void Choose(const std::string& path) {
        TapWhenReady(path);
        Wait(0.8F);
    }

    /// Waits for the stars to go.
    void Fill(Vec2 point) {
        Choose("Brushes/Bucket");
        Tap(point);
        Wait(1);
    }

    static Tintora::LineConfig& Line() { return *Scenes::Find<Tintora::LineConfig>(); }
    static Color32 LineColor() { return ToColor32(Line().GetColor().GetColor()); }

    // Corners 0 and 2 lie opposite each other, so they are enough to span the rectangle.
    static Rect OnScreen(const SceneObject& object) {
        const auto corners = object.GetRect().WorldCorners();
        return Rect::Between(Canvases::WorldToScreen(object, corners[0]), Canvases::WorldToScreen(object, corners[2]));
    }
    static Rect OnScreen(const std::string& path) { return OnScreen(At(path)); }

    /// Where the page shows, in screen pixels.
    static Rect PageOnScreen() {
        const Camera& camera = Scenes::Find<Tintora::ScreenCameraController>()->GetCamera();
        const Rect page = Scenes::Find<Tintora::CanvasController>()->WorldRect();
        return Rect::Between(camera.WorldToScreen(page.Min()), camera.WorldToScreen(page.Max()));
    }
};

TEST_F(ColoringTest, StartsWithARedMarkerThatStaysInsideTheLines) {
    Open();
    // The left edge of the page lies between these two places.
    EXPECT_THAT(ScreenAt({300, 540}), Not(IsNear(White)));
    EXPECT_THAT(ScreenAt({310, 540}), IsNear(White));

    Press(Head);
    // Leaves the area in which the stroke began. The marker paints just that area, so the same
    // height at the stripe has to stay white.
    MoveTo(Vec2(Stripe.x, Head.y), 10);
    EXPECT_TRUE(At("Shine").Get<SpriteRenderer>().IsEnabled());
    // Just inside the page, but outside the band in which the end of a stroke is announced.
    MoveTo(Vec2(307, Head.y), 10);
    Release();
    Wait(1);
    EXPECT_FALSE(At("Shine").Get<SpriteRenderer>().IsEnabled());
    EXPECT_THAT(ScreenAt(Head), IsNear(Red));
    EXPECT_THAT(ScreenAt({Stripe.x, Head.y}), IsNear(White));
}

TEST_F(ColoringTest, TheWholePageShowsAsLargeAsItsPlaceAllowsOnEveryShapeOfScreen) {
    for (const Vec2i size :
         {Vec2i(2048, 1536), Vec2i(800, 600), Vec2i(1440, 1000), Vec2i(1920, 1080), Vec2i(2560, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The next size needs a fresh run, because the menu scene left by the last one would make
        // Open skip the start.
        if (IsRunning()) NewRun();
        Screen::SetSize(size);
        Open();
        const Camera& camera = Scenes::Find<Tintora::ScreenCameraController>()->GetCamera();
        const Rect view = camera.View();
        const Rect page = Scenes::Find<Tintora::CanvasController>()->WorldRect();
        EXPECT_LE(view.Min().x, page.Min().x + 1e-3F);
        EXPECT_GE(view.Max().x, page.Max().x - 1e-3F);
        EXPECT_LE(view.Min().y, page.Min().y + 1e-3F);
        EXPECT_GE(view.Max().y, page.Max().y - 1e-3F);
        // The view holds the whole page, so neither share can pass 1; the larger one being 1 means
        // that the page is shown as large as it can be.
        const Vec2 share = page.Size() / view.Size();
        EXPECT_NEAR(std::max(share.x, share.y), 1, 1e-3F);

        // Clear of the tools on either side, and all that a screenshot takes.
        const Rect shown = PageOnScreen();
        EXPECT_LT(OnScreen("Undo").Max().x, shown.Min().x);
        EXPECT_GT(OnScreen("Brushes/Inc/Look/Chosen").Min().x, shown.Max().x);
        const Rect taken = ScreenShotPreparing::CaptureArea(PaintingType::DefaultPaint, Screen::Size());
        // The distances of both corners are added, so together they may be off by less than two
        // pixels.
        EXPECT_LT(glm::distance(taken.Min(), shown.Min()) + glm::distance(taken.Max(), shown.Max()), 2);
    }
}

TEST_F(ColoringTest, EveryBrushIsLargeEnoughForAFingerBesideThePageOnEveryShapeOfScreen) {
    constexpr float Least = 140;
    // 4:3, 16:10 (the last in one column), 16:9 (the first in two) and 21:9.
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1280, 800), Vec2i(1920, 1080), Vec2i(2560, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        if (IsRunning()) NewRun();
        Screen::SetSize(size);
        Open();
        const Rect page = PageOnScreen();
        const Rect wheels = OnScreen("Wheels");
        std::vector<Rect> placed;
        for (const SceneObject* brush : At("Tools/Brushes").Children()) {
            SCOPED_TRACE(brush->Name());
            const Rect cell = OnScreen(*brush);
            // Divided by the reference scale, the size is in the units of the layout, and one
            // minimum serves all four screens.
            EXPECT_GE(cell.width / Screen::ReferenceScale(), Least - 1e-3F);
            EXPECT_GE(cell.height / Screen::ReferenceScale(), Least - 1e-3F);
            EXPECT_GT(cell.Min().x, page.Max().x);
            EXPECT_LT(cell.Max().x, wheels.Min().x);
            EXPECT_GE(cell.Min().y, -1e-3F);
            EXPECT_LE(cell.Max().y, static_cast<float>(size.y) + 1e-3F);
            EXPECT_TRUE(Drive::IsReachable(*brush));
            // Its picture stays on it, and it follows the one before it in reading order, clear of it.
            const Rect look = OnScreen(brush->Child(0));
            // The far corner is drawn in a little, so that a picture exactly as large as its cell
            // still passes.
            EXPECT_TRUE(cell.Contains(look.Min()) && cell.Contains(look.Max() - Vec2(1e-3F)));
            if (!placed.empty()) {
                const Rect last = placed.back();
                // Either in the same row, to the right and with its centre at the same height, or
                // else wholly below the last one. Screen heights grow upwards, so below means a
                // smaller y.
                const bool besideIt =
                    cell.Min().x >= last.Max().x - 1e-3F && std::abs(cell.Center().y - last.Center().y) < 1e-3F;
                EXPECT_TRUE(besideIt || cell.Max().y <= last.Min().y + 1e-3F);
            }
            placed.push_back(cell);
        }
        // Also makes sure that the loop above had brushes to look at.
        EXPECT_THAT(placed, SizeIs(8));
        Choose("Brushes/Eraser");
        EXPECT_EQ(Line().GetBrush()->Name(), "brushes/Eraser");
    }
}

TEST_F(ColoringTest, EachBrushKeepsTheColourChosenOnItsWheel) {
    Open();
    // Empties the list of clips played so far, so that the later check sees just what the tap on
    // the swatch sets off.
    TakeClips();
    Tap("Inc Wheel/Swatches/Orange");
    Wait(0.1F);
    // The change comes in stages after the tap: the line is still red at 0.1 s and orange at 0.25
    // s, while the brush's picture follows by 0.75 s.
    EXPECT_EQ(LineColor(), Red);
    Wait(0.15F);
    EXPECT_EQ(LineColor(), Orange);
    EXPECT_THAT(TakeClips(), ElementsAre("voice/colors/orange"));
    const auto& paint = At("Brushes/Inc/Look/Paint").Get<Image>();
    EXPECT_NE(ToColor32(paint.GetColor()), Orange);
    Wait(0.5F);
    EXPECT_EQ(ToColor32(paint.GetColor()), Orange);

    Choose("Brushes/Pattern");
    EXPECT_TRUE(Line().GetTexture());
    Choose("Brushes/Crayon");
    // The crayon still has its own red although orange was chosen for the other brush, and the
    // texture of the pattern brush is gone from the line.
    EXPECT_EQ(LineColor(), Red);
    EXPECT_FALSE(Line().GetTexture());
    EXPECT_TRUE(Drive::IsReachable(At("Crayon Wheel/Swatches/Red")));

    TakeClips();
    Choose("Brushes/Inc");
    EXPECT_EQ(LineColor(), Orange);
    EXPECT_THAT(TakeClips(), Contains("voice/colors/orange"));
}

TEST_F(ColoringTest, TheWheelGoesRoundAndSnapsToTheNearestSwatch) {
    Open();
    const Vec2 pointer = Drive::Spot("Inc Wheel/Pointer").point;
    // Drags the wheel by a number of swatches, 150 pixels each, and returns the name of the colour
    // it settles on, after checking that this swatch stands level with the pointer.
    const auto turn = [&](float swatches) {
        Drag(pointer, pointer + Vec2(0, swatches * 150));
        Wait(0.3F);
        const std::string name = EnumName(Line().CurrentColorType());
        EXPECT_NEAR(Drive::Spot("Inc Wheel/Swatches/" + name).point.y, pointer.y, 1);
        return name;
    };
    // Less than half a swatch falls back to where it was, and more than half goes on to the next.
    EXPECT_EQ(turn(0.4F), "Red");
    EXPECT_EQ(turn(0.7F), "Orange");
    // Neither 3 nor 2 shares a factor with 11, so 11 turns meet each swatch once: steps of 3 go 0,
    // 3, 6, 9, 1, 4, 7, 10, 2, 5, 8. The two signs take the wheel past its ends in both
    // directions.
    for (const float swatches : {3.0F, -2.0F}) {
        std::set<std::string> seen;
        for (int turns = 0; turns < 11; ++turns) seen.insert(turn(swatches));
        EXPECT_THAT(seen, SizeIs(11));
    }
}

TEST_F(ColoringTest, APaintingSurvivesDoneBackAndClosingTheWindow) {
    Open();
    Fill(Star);
    Tap("Done");
    // A second tap and a stroke after Done must change nothing; the stripe is checked to be blank
    // at the end.
    Tap("Done");
    Drag(Stripe, Stripe + Vec2(0, 20), 3);
    // The game ends between 1.1 and 1.5 s after the drag, not at once.
    Wait(1.1F);
    EXPECT_FALSE(Drive::HasGameEnded());
    Wait(0.4F);
    EXPECT_TRUE(Drive::HasGameEnded());
    EXPECT_EQ(Pixels::FromFile(Folder() + "/data/Saves/coloring-fish.jpg").Size(), Vec2i(2048));
    WaitForScene("Submenu");

    Open();
    Fill(Head);
    Tap("Controls/Back");
    WaitForScene("Submenu");

    Open();
    Fill(Tail);
    // The run ends here with neither Done nor Back, so the tail is kept only if closing the app
    // saves as well.
    NewRun();

    Open();
    // Each of the three areas was painted before a different way of leaving, so one that failed to
    // save would show as white.
    for (const Vec2 painted : {Star, Head, Tail}) EXPECT_THAT(ScreenAt(painted), IsNear(Red));
    for (const Vec2 blank : {Stripe, Water}) EXPECT_THAT(ScreenAt(blank), IsNear(White));
}

TEST_F(ColoringTest, EveryPressOfTheCameraSavesThePageWithoutTheFlash) {
    Open();
    Fill(Water);
    Tap("Screenshot");
    Wait(0.45F);
    // The flash is still bright when the second picture is taken, which is what makes the colour
    // check on the files below meaningful.
    EXPECT_GT(At("Flash").Get<Image>().GetColor().a, 0.5F);
    Tap("Screenshot");
    Wait(1.1F);
    EXPECT_FALSE(At("Flash Canvas").Child(0).IsActiveSelf());

    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Folder() + "/pictures/Pictures")) {
        // The 17 characters are two groups of eight joined by an underscore. Two pictures within
        // one second would share a name, so the later one may end in " (2)".
        EXPECT_THAT(file.path().filename().string(), MatchesRegex("ColoringImage_[-_0-9]{17}( \\(2\\))?\\.jpg"));
        const Pixels picture = Pixels::FromFile(file.path());
        EXPECT_EQ(picture.Size(), Vec2i(1080));
        // The place filled on the screen, seen from the corner of the page: its left edge is near
        // 304, and 484 - 304 is 180. The height stays the same, as the page is as high as the
        // screen.
        EXPECT_THAT(picture.At(180, 1050), IsNear(Red));
        ++count;
    }
    EXPECT_EQ(count, 2);
}

TEST_F(ColoringTest, TheMusicButtonMutesAtOnceAndShowsIt) {
    Open();
    const auto& music = At("Music Player").Get<AudioSource>();
    // Two presses in turn, so the mark on the button must go again when the sound comes back.
    for (const bool muted : {true, false}) {
        Choose("Tools/Music");
        EXPECT_EQ(music.Volume(), muted ? 0 : 1);
        EXPECT_EQ(At("Tools/Music").Child(0).IsActiveSelf(), muted);
    }
}

TEST_F(ColoringTest, EveryPageHasAHandyNumberOfAreas) {
    for (const auto& game : Drive::ListGames()) {
        if (game.definitionClass != "ColoringPageConfig") continue;
        // The id without its first part names the folder, so "coloring-fish" gives "fish".
        const std::string name = game.id.substr(game.id.find('-') + 1);
        const Pixels regions = Content::Load<Texture>("coloring/" + name + "/regions")->ReadPixels();
        std::array<bool, 256> isUsed{};
        // The red channel holds the number of the area a pixel belongs to, and 0 stands for none.
        for (const Color32 pixel : regions.All()) isUsed[pixel.r] = true;
        EXPECT_FALSE(isUsed[0]) << name << " has pixels outside all areas";
        // Allows from 8 to 30 areas.
        EXPECT_NEAR(std::ranges::count(isUsed, true), 19, 11) << name;
    }
}

TEST(ScreenshotTest, NamesAndFramesThePicture) {
    const auto area = [](PaintingType type, Vec2 screen) {
        const Rect rect = ScreenShotPreparing::CaptureArea(type, screen);
        return std::vector{rect.x, rect.y, rect.width, rect.height};
    };
    const auto is = [](const std::vector<float>& expected) { return Pointwise(FloatNear(0.01F), expected); };
    EXPECT_THAT(area(PaintingType::DefaultPaint, {2560, 1600}), is({326.4F, 0, 1600, 1600}));
    // The width is the limit here: the square has a side of 1365.333 and is centred in height,
    // (1536 - 1365.333) / 2 = 85.333. On the wider screen above it takes the full height of 1600.
    EXPECT_THAT(area(PaintingType::DefaultPaint, {2048, 1536}), is({218.453F, 85.333F, 1365.333F, 1365.333F}));
    // This kind of painting is centred across the screen: (1920 - 1080) / 2 = 420.
    EXPECT_THAT(area(PaintingType::WaterPainting, {1920, 1080}), is({420, 0, 1080, 1080}));

    // Cleared first, because strptime fills in just the fields that its format names.
    std::tm time{};
    strptime("2025-03-07 15:05:09", "%F %T", &time);
    // The time comes first, on a twelve-hour clock, so 15 becomes 03; then day, month and two
    // digits of the year.
    EXPECT_EQ(ScreenShotPreparing().FileNameAt(time), "ColoringImage_03-05-09_07-03-25.jpg");
}

using ColorPartsTest = SceneTest;

TEST_F(ColorPartsTest, AnUnknownColourFallsBack) {
    OpenContent();
    LoadObjects(R"([{"name": "Colors", "components": [{"Coloring.ColorContainer": {"_colors": [
        {"_colorType": "Red", "_color": "#FF0000", "_sound": "voice/colors/red", "_questionAudioTerms": "red?"},
        {"_colorType": "Blue", "_color": "#0000FF", "_sound": "voice/colors/blue"}]}}]}])");
    const auto& colors = At("Colors").Get<ColorContainer>();
    EXPECT_EQ(ToColor32(colors.GetColorByType(ColorType::Blue)), Colors::Blue);
    // A colour missing from the list is white and borrows the sound of the first entry, while a
    // missing question is empty text.
    EXPECT_EQ(colors.GetColorByType(ColorType::Pink), Color::White);
    EXPECT_EQ(colors.GetSoundByColorType(ColorType::Pink)->Name(), "voice/colors/red");
    EXPECT_EQ(colors.GetQuestionByColorType(ColorType::Red), "red?");
    EXPECT_THAT(colors.GetQuestionByColorType(ColorType::None), IsEmpty());
}

TEST_F(ColorPartsTest, AQuestionEndsAfterItsClipOrAtOnceWithoutOne) {
    OpenContent();
    LoadObjects(R"([{"name": "Page", "components": ["ColoringStorage", {"ColoringQuestionPlayer": {"_storage": "."}},
        {"Coloring.QuestionPlayer": {"_questionAudioTerm": "no such term"}}]}])");
    int ends = 0;
    const Tracked listener;
    SignalOf<TaskPlayEndSignal>().Add(listener, [&] { ++ends; });
    // The term has no clip, so the end is announced within a few frames instead of being waited
    // for.
    RunFrames(3);
    EXPECT_EQ(ends, 1);

    auto& storage = At("Page").Get<ColoringStorage>();
    // The term must be in the storage before the assets are announced as prepared, since that
    // event starts the question.
    storage.SetQuestionAudioTerm("voice/coloring/task");
    storage.OnAssetsPrepared.Raise();
    // Stops 0.1 s short of the clip's length; the next run goes 0.1 s past it, so the end must
    // fall between the two.
    RunFor(Content::Load<AudioClip>("voice/coloring/task")->Length() - 0.1F);
    EXPECT_EQ(ends, 1);
    RunFor(0.2F);
    EXPECT_EQ(ends, 2);
}

TEST_F(ColorPartsTest, APageIconIsThePageWithoutTheBadgeOverIt) {
    OpenContent();
    Define("icon page", "asset", R"({"type": "BlankPageConfig", "UniqueId": "icon page", "Size": [400, 400]})");
    // The page's config is handed over through the shared data, and so is set before the objects
    // are loaded.
    SharedData<BaseGameData>::Data() = Content::Load<Tintora::PageConfig>("icon page");
    // The page fills the height of the screen, as much as the icon takes.
    LoadObjects(R"([{"name": "Page", "components": [{"CanvasController": {"DefaultBGColor": "#00FF00"}}]},
        {"name": "Camera", "components": [{"Camera": {"size": 200, "fitReference": false}}]},
        {"name": "Zone", "components": [{"ScreenShotPreparing": {"_canvasController": "Page", "_image": "Badge"}}]},
        {"name": "Badge Canvas", "rect": {}, "components": [{"Canvas": {"space": "Overlay"}}], "children": [
            {"name": "Badge", "rect": {"size": [200, 200]}, "components": [{"Image": {"color": "#0000FF"}}]}]}])");
    RunFrames(2);
    // The badge really covers the middle of the page before the icon is taken; without this the
    // green found later would prove little.
    EXPECT_EQ(ScreenAt({960, 540}), Colors::Blue);

    const std::string path = Folders::PersistentData() + "/Icons/icon page.jpg";
    // Something that isn't a picture, so reading the file as one succeeds only if the icon has
    // replaced it.
    Platform::WriteFile(path, "an older icon");
    At("Page").Get<Tintora::CanvasController>().OnSaveTheIcon.Raise(path);
    RunFrames();
    const Pixels icon = Pixels::FromFile(path);
    EXPECT_EQ(icon.Size(), Vec2i(1080));
    // The middle was under the badge, and the two places near the corners show that the page
    // reaches the icon's edges.
    for (const Vec2i point : {Vec2i(540, 540), Vec2i(5, 5), Vec2i(1075, 1075)}) {
        EXPECT_THAT(icon.At(point.x, point.y), IsNear(Colors::Green)) << point.x << ", " << point.y;
    }
    RunFrames(3);
    EXPECT_FALSE(At("Badge").Get<Image>().IsEnabled());
}

TEST_F(ColorPartsTest, ColourSetsAndQuestionsReadAsWrittenAndNameTheirMistakes) {
    Define("Page Colours", "asset", R"({"type": "ColorTypeConfig", "_colors": ["Pink", "Red", "Default", "Pink"]})");
    // The order is kept, and so is the second Pink: the set is a plain list, not freed of repeats.
    EXPECT_THAT(Content::Load<ColorTypeConfig>("Page Colours")->ColorsSet(),
                ElementsAre(ColorType::Pink, ColorType::Red, ColorType::Default, ColorType::Pink));
    Define("Odd Colours", "asset", R"({"type": "ColorTypeConfig", "_colors": ["Red", "Teal"]})");
    try {
        Content::Load<ColorTypeConfig>("Odd Colours");
        ADD_FAILURE() << "an unknown colour was taken";
    } catch (const std::exception& error) {
        // The message has to name the asset, the field and the wrong value, so that the mistake
        // can be found in the content.
        EXPECT_THAT(error.what(), AllOf(HasSubstr("Odd Colours"), HasSubstr("_colors"), HasSubstr("Teal")));
    }

    // As a game's template carries it, for whatever asks a question about the page.
    Define("coloring/question", "template", R"({"name": "Question", "components": [
        {"QuestionContainer": {"_questionAudioTerm": "Color the fish red"}}]})");
    const Asset<Template> carrier = Content::Load<Template>("coloring/question");
    // The lookup goes by the base type, as a caller that doesn't know the kind of question would
    // do it. The cast gives null if another kind of container is found.
    const auto* question = dynamic_cast<const QuestionContainer*>(carrier->Root().Find<GameAssetContainer>());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->QuestionAudioTerm(), "Color the fish red");
}

TEST_F(ColorPartsTest, AWheelsCompanionsFollowAndFitIt) {
    LoadObjects(R"([{"name": "Canvas", "rect": {}, "components": [{"Canvas": {"space": "Overlay"}}], "children": [
        {"name": "Strip", "rect": {}, "children": [{"name": "Swatch", "rect": {"position": [30, 40], "size": [90, 60]}}]},
        {"name": "Rider", "components": [{"LockMovement": {"_content": "Strip", "_attachItemContent": "Swatch"}}]},
        {"name": "Ground", "rect": {}, "components": [
            {"BackgroundResolution": {"_componentOfContent": "Swatch", "_canvas": "Canvas"}}]}]}])");
    RunFrames(2);
    // Moves the parent and not the swatch itself, so the rider must follow the swatch's place in
    // the world and do so within one frame.
    At("Strip").SetLocalPosition({0, 200, 0});
    RunFrames();
    EXPECT_EQ(At("Rider").Position(), At("Swatch").Position());
    // The ground is 10 wider than the swatch's 90, and 10 higher than a screen of 1080.
    EXPECT_EQ(At("Ground").GetRect().Size(), Vec2(100, 1090));
}

}  // namespace
}  // namespace Morwick::Coloring
