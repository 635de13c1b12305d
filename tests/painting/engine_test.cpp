/*
 * Drives the painting engine from end to end: a fixture builds a page with two areas, loads a
 * scene around it, and the tests draw on it and read pixels back. Strokes come as pointer input on
 * the screen, as direct calls that begin, continue and end a line, or as a brush context that one
 * filter is run over. The fields region and extraObjects take effect when Open builds the page and
 * the scene, so a test that changes them does it first. PaintAt sees the paint layer without the
 * outline, while Graphics::ReadScreen gives the composed picture. Further tests cover the history,
 * saving, page switches, and the buttons and sliders that steer a line's settings.
 */
#include <filesystem>
#include <numeric>
#include <ranges>
#include <set>

#include "games/framework/game_loader.h"
#include "painting/controls.h"
#include "painting/drawing_input.h"
#include "painting/swatches.h"
#include "platform/files.h"
#include "platform/window.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "runtime/scene/content.h"
#include "runtime/services/folders.h"
#include "runtime/widgets/slider.h"
#include "runtime/widgets/toggle.h"
#include "support/colors.h"
#include "support/pointer_test.h"

namespace Morwick::Tintora {
namespace {

using namespace Colors;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// The page is a square with the world origin at its centre, so positions run from -200 to 200 on
// both axes and pixel (100, 300) lies at world (-100, 100). Many expected values below rest on
// this size.
constexpr int Side = 400;

/// Ends a chain by noting the ready points instead of painting them.
class Recorder final : public IFilter {
public:
    void Apply(BrushContext& context) override {
        for (Point& point : context.points) {
            // A chain runs again for each new sample, and points may stay in the context between
            // runs, so those that are not ready, or were noted before, are passed over.
            if (point.status != PointStatus::ReadyToApply) continue;
            stamped.push_back(point);
            // Stands in for the painting: without the new status the next run would note the same
            // point again, and filters that look for points on the canvas would find none. The
            // noted copy was taken before this and still says ReadyToApply.
            point.status = PointStatus::CopiedToCanvas;
        }
    }

    std::vector<Point> stamped;
};

/// Statuses of points as letters, oldest first: N not set, T temporary, R ready to apply, C copied to the canvas.
constexpr std::string_view StatusLetters = "NTRC";
// The order must match StatusLetters, because PointsOf and LettersOf translate between the two by
// index alone.
constexpr std::array Statuses{PointStatus::NotSet, PointStatus::Temporary, PointStatus::ReadyToApply,
                              PointStatus::CopiedToCanvas};

/// Input samples numbered from `firstBaseId`, or without one the points that filters make.
PointList PointsOf(std::string_view statuses, std::optional<int> firstBaseId = std::nullopt) {
    PointList points;
    for (const char letter : statuses) {
        Point& point = points.emplace_back();
        // A letter outside the four makes find return npos, and at() then throws instead of
        // reading past the array.
        point.status = Statuses.at(StatusLetters.find(letter));
        if (firstBaseId) {
            point.isBasePoint = true;
            // The new point is already counted in size(), hence the -1: with a first id of 3, "NN"
            // gets the ids 3 and 4.
            point.basePointId = *firstBaseId + static_cast<int>(points.size()) - 1;
        }
    }
    return points;
}

std::string LettersOf(const PointList& points) {
    std::string letters;
    for (const Point& point : points) {
        // The reverse of PointsOf: the place of the status among Statuses picks the letter, so
        // Temporary, at index 1, gives T.
        letters += StatusLetters.at(std::ranges::find(Statuses, point.status) - Statuses.begin());
    }
    return letters;
}

/// A white page of two areas, left and right of a black line, and a red pen.
class PaintingTest : public PointerTest {
protected:
    // Builds content first, then the scene that refers to it by name, then runs frames until the
    // page is ready. `canvasFields` is pasted into the JSON of the CanvasController after a comma,
    // so it has to hold at least one field. Tests that care about what happens while the page is
    // still settling pass 1 for `frames`. Calling it again after Restart opens the page as a new
    // session would.
    void Open(const std::string& id = "page", const std::string& canvasFields = R"("DefaultBGColor": "#FFFFFF")",
              int frames = 10) {
        OpenContent();
        Pixels outline(Vec2i{Side});
        // The line is 8 pixels wide, from 196 to 203, which is world -4 up to 4. Samples at 20
        // units or more from the middle are therefore clear of it.
        outline.SetBlock({Side / 2 - 4, 0}, Pixels({8, Side}, Black));
        Content::Define("outline", std::make_shared<Texture>(outline));
        // The colours of this picture are identities of areas, and the two differ by one step of
        // red, 255 against 254. Nearest filtering keeps a lookup at the border from blending them
        // into a value that belongs to neither.
        Content::Define("region", std::make_shared<Texture>(region, TextureOptions{.filter = TextureFilter::Nearest}));
        Define("page", "asset", R"({"type": "ColoringPageConfig", "UniqueId": ")" + id + R"(",
            "_coloringAssetsModel": {"_outline": "outline", "_region": "region"}})");
        // A page with neither outline nor regions, and of another size, for the tests that switch
        // pages.
        Define("blank", "asset", R"({"type": "BlankPageConfig", "UniqueId": "blank", "Size": [600, 400]})");
        // The scene's JSON names no page, so the choice has to be in the shared data before
        // LoadObjects creates the canvas.
        SharedData<BaseGameData>::Data() = Content::Load<PageConfig>("page");
        LoadObjects(R"([
            {"name": "Page", "components": [{"CanvasController": {"SaveOnQuit": true, )" +
                    canvasFields + R"(}},
                {"LineConfig": {"Brush": "brushes/Inc", "Color": "#FF0000"}}]},
            {"name": "Camera", "components": ["Camera", {"TintoraRaycaster": {"_canvasController": "Page"}},
                {"ScreenCameraController": {"Canvas": "Page", "LineConfig": "Page", "paintingType": "DefaultPaint"}}]},
            {"name": "Tools", "rect": {}, "components": [{"Canvas": {"space": "Overlay"}}], "children": [
                {"name": "Undo", "rect": {"position": [800, 0]},
                 "components": ["Image", "Button", {"UndoActiveButtonController": {"Canvas": "Page"}}]},
                {"name": "Crayon", "rect": {"position": [800, 200]}, "components": ["Image", "Toggle",
                 {"ChangeBrushOnClickController": {"LineConfig": "Page", "Brush": "brushes/Crayon"}}]},
                {"name": "Hue", "rect": {"position": [800, -200]},
                 "components": ["Slider", {"BrushHueSliderController": {"LineConfig": "Page"}}]}]})" +
                    extraObjects + "]");
        // The tools above stand 800 units to the side, clear of the camera's square view, so that
        // tapping one puts no paint on the page.
        RunFrames(frames);
        ASSERT_TRUE(Page().IsReady());
    }

    /// Further objects of the scene, each with a comma before it, which a test may add before it opens the page.
    std::string extraObjects;

    /// The two areas, which a test may change before it opens the page.
    Pixels region = [] {
        // The left half keeps the fill colour, and the block that starts at x = 200 gives the
        // right half its own identity.
        Pixels halves(Vec2i{Side}, Red);
        halves.SetBlock({Side / 2, 0}, Pixels({Side / 2, Side}, Color32{254, 0, 0, 255}));
        return halves;
    }();

    // These look their objects up by name on each call, so they stay right after Restart or a new
    // scene, where a kept reference would not.
    static CanvasController& Page() { return At("Page").Get<CanvasController>(); }
    static LineConfig& Line() { return At("Page").Get<LineConfig>(); }
    static ScreenCameraController& Pen() { return At("Camera").Get<ScreenCameraController>(); }
    static UndoManager& History() { return *Page().GetUndoManager(); }
    static void Choose(const std::string& brush) { Line().SetBrush(Content::Load<Brush>("brushes/" + brush)); }
    // Depends on the camera's present position and zoom. In the opening view 1080 pixels show 400
    // units, so 100 units are 270 pixels.
    static Vec2 OnScreen(Vec2 world) { return Pen().GetCamera().WorldToScreen(world); }

    // Reads the paint layer alone, so the black line never shows here, and (0, 0) is white on a
    // clean page. Adding half the size moves the origin to the corner: (-100, 100) becomes pixel
    // (100, 300). The position must lie on the page.
    static Color32 PaintAt(Vec2 world) {
        const Vec2i pixel = world + Page().Size() / 2.0F;
        return Page().BackLayer().GetRenderTexture()->ReadPixels().At(pixel.x, pixel.y);
    }

    /// The points that a chain of filters, given as JSON, stamps for a stroke through the samples.
    std::vector<Point> Stamps(const std::string& filters, const std::vector<Vec2>& samples) {
        const auto recorder = std::make_shared<Recorder>();
        Content::Define("recorder", recorder);
        Define("brush", "asset", R"({"type": "Brush", "Filters": [)" + filters + R"(, "recorder"]})");
        Line().SetBrush(Content::Load<Brush>("brush"));
        Pen().BeginLine(Line(), 0, samples.front(), false);
        for (const Vec2 sample : std::span(samples).subspan(1)) {
            RunFrames();
            Pen().ContinueLine(0, sample, false);
        }
        // The last sample is given twice, by ContinueLine and again here, and a stroke of one
        // sample begins and ends at the same place. Chains have to cope with that repeat without
        // stamping an extra point.
        Pen().EndLine(0, samples.back());
        return recorder->stamped;
    }

    /// Runs one filter, given as JSON, over the context as its brush, in the stroke's last run or in another.
    static void Filter(const std::string& filter, BrushContext& context, bool isLast = false) {
        Define("brush", "asset", R"({"type": "Brush", "Filters": [)" + filter + "]}");
        Line().SetBrush(Content::Load<Brush>("brush"));
        context.ApplyFilters(isLast);
    }

    // Two filters without brackets around them, so that a test can put others before or after them
    // in the same chain.
    const std::string Straight =
        R"({"type": "SetLastPointReadyToApply"}, {"type": "LinearInterpolator", "Spacing": {"Value": 10}})";
};

TEST(PointColorTest, KeepsBothFormsInStep) {
    // A hue of -1 stands for no hue. Black has none, and on the way back such a hue gives black
    // even at full saturation and value. A hue of 1 is a whole turn and so red again.
    EXPECT_EQ(ColorUtil::RgbToHsv(Color::Black), (Hsv{-1, 0, 0}));
    EXPECT_EQ(ColorUtil::HsvToRgb({-1, 1, 1}), Color::Black);
    EXPECT_EQ(ColorUtil::HsvToRgb({1, 1, 1}), (Color{1, 0, 0}));
    for (const Color color :
         {Color{1, 0.5F, 0}, Color{0.2F, 0.9F, 0.4F}, Color{0.1F, 0.3F, 0.8F}, Color{0.9F, 0, 0.6F}}) {
        // The round trip is compared in 8 bits per channel, which lets the small rounding of the
        // float conversions pass.
        EXPECT_EQ(ToColor32(ColorUtil::HsvToRgb(ColorUtil::RgbToHsv(color))), ToColor32(color));
    }
    PointColor color;
    color.SetR(1);
    EXPECT_EQ(color.H(), 0.5F);
    color.SetR(0);
    EXPECT_EQ(color.S(), 1);
}

TEST_F(PaintingTest, AStrokeShowsAtOnceAndStaysInTheAreaWhereItBegan) {
    Open();
    // The view is a square of 1080 pixels from x = 305, so its centre is at (845, 540) and one
    // unit of the page is 2.7 pixels.
    EXPECT_EQ(Pen().GetCamera().PixelRect(), (Rect{305, 0, 1080, 1080}));
    // Screen (575, 810): 845 - 270 and 540 + 270. The pixel has to be red while the finger is
    // still down, before any move or release.
    Press(OnScreen({-100, 100}));
    const Vec2i under = OnScreen({-100, 100});
    EXPECT_EQ(Graphics::ReadScreen().At(under.x, under.y), Red);
    MoveTo(OnScreen({100, 100}), 4);
    Release();

    EXPECT_EQ(PaintAt({-20, 100}), Red);
    // The finger went on to x = 100, but the stroke belongs to the left area, and the paint ends
    // at the border.
    EXPECT_EQ(PaintAt({20, 100}), White);
    EXPECT_EQ(PaintAt({-20, -100}), White);
    // 845 is the middle of the view and 810 is 270 pixels above it, so this is world (0, 100), on
    // the black line. The outline is drawn over the stroke that ran beneath it.
    EXPECT_EQ(Graphics::ReadScreen().At(845, 810), Black);
}

TEST_F(PaintingTest, TheBucketFillsOneAreaOnReleaseAndTheEraserCrossesLines) {
    Open();
    Choose("Bucket");
    Press(OnScreen({100, 0}));
    // Pressing alone must leave the page white; the fill comes with the release. The probe at
    // (199, 199) below is the page's corner pixel (399, 399), so the fill reaches the area's far
    // end.
    EXPECT_EQ(PaintAt({100, 0}), White);
    Release();
    EXPECT_EQ(PaintAt({199, 199}), Red);
    EXPECT_EQ(PaintAt({-10, 0}), White);

    Choose("Eraser");
    // The drag begins in the left area. A brush bound to its area would leave the red at (100, 0),
    // so white there shows that the eraser ignores the border.
    Drag(OnScreen({-100, 0}), OnScreen({100, 0}));
    EXPECT_EQ(PaintAt({100, 0}), White);
}

// A rehearsal runs the brush for its side effects on the renderer and must leave no trace: no
// paint at the centre, no undo step, and no mark that the layer was stamped since its last clear.
// The last one matters because a clear takes a clean page differently, as
// AClearIsSkippedOnlyOnAPageThatIsClean shows.
TEST_F(PaintingTest, ARehearsalOfEachBrushLeavesThePaintingAndItsHistoryAlone) {
    Open();
    for (const char* brush : {"Bucket", "Inc", "Brush", "Pencil", "Crayon", "Spray", "Pattern", "Eraser", "Glow"}) {
        Choose(brush);
        Pen().Rehearse(Line());
        EXPECT_EQ(PaintAt({0, 0}), White) << brush;
        EXPECT_FALSE(Page().GetUndoManager()->HasUndo()) << brush;
        EXPECT_FALSE(Page().BackLayer().WasStampedSinceClear()) << brush;
    }
    EXPECT_THAT(TakeLog(Log::Level::Warning), IsEmpty());
}

TEST_F(PaintingTest, APageOpensWithItsBrushRehearsed) {
    Open();
    // Counted after the page has opened and before the first stroke, so a shader program that this
    // stroke had to build would raise the number. The check for paint below makes sure that the
    // stroke really drew.
    const int programs = Graphics::GetStats().programs;
    Drag(OnScreen({-120, 50}), OnScreen({-20, 50}));
    EXPECT_EQ(Graphics::GetStats().programs, programs);
    EXPECT_NE(PaintAt({-70, 50}), White);
}

TEST_F(PaintingTest, ARehearsedBrushNeedsNoNewShaderForItsStrokes) {
    // A rehearsal on the line between the areas fills both whole, and the renderer would meet the region test first
    // in a fill of one of them.
    Open();
    // The brushes that draw with the line's texture need one here, or their strokes would not show
    // which shaders they need.
    Line().SetTexture(std::make_shared<Texture>(Pixels({4, 4}, Blue), TextureOptions{.wrap = TextureWrap::Repeat}));
    for (const char* brush : {"Bucket", "Inc", "Brush", "Pencil", "Crayon", "Spray", "Pattern", "Eraser", "Glow"}) {
        Choose(brush);
        Pen().Rehearse(Line());
        const int programs = Graphics::GetStats().programs;
        // A tap and a drag across the border, so that both the single dot and the longer stroke
        // are covered, each limited to one area.
        Tap(OnScreen({-100, 0}));
        Drag(OnScreen({-120, 50}), OnScreen({100, 50}));
        EXPECT_EQ(Graphics::GetStats().programs, programs) << brush;
    }
}

// Fills from four places in two colours, and compares the whole painting with a picture built from
// the region pixels. Areas are told apart by colour, not by being connected, so a tap on the small
// corner piece fills the right half too, and the other way round.
TEST_F(PaintingTest, TheBucketPaintsEveryPixelOfItsAreaAlikeAndNoOther) {
    // An island, and a second piece of the right-hand area on the left, near the page's corner.
    region.SetBlock({60, 150}, Pixels({40, 100}, Green));
    region.SetBlock({0, 0}, Pixels({30, 20}, Color32{254, 0, 0, 255}));
    Open();
    Choose("Bucket");
    const Vec2 corner = -Page().Size() / 2.0F;
    // The second colour is translucent. Where two swatches of a fill overlapped it would be laid
    // on twice and come out darker, which an opaque colour would hide.
    for (const Color color : {Color{1, 0, 0, 1}, Color{0, 0, 1, 0.4F}}) {
        Line().SetColor(color);
        // In order: the left area, the right area, the island near its upper left corner, and the
        // last column of the corner piece, which covers x from 0 to 29.
        for (const Vec2i tapped : {Vec2i{100, 100}, Vec2i{300, 300}, Vec2i{61, 249}, Vec2i{29, 0}}) {
            Page().ClearCanvas();
            // The added half aims at the middle of the pixel rather than at its corner, where
            // rounding could pick a neighbour.
            Tap(OnScreen(corner + Vec2(tapped) + 0.5F));
            const Pixels painting = Page().BackLayer().GetRenderTexture()->ReadPixels();
            const Color32 filled = painting.At(tapped.x, tapped.y);
            if (color.a == 1) {
                EXPECT_EQ(filled, Red);
            }
            EXPECT_NE(filled, White);
            // `filled` is taken from the tapped pixel, so this needs no knowledge of how a
            // translucent colour blends with white. It asks that each pixel of the same region
            // colour matches it and that the rest is still white.
            Pixels expected(Vec2i{Side}, White);
            for (int y = 0; y < Side; ++y) {
                for (int x = 0; x < Side; ++x) {
                    if (region.At(x, y) == region.At(tapped.x, tapped.y)) expected.At(x, y) = filled;
                }
            }
            EXPECT_TRUE(painting == expected) << tapped.x << ", " << tapped.y << " in " << color.a;
        }
    }

    // The island's swatches keep to the squares that it reaches into; the rest of the page gets none.
    const std::vector<Point> island = Stamps(R"({"type": "FloodFillFilter"})", {corner + Vec2(70, 200)});
    ASSERT_EQ(island.size(), 2);
    for (const Point& piece : island) {
        EXPECT_EQ(piece.size, Vec2(128, 64));
        // Each of the two also covers pixels of the surrounding area, so the region test is still
        // needed when it is painted.
        EXPECT_FALSE(piece.withinArea);
    }
    EXPECT_EQ(island[0].position, corner + Vec2(64, 160));
    EXPECT_EQ(island[1].position, corner + Vec2(64, 224));
    const std::vector<Point> left = Stamps(R"({"type": "FloodFillFilter"})", {corner + Vec2(150, 300)});
    // The left area is large enough to hold whole squares, and some swatches must be marked as
    // lying entirely inside it.
    EXPECT_GT(std::ranges::count_if(left, &Point::withinArea), 0);
}

// Draws the same stroke with each brush on a cleared page. The left half must have changed, the
// right half must be untouched though the drag ends there, and the result must differ from the
// marks of the brushes before it.
TEST_F(PaintingTest, EachBrushLeavesItsOwnMarkInsideTheArea) {
    Open();
    Line().SetTexture(std::make_shared<Texture>(Pixels({4, 4}, Blue), TextureOptions{.wrap = TextureWrap::Repeat}));
    std::vector<Pixels> marks;
    for (const char* brush : {"Inc", "Brush", "Pencil", "Crayon", "Spray", "Bucket", "Pattern"}) {
        Choose(brush);
        Page().ClearCanvas();
        Drag(OnScreen({-120, 0}), OnScreen({100, 0}));
        const Pixels painting = Page().BackLayer().GetRenderTexture()->ReadPixels();
        const Pixels clean({Side / 2, Side}, White);
        EXPECT_FALSE(painting.Block({0, 0}, clean.Size()) == clean) << brush;
        EXPECT_TRUE(painting.Block({Side / 2, 0}, clean.Size()) == clean) << brush;
        EXPECT_EQ(std::ranges::count(marks, painting), 0) << brush;
        marks.push_back(painting);
    }
    // Pattern is last in the list, and its paint is still on the page. The line's colour is red,
    // so blue can only have come from the texture.
    EXPECT_EQ(PaintAt({-50, 0}), Blue);
}

TEST_F(PaintingTest, APageWithoutRegionsHidesTheOutlineAndFreesTheBrushes) {
    Open("page", R"("DefaultBGColor": "#000000")");
    Line().SetTexture(std::make_shared<Texture>(Pixels({4, 4}, Blue), TextureOptions{.wrap = TextureWrap::Repeat}));
    Choose("Tracing");
    Tap(OnScreen({-100, 0}));
    // Switching pages drops the history, so the step made by the tap just before can't be undone
    // into a page of another size.
    Page().SetActivePageConfig(Content::Load<PageConfig>("blank"));
    EXPECT_FALSE(At("Outline").IsActiveSelf());
    EXPECT_FALSE(History().HasUndo());

    Drag(OnScreen({-100, 0}), OnScreen({100, 0}));
    // With no regions there is no area to be held to, and the drag leaves paint on both sides of
    // the middle.
    EXPECT_EQ(PaintAt({100, 0}), Blue);
    Choose("Glow");
    Drag(OnScreen({-100, 0}), OnScreen({100, 0}));
    // Glow adds its light to what is there: red (255, 0, 0) on the blue (0, 0, 255) of the stroke
    // before gives (255, 0, 255).
    EXPECT_EQ(PaintAt({50, 0}), (Color32{255, 0, 255, 255}));
}

// The ten steps are ten states of the page, the present one included, so nine undos reach the
// oldest. After eleven dots that is the page with two dots, and dot 1 and dot 2 can no longer be
// taken back.
TEST_F(PaintingTest, KeepsTenStepsAndDrawingAfterUndoingThemAllLosesOnlyTheRedos) {
    Open();
    // Dots stand 36 apart, far enough not to touch: dot 1 is at y = -180, dot 2 at -144 and dot 11
    // at 180.
    const auto dot = [](int number) { return Vec2(-100, 36 * number - 216); };
    EXPECT_FALSE(At("Undo").Get<Button>().IsInteractable());
    for (int number = 1; number <= 11; ++number) Tap(OnScreen(dot(number)));
    for (int undos = 0; undos < 9; ++undos) Tap("Undo");
    EXPECT_FALSE(At("Undo").Get<Button>().IsInteractable());
    EXPECT_EQ(PaintAt(dot(2)), Red);
    EXPECT_EQ(PaintAt(dot(3)), White);
    Page().Undo();
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("don't have undo"));

    // The new dot throws away the nine redos, but the state that it was drawn on must stay.
    // Undoing it has to come back to the two dots, not to a page without them.
    Tap(OnScreen({100, 0}));
    EXPECT_FALSE(History().HasRedo());
    Page().Undo();
    EXPECT_EQ(PaintAt({100, 0}), White);
    EXPECT_EQ(PaintAt(dot(2)), Red);
    Page().Redo();
    EXPECT_EQ(PaintAt({100, 0}), Red);
}

// Follows the bytes held in textures to see when the history gets its pictures. None are made
// while the page opens or a finger is down; after a release one is made in each frame until there
// are enough, and from then on snapshots reuse them.
TEST_F(PaintingTest, TheHistoryIsMadeOneTextureAFrameWhileTheFingersRestAheadOfTheSnapshots) {
    // One picture of the page at 4 bytes a pixel: 4 * 400 * 400 = 640,000 bytes.
    constexpr std::size_t OneTexture = sizeof(Color32) * Side * Side;
    const auto bytes = [] { return Graphics::GetStats().textureBytes; };
    Open("page", R"("DefaultBGColor": "#FFFFFF")", 1);
    const std::size_t opened = bytes();
    RunFrames(20);
    EXPECT_EQ(bytes(), opened) << "made while the page opened";

    Tap(OnScreen({-100, 180}));  // Also sends the brush's pictures to the device.
    Press(OnScreen({-100, 150}));
    const std::size_t pressed = bytes();
    RunFrames(15);
    EXPECT_EQ(bytes(), pressed) << "made while a finger painted";
    Release();
    const std::size_t released = bytes();
    RunFrames(1);
    EXPECT_EQ(bytes() - released, OneTexture);
    RunFrames(20);

    const std::size_t made = bytes();
    // Twelve strokes are more than the history holds, so its pictures have to go round. The byte
    // count must stay the same throughout.
    for (int dot = 0; dot < 12; ++dot) Tap(OnScreen({-100, 120.0F - 30.0F * static_cast<float>(dot)}));
    EXPECT_EQ(bytes(), made) << "a snapshot made a texture";
}

// The middle session ends after one frame, before the saved painting has been read, and must not
// save its still empty page over it. In the third session a stroke begins before the reading is
// done.
TEST_F(PaintingTest, APaintingThatIsStillBeingReadIsNeitherPaintedUnderNorLost) {
    Open();
    Tap(OnScreen({-100, 100}));
    Restart();
    Open("page", R"("DefaultBGColor": "#FFFFFF")", 1);
    Restart();
    Open("page", R"("DefaultBGColor": "#FFFFFF")", 1);
    EXPECT_THAT(PaintAt({-100, 100}), IsNear(White));  // Still being read.
    Pen().BeginLine(Line(), 0, {100, -100}, false);
    Pen().EndLine(0, {100, -90});
    // No frame has run since the painting was seen to be white, so it is the stroke that made the
    // page finish reading. The stroke lies on top of the old paint, and undoing it leaves the old
    // paint alone. IsNear is used because the save is a JPEG, which changes colours slightly.
    EXPECT_THAT(PaintAt({-100, 100}), IsNear(Red));
    EXPECT_THAT(PaintAt({100, -95}), IsNear(Red));
    Page().Undo();
    EXPECT_THAT(PaintAt({100, -95}), IsNear(White));
    EXPECT_THAT(PaintAt({-100, 100}), IsNear(Red));
}

TEST_F(PaintingTest, StrokesAtTheSameTimeAreOneStep) {
    Open();
    Pen().BeginLine(Line(), 0, {-100, 0}, true);
    Pen().BeginLine(Line(), 1, {100, 0}, true);
    Pen().EndLine(0, {-100, 50});
    Pen().EndLine(1, {100, 50});
    Page().Undo();
    EXPECT_FALSE(History().HasUndo());
    EXPECT_EQ(PaintAt({-100, 25}), White);
}

TEST_F(PaintingTest, ALineThatLeavesTheInputRectangleResumesWhenItComesBack) {
    Open();
    int ends = 0;
    InputController::OnDrawEnd().Add([&] { ++ends; });
    Press(OnScreen({100, 100}));
    // The button lies outside the view, so the line is broken off here while the finger stays
    // down. It goes on at (100, -100), with no paint left out towards the button, and the whole
    // way counts as one drawing with one end.
    MoveTo("Undo");
    MoveTo(OnScreen({100, -100}));
    MoveTo(OnScreen({100, -150}), 3);
    Release();
    EXPECT_EQ(PaintAt({100, -125}), Red);
    EXPECT_EQ(PaintAt({180, 80}), White);
    EXPECT_EQ(ends, 1);
}

TEST_F(PaintingTest, AClearIsSkippedOnlyOnAPageThatIsClean) {
    Open();
    int signals = 0;
    SignalOf<CanvasClearedSignal>().Add([&] { ++signals; });
    // On a clean page no step is added to the history, yet the signal is still sent, which is why
    // two calls make two signals below.
    Page().ClearCanvas();
    EXPECT_FALSE(History().HasUndo());

    Press(OnScreen({-100, 100}));
    MoveTo(OnScreen({-100, -100}), 10);
    // The finger is still down, so this clears in the middle of a stroke, and the part already
    // painted has to go as well.
    Page().ClearCanvas();
    EXPECT_EQ(PaintAt({-100, 100}), White);
    EXPECT_EQ(signals, 2);
}

TEST_F(PaintingTest, APaintingSurvivesItsEndingAndQuittingUprightAndInsideTheSavesFolder) {
    // The id contains a slash and a step up out of the folder. In the file name the slash becomes
    // %2F, so the whole id stays a single name inside Saves.
    Open("../fish");
    Tap(OnScreen({-100, 100}));
    Dispatch<GameAutomaticEndingSignal>();
    RunFrames(2);
    // The file is written by a worker, so it can't be read before the workers are idle.
    Workers::WaitUntilIdle();
    const Pixels saved = Pixels::FromFile(Folders::PersistentData() + "/Saves/..%2Ffish.jpg");
    // Pixel (100, 300) is the tap at world (-100, 100). In a flipped file the red would be at
    // (100, 100). The black at x = 200 shows that the save includes the outline.
    EXPECT_THAT(saved.At(100, 300), IsNear(Red));
    EXPECT_THAT(saved.At(200, 10), IsNear(Black));

    Tap(OnScreen({100, -100}));
    // The second dot was made after the ending signal, so it survives only if quitting saves too,
    // as SaveOnQuit in the scene asks.
    Restart();
    Open("../fish");
    EXPECT_THAT(PaintAt({-100, 100}), IsNear(Red));
    EXPECT_THAT(PaintAt({100, -100}), IsNear(Red));
    EXPECT_THAT(PaintAt({-100, -100}), IsNear(White));
    EXPECT_FALSE(History().HasUndo());
}

TEST_F(PaintingTest, ADamagedSaveGivesACleanPageAndIsKept) {
    const std::string path = Folders::PersistentData() + "/Saves/page.jpg";
    // The first 400 bytes of a JPEG: a file that exists and begins well but can't be decoded in
    // full. It must be there before Open, which reads it.
    Platform::WriteFile(path, Pixels({64, 64}, Red).EncodeJpg().substr(0, 400));
    Open();
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr(path)));
    EXPECT_EQ(PaintAt({-100, 0}), White);
    EXPECT_TRUE(History().IsCurrentCommandClearCanvas());
    // The unreadable file is kept under another name, so a later save to the usual path doesn't
    // destroy it.
    EXPECT_TRUE(Platform::FileExists(path + ".damaged"));
}

TEST_F(PaintingTest, InterpolatorsSpaceTheirPointsEvenly) {
    Open();
    std::vector<float> places;
    // The rest of a segment carries over to the next. From 0 to 35 the points fall on 0, 10, 20
    // and 30, and the 5 units left count towards the point at 40. The stroke's repeated last
    // sample adds no second point at 50.
    for (const Point& point : Stamps(Straight, {{0, 0}, {35, 0}, {50, 0}})) places.push_back(point.position.x);
    EXPECT_THAT(places, Pointwise(FloatNear(1e-3F), std::vector<float>{0, 10, 20, 30, 40, 50}));

    const std::string spline = R"({"type": "SplineInterpolator", "Spacing": {"Value": 10}})";
    // The sample at (100, 100) comes twice on purpose, as a segment of no length must not disturb
    // the spacing. The points are measured in a straight line from one to the next, including
    // across the samples.
    const auto curve = Stamps(spline, {{0, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}});
    for (std::size_t index = 1; index < curve.size(); ++index) {
        EXPECT_NEAR(glm::distance(curve[index - 1].position, curve[index].position), 10, 0.01) << index;
    }
    // The end of the curve may fall short of the last sample by less than one spacing. Points
    // beyond x = 105, where no sample lies, show that the path is a curve and not straight lines
    // between the samples.
    EXPECT_LT(glm::distance(curve.back().position, Vec2(0, 100)), 10);
    EXPECT_TRUE(std::ranges::any_of(curve, [](const Point& point) { return point.position.x > 105; }));
    EXPECT_EQ(Stamps(spline, {{5, 5}}).size(), 1);
}

TEST_F(PaintingTest, BadChainsPaintNothingAndDoNotHang) {
    Open();
    for (const std::string type : {"LinearInterpolator", "SplineInterpolator"}) {
        // Without a spacing an interpolator could step forever without moving on. It has to log
        // the error and make no points.
        EXPECT_THAT(Stamps(R"({"type": ")" + type + R"("})", {{0, 0}, {50, 0}}), IsEmpty());
        EXPECT_THAT(TakeLog(Log::Level::Error), ::testing::Contains(HasSubstr("Spacing must be greater than 0")));
    }
    const std::string careless = R"({"type": "RemoveDuplicateLastInputPositions"}, )" + Straight +
                                 R"(, {"type": "BindSizeToSourceTexture"}, {"type": "SyncTextureRatioWithCanvas"},
                                 {"type": "BindTileTexToLineConfig"}, {"type": "RandomTileTexOffsetOnBegining"})";
    // With the repeated sample dropped, the way from 0 to 20 gives points at 0, 10 and 20. The
    // other filters look for a material or texture, which nothing in this chain gives the points,
    // and must pass over them.
    EXPECT_EQ(Stamps(careless, {{0, 0}, {0, 0}, {20, 0}}).size(), 3);
}

// Each row holds filters, the value to read from a point, and what it should be. The filters run
// behind `plain`, which turns the samples into points, and the second stamped point is measured
// because speed and direction need two samples.
TEST_F(PaintingTest, FiltersShapeThePoints) {
    Open();
    Line().SetScale(2);
    // One frame apart, so the second sample has a velocity of 5250.
    const std::vector<Vec2> samples{{0, 0}, {0, 87.5F}};
    const std::string plain = R"({"type": "SetLastPointReadyToApply"}, {"type": "CloneLastBasePointToPoints"})";
    const std::vector<std::tuple<const char*, float (*)(const Point&), float>> cases{
        {R"({"type": "BindScaleToVelocity"})", [](const Point& point) { return point.scale; }, 1.1F},
        {R"({"type": "BindColorToLineConfig"}, {"type": "BindHueOffsetToVelocity", "Max": {"Hue": 1.25}})",
         [](const Point& point) { return point.color.H(); }, 0.25F},
        {R"({"type": "AlignAlongPath", "AngleAdd": 5})", [](const Point& point) { return point.rotation; }, 95},
        {R"({"type": "BindScaleToPressure", "Curve": [[0, 0], [1, 0.4]]},
            {"type": "BindColorToScale", "ChangeType": "Alpha"})",
         [](const Point& point) { return point.color.Alpha(); }, 0.4F},
        {R"({"type": "SetFixedAlpha", "PointType": "BasePoint"})",
         [](const Point& point) { return point.color.Alpha(); }, 1},
        {R"({"type": "RandomScale", "ScaleMin": 3, "ScaleMax": 3}, {"type": "JitterScale", "ScaleMin": 2, "ScaleMax": 2})",
         [](const Point& point) { return point.scale; }, 12},
    };
    for (const auto& [filters, measure, expected] : cases) {
        EXPECT_NEAR(measure(Stamps(plain + ", " + filters, samples).at(1)), expected, 0.01) << filters;
    }
}

// Sets up both lists of a context by letters, runs one filter, and compares the letters
// afterwards. `points` are those made by filters, `samples` the input, and the ids of the samples
// start at `firstSampleId`.
TEST_F(PaintingTest, PointListFiltersReadyAndDropTheRightPoints) {
    Open();
    struct Case {
        std::string filter, points, samples;
        int firstSampleId;
        std::string pointsAfter, samplesAfter;
    };
    // Left without its closing brace so that a case can add a PointType. Without one both lists
    // are trimmed; with one, only the list that it names.
    const std::string removeApplied = R"({"type": "RemoveAppliedPointsExceptLast")";
    const std::string readyAll = R"({"type": "SetReadyAllPointsExceptLast"})";
    const std::string drawFirst = R"({"type": "DrawFirstPoint"})";
    const std::vector<Case> cases{
        // The newest copied point of each list stays, as the anchor of the next run.
        {removeApplied + "}", "CCCR", "CCT", 0, "CR", "CT"},
        {removeApplied + R"(, "PointType": "BasePoint"})", "CCR", "CCCT", 0, "CCR", "CT"},
        {removeApplied + R"(, "PointType": "InterpolatedPoint"})", "CCR", "CCT", 0, "CR", "CCT"},
        {removeApplied + "}", "CRC", "C", 0, "CRC", "C"},
        // Back from the newest point to the first that is on the canvas.
        {readyAll, "CTNT", "NN", 0, "CRRR", "NN"},
        {readyAll, "TCT", "", 0, "TCR", ""},
        // The stroke's first sample shows alone, and is painted once a second one follows it.
        {drawFirst, "", "N", 0, "", "T"},
        {drawFirst, "", "NN", 0, "", "RN"},
        {drawFirst, "", "CN", 0, "", "CN"},
        {drawFirst, "", "NN", 3, "", "NN"},
    };
    for (const Case& one : cases) {
        BrushContext context(Page(), Line(), Pen());
        context.points = PointsOf(one.points);
        // The letters alone don't tell where a stroke begins; the ids given here do.
        context.basePoints = PointsOf(one.samples, one.firstSampleId);
        Filter(one.filter, context);
        EXPECT_EQ(LettersOf(context.points), one.pointsAfter) << one.filter << " on " << one.points;
        EXPECT_EQ(LettersOf(context.basePoints), one.samplesAfter) << one.filter << " on " << one.samples;
    }
}

// Each expected string has four letters: the newest sample after the first, the middle and the
// last run of a stroke, then a dot. PointState 2 picks the middle run, 4 the last, and 5 the first
// and the last. The dot counts as both first and last, so 4 and 5 reach it and 2 does not.
TEST_F(PaintingTest, TheNewestSampleGetsItsStatusInTheChosenRunsOfAStroke) {
    Open();
    // After the first, a middle and the last sample of a stroke, and after a dot, whose one run is its first and last.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "RRRR"},
        {R"(, "PointStatus": "Temporary", "PointState": 5)", "TNTT"},
        {R"(, "PointState": 2)", "NRNN"},
        {R"(, "PointState": 4)", "NNRR"},
    };
    for (const auto& [fields, expected] : cases) {
        const std::string filter = R"({"type": "SetLastBasePointStatus")" + fields + "}";
        std::string seen;
        BrushContext stroke(Page(), Line(), Pen());
        stroke.ResetBrushContext();
        for (int sample = 0; sample < 3; ++sample) {
            stroke.AddPoint({-100 + 10.0F * static_cast<float>(sample), 0});
            // The same context is used for all three runs, since what counts as first or middle
            // depends on the samples that it already holds. The last run is known only by the
            // flag.
            Filter(filter, stroke, sample == 2);
            seen += LettersOf(stroke.basePoints).back();
        }
        BrushContext dot(Page(), Line(), Pen());
        dot.ResetBrushContext();
        dot.AddPoint({0, 0});
        Filter(filter, dot, true);
        seen += LettersOf(dot.basePoints);
        EXPECT_EQ(seen, expected) << filter;
    }
}

// The two branches set different alphas, 0.25 for an opaque background and 0.75 otherwise, so the
// point's alpha tells which one ran. Without a "No" branch the point keeps its alpha of 1.
TEST_F(PaintingTest, ABranchTakesTheChainForTheCanvasBackground) {
    struct Case {
        std::string background;
        bool hasNo;
        float alpha;
    };
    const std::vector<Case> cases{
        {"#FFFFFF", true, 0.25F},
        {"#00000000", true, 0.75F},
        {"#FFFFFF80", true, 0.75F},  // Made transparent.
        {"#00000000", false, 1},
    };
    for (const Case& one : cases) {
        // The background is read when the page opens, so each case needs a fresh start.
        Restart();
        Open("page", R"("DefaultBGColor": ")" + one.background + R"(")");
        TakeLog(Log::Level::Warning);
        BrushContext context(Page(), Line(), Pen());
        context.points = PointsOf("N");
        const std::string no = R"(, "No": {"type": "SetFixedAlpha", "Alpha": 0.75})";
        Filter(R"({"type": "IsDefaultColorOpaque", "Yes": {"type": "SetFixedAlpha", "Alpha": 0.25})" +
                   (one.hasNo ? no : "") + "}",
               context);
        EXPECT_EQ(context.points.front().color.Alpha(), one.alpha) << one.background;
    }
}

// Runs each random filter over 401 points, the first already on the canvas, once as filter-made
// points and once as input samples. The values of the other 400 must spread out, while the copied
// point and the list that was not chosen must be unchanged.
TEST_F(PaintingTest, RandomizersGiveEachPointItsOwnValueAndSpareThoseOnTheCanvas) {
    Open();
    Line().SetScale(2);
    constexpr int Count = 400;
    const PointColor dull(Color{0.2F, 0.6F, 0.4F, 0.5F});
    // An offset other than zero shows whether a filter adds to what is there: distances below are
    // measured from it.
    const Vec2 nudged(5, 5);
    struct Case {
        std::string filter;
        /// Checks a point after the filter, and answers a value that should differ from point to point.
        std::function<float(const Point&)> check;
        /// The bounds that the values should pass, or with `isShare` those of their mean.
        float lowest, highest;
        bool isShare = false;
    };
    const std::vector<Case> cases{
        {R"({"type": "RandomColor"})",
         [](const Point& point) {
             // A point holds its colour as RGB and as HSV. Computing one from the other catches a
             // filter that changes just one of them.
             const Hsv hsv = ColorUtil::RgbToHsv(point.color.GetColor());
             EXPECT_EQ(point.color.Alpha(), 1);
             EXPECT_NEAR(point.color.H(), hsv.h, 1e-5);
             EXPECT_NEAR(point.color.V(), hsv.v, 1e-5);
             return point.color.G();
         },
         0.05F, 0.95F},
        {R"({"type": "RandomHue"})",
         [&](const Point& point) {
             EXPECT_EQ(point.color.S(), dull.S());
             EXPECT_EQ(point.color.V(), dull.V());
             EXPECT_EQ(point.color.Alpha(), dull.Alpha());
             const Color rgb = ColorUtil::HsvToRgb({point.color.H(), dull.S(), dull.V()});
             EXPECT_NEAR(point.color.R(), rgb.r, 1e-5);
             EXPECT_NEAR(point.color.B(), rgb.b, 1e-5);
             return point.color.H();
         },
         0.05F, 0.95F},
        // Evenly over the disc: a quarter of the points lie within half the radius.
        {R"({"type": "MoveToRandomOffset", "Radius": 10, "MultiplyToBrushSize": true})",
         [&](const Point& point) {
             const float distance = glm::distance(point.offset, nudged);
             // Radius 10 times the line's scale of 2 is 20, with a little room for rounding. Half
             // of that, 10, encloses (10 / 20) squared, or a quarter, of the disc.
             EXPECT_LE(distance, 20.001F);
             return distance < 10 ? 1.0F : 0.0F;
         },
         0.18F, 0.32F, true},
        {R"({"type": "MoveToRandomOffset"})",
         [&](const Point& point) {
             const float distance = glm::distance(point.offset, nudged);
             // The same check without a Radius in the JSON, where the reach is 50 and the line's
             // scale plays no part.
             EXPECT_LE(distance, 50.001F);
             return distance < 25 ? 1.0F : 0.0F;
         },
         0.18F, 0.32F, true},
    };
    for (const Case& one : cases) {
        for (const PointType walked : {PointType::InterpolatedPoint, PointType::BasePoint}) {
            SCOPED_TRACE(one.filter + (walked == PointType::BasePoint ? " on the samples" : ""));
            BrushContext context(Page(), Line(), Pen());
            PointList& points = walked == PointType::BasePoint ? context.basePoints : context.points;
            PointList& spared = walked == PointType::BasePoint ? context.points : context.basePoints;
            points = PointsOf("C" + std::string(Count, 'N'));
            spared = PointsOf("NN");
            for (PointList* list : {&points, &spared}) {
                // Rebuilds each point with a known offset and colour, keeping just its status, so
                // any other value found later was set by the filter.
                for (Point& point : *list) point = {.offset = nudged, .status = point.status, .color = dull};
            }
            std::string filter = one.filter;
            // Puts the field just before the filter's closing brace.
            if (walked == PointType::BasePoint) filter.insert(filter.size() - 1, R"(, "PointType": "BasePoint")");
            Filter(filter, context);

            std::vector<float> values;
            for (const Point& point : points | std::views::drop(1)) values.push_back(one.check(point));
            if (!one.isShare) {
                // Were 400 hues spread evenly, the chance that none fell below 0.05 would be 0.95
                // to the power of 400, about one in a billion. A filter that gave one value to the
                // whole run would fail here.
                EXPECT_LT(std::ranges::min(values), one.lowest);
                EXPECT_GT(std::ranges::max(values), one.highest);
            } else {
                const float share = std::accumulate(values.begin(), values.end(), 0.0F) / Count;
                EXPECT_GT(share, one.lowest);
                EXPECT_LT(share, one.highest);
            }
            for (const Point& untouched : {points.front(), spared.front(), spared.back()}) {
                EXPECT_EQ(untouched.offset, nudged);
                EXPECT_EQ(untouched.color.GetColor(), dull.GetColor());
            }
        }
    }
}

// The first part checks which point gets which of two materials; the second, which points get the
// line's texture as their main one.
TEST_F(PaintingTest, MaterialFiltersDressTheRightPoints) {
    Open();
    const Asset<Material> first = std::make_shared<Material>(), rest = std::make_shared<Material>();
    Content::Define("first", first);
    Content::Define("rest", rest);
    // Points as letters: i made by filters, b an input sample, c on the canvas already.
    const std::vector<std::pair<std::string, std::string>> tips{
        {"iii", "rrf"}, {"iib", "rfr"}, {"cib", "rfr"}, {"b", "r"}};
    for (const auto& [kinds, materials] : tips) {
        BrushContext context(Page(), Line(), Pen());
        for (const char kind : kinds) {
            context.points.push_back({.status = kind == 'c' ? PointStatus::CopiedToCanvas : PointStatus::NotSet,
                                      .isBasePoint = kind == 'b'});
        }
        Filter(R"({"type": "SetDifferentMaterials", "FirstPointMaterial": "first", "RemainingPointsMaterial": "rest"})",
               context);
        std::string seen;
        for (const Point& point : context.points) {
            seen += point.material == first ? 'f' : point.material == rest ? 'r' : '-';
        }
        EXPECT_EQ(seen, materials) << kinds;
    }

    const auto pattern = std::make_shared<Texture>(Pixels({4, 4}, Blue));
    Line().SetTexture(pattern);
    for (const auto& [type, dressed] : std::vector<std::pair<std::string, std::string>>{
             {"", "-yy|--"}, {R"(, "PointType": "BasePoint")", "---|yy"}}) {
        BrushContext context(Page(), Line(), Pen());
        context.points = PointsOf("CNN");
        context.basePoints = PointsOf("NN", 0);
        for (PointList* list : {&context.points, &context.basePoints}) {
            // Each point gets a material of its own. With a shared one, a texture set through one
            // point would show on the others too.
            for (Point& point : *list) point.material = std::make_shared<Material>();
        }
        context.points.push_back({});  // One without a material is passed over.
        Filter(R"({"type": "BindMainTexToLineConfig")" + type + "}", context);
        std::string seen;
        for (const PointList* list : {&context.points, &context.basePoints}) {
            if (!seen.empty()) seen += '|';
            for (const Point& point : *list) {
                // A point without a material adds no letter, so the one appended above doesn't
                // appear in the expected strings.
                if (point.material) seen += point.material->GetTexture() == pattern ? 'y' : '-';
            }
        }
        EXPECT_EQ(seen, dressed) << type;
    }
}

TEST_F(PaintingTest, AStartImageIsTheFirstPatternOfEachStrokeAndWhatThePageClearsTo) {
    Open();
    Pixels picture({300, 200}, Green);
    picture.SetBlock({150, 0}, Pixels({150, 200}, Blue));
    const auto start = std::make_shared<Texture>(picture);
    Content::Define("start", start);
    Define("started", "asset", R"({"type": "BlankPageConfig", "UniqueId": "started", "startImagePath": "start",
        "Size": [300, 200]})");
    Page().SetActivePageConfig(Content::Load<PageConfig>("started"));
    // The page is 300 by 200, so these are pixels (50, 100) and (250, 100), one in each half of
    // the picture.
    EXPECT_EQ(PaintAt({-100, 0}), Green);
    EXPECT_EQ(PaintAt({100, 0}), Blue);

    const auto tilesOf = [](const PointList& points) {
        std::string tiles;
        for (const Point& point : points) {
            const Material::TextureSlot& tile = point.material->Slot(SwatchProperty::Tile);
            const bool isStart = tile.texture && tile.texture->Size() == Vec2i(300, 200);
            // Three things have to hold for an s: the start image's size, a scale of 1 and an
            // offset of 0. The materials below begin with a scale of 3 and an offset of 0.5, so
            // setting the texture alone isn't enough.
            tiles += isStart && tile.scale == Vec2(1) && tile.offset == Vec2(0) ? 's' : '-';
        }
        return tiles;
    };
    for (const bool hasStartImage : {true, false}) {
        if (!hasStartImage) Page().SetActivePageConfig(Content::Load<PageConfig>("blank"));
        BrushContext context(Page(), Line(), Pen());
        context.ResetBrushContext();
        context.AddPoint({-50, 0});
        context.points = PointsOf("NN");
        for (PointList* list : {&context.points, &context.basePoints}) {
            for (Point& point : *list) {
                point.material = std::make_shared<Material>();
                point.material->SetTextureScale(SwatchProperty::Tile, Vec2(3));
                point.material->SetTextureOffset(SwatchProperty::Tile, Vec2(0.5F));
            }
        }
        const std::string filter = R"({"type": "BindTileTexToStartImage"})";
        Filter(filter, context);
        // On the first run the oldest point of each list gets the start image. There are two
        // points and one sample, hence "s-|s". On a page without a start image nothing is set.
        EXPECT_EQ(tilesOf(context.points) + "|" + tilesOf(context.basePoints), hasStartImage ? "s-|s" : "--|-");

        // Only the first sample's run sets it.
        context.points.front().material = std::make_shared<Material>();
        context.AddPoint({-40, 0});
        context.basePoints.back().material = std::make_shared<Material>();
        Filter(filter, context);
        EXPECT_EQ(tilesOf(context.points), "--");
    }

    // A stroke, a clear and undoing both: the page comes back to the start image each time.
    Page().SetActivePageConfig(Content::Load<PageConfig>("started"));
    Choose("Inc");
    Drag(OnScreen({-100, 50}), OnScreen({-100, -50}));
    EXPECT_EQ(PaintAt({-100, 0}), Red);
    Page().ClearCanvas();
    EXPECT_EQ(PaintAt({-100, 0}), Green);
    Page().Undo();
    EXPECT_EQ(PaintAt({-100, 0}), Red);
    Page().Undo();
    EXPECT_EQ(PaintAt({-100, 0}), Green);
    EXPECT_EQ(PaintAt({100, 0}), Blue);
}

// Each row leaves out, or fails to find, one more source. The outline's 400 wins over the start
// image's 300 by 200, a start image that can't be loaded falls through to the regions' 100 by 50,
// and with no picture the page is 1 by 1 and a message says so.
TEST_F(PaintingTest, APageTakesItsSizeFromItsOutlineElseItsStartImageElseItsRegions) {
    Open();
    Content::Define("start", std::make_shared<Texture>(Pixels({300, 200}, Green)));
    Content::Define("small regions", std::make_shared<Texture>(Pixels({100, 50}, Red)));
    const std::vector<std::pair<std::string, Vec2>> cases{
        {R"("startImagePath": "start", "_coloringAssetsModel": {"_outline": "outline", "_region": "region"})",
         Vec2(Side)},
        {R"("startImagePath": "start", "_coloringAssetsModel": {"_region": "small regions"})", {300, 200}},
        {R"("startImagePath": "no such picture", "_coloringAssetsModel": {"_region": "small regions"})", {100, 50}},
        {R"("_coloringAssetsModel": {})", {1, 1}},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        // A key and id of its own for each case, so no page meets another's cached content or
        // save.
        const std::string key = fmt::format("sized {}", index);
        Define(key, "asset",
               R"({"type": "ColoringPageConfig", "UniqueId": ")" + key + R"(", )" + cases[index].first + "}");
        Page().SetActivePageConfig(Content::Load<PageConfig>(key));
        RunFrames(5);
        EXPECT_EQ(Page().Size(), cases[index].second) << cases[index].first;
    }
    EXPECT_THAT(TakeLog(Log::Level::Message), Contains("one of Outline, StartImage or Region picture must be set"));
}

TEST_F(PaintingTest, TheCameraZoomsWithinLimitsAndEasesBackOntoThePage) {
    Open();
    CameraSizeHandler& handler = Pen().CameraSize();
    handler.SetCameraNewOrthoSize(1e6F);
    // The size is half the height in view, so 200 shows exactly the 400 units of the page and is
    // the farthest that the camera zooms out. The closest is 40, a fifth of that.
    EXPECT_EQ(Pen().GetCamera().Size(), 200);

    Define("hand", "asset", R"({"type": "Brush", "Filters": [{"type": "CameraControllFilter"}]})");
    Line().SetBrush(Content::Load<Brush>("hand"));
    handler.SetCameraNewOrthoSize(0);
    EXPECT_EQ(Pen().GetCamera().Size(), 40);
    // At size 40 the view shows 80 units in 1080 pixels, so a pull of 1000 pixels is about 74
    // units. Four of them carry the camera past the page's edge at 200.
    for (int pulls = 0; pulls < 4; ++pulls) Drag(Vec2(1345, 540), Vec2(345, 540));
    EXPECT_GT(At("Camera").Position().x, 200);
    RunFor(0.5F);
    // The view is square, 40 units to each side. Coming to rest at 182 puts its right edge at 222,
    // which is 22 units beyond the page.
    EXPECT_NEAR(At("Camera").Position().x, 200 + 22 - 40, 1e-3);
}

// Five copies fill the cache and asking for the first again returns the same one. The sixth pushes
// out copy 0, although it was used just before, so it is the oldest copy that goes and not the one
// longest unused.
TEST_F(PaintingTest, TheMaterialCacheKeepsFiveCopies) {
    Open();
    const BrushContext context(Page(), Line(), Pen());
    std::vector<Asset<Material>> originals;
    const auto copyOf = [&](std::size_t index) {
        return MaterialCache::GetMaterial(context, nullptr, originals[index]);
    };
    for (int count = 0; count < 6; ++count) originals.push_back(std::make_shared<Material>());
    // Holding on to this copy also keeps its address taken, so a new copy made later can't compare
    // equal to it by chance.
    const Asset<Material> first = copyOf(0);
    for (std::size_t index = 1; index < 5; ++index) copyOf(index);
    EXPECT_EQ(copyOf(0), first);
    copyOf(5);
    EXPECT_NE(copyOf(0), first);
}

TEST_F(PaintingTest, SwatchMeshesAreLentForAFrameAndNeverSmallerThanTheBrushAllows) {
    Open();
    ASSERT_TRUE(MeshPool::Initialized());
    MeshPool& pool = *MeshPool::Instance();
    EXPECT_EQ(pool.Object().Name(), "MeshPool");
    Define("small", "asset", R"({"type": "Brush", "MinSize": [20, 10]})");
    Line().SetBrush(Content::Load<Brush>("small"));
    const BrushContext context(Page(), Line(), Pen());
    // Width and height of the box around a mesh's corners. It starts from an inside-out box, which
    // the first corner sets right.
    const auto extent = [](const Mesh& mesh) {
        Vec2 low(1e9F), high(-1e9F);
        for (const Vertex& corner : mesh.vertices) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
        return high - low;
    };

    struct Case {
        Vec2 size;
        float scale;
        Vec2 drawn;
    };
    const std::vector<Case> cases{
        {{4, 4}, 1, {20, 10}}, {{40, 4}, 1, {40, 10}}, {{30, 30}, 0.5F, {20, 15}}, {{30, 30}, 0, {20, 10}}};
    std::vector<const Mesh*> lent;
    for (const Case& one : cases) {
        const Point point{.size = one.size, .scale = one.scale, .color = PointColor(Color{1, 0, 0})};
        lent.push_back(&pool.GetMesh(context, {0.25F, 0.75F}, point));
    }
    // All that are lent in a frame keep their shapes until it ends.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(extent(*lent[index]), cases[index].drawn) << index;
        for (const Vertex& corner : lent[index]->vertices) {
            EXPECT_EQ(corner.uv3, Vec2(0.25F, 0.75F));
            EXPECT_EQ(corner.color, Red);
        }
    }
    // The corners of a turned swatch, where they lie on the page.
    const Mesh& turned = pool.GetMesh(context, {0, 0}, {.position = {100, 0}, .size = {40, 20}, .rotation = 90});
    lent.push_back(&turned);
    std::set<std::pair<float, float>> corners;
    for (const Vertex& corner : turned.vertices) {
        // Rounded to three places so that corners that differ by float error count as one in the
        // set, and can be compared exactly.
        corners.emplace(std::round(corner.uv1.x * 1000) / 1000, std::round(corner.uv1.y * 1000) / 1000);
    }
    EXPECT_THAT(corners, ElementsAre(std::pair(0.725F, 0.45F), std::pair(0.725F, 0.55F), std::pair(0.775F, 0.45F),
                                     std::pair(0.775F, 0.55F)));

    // The next frame has them again, rather than new ones.
    RunFrames();
    for (std::size_t count = 0; count < lent.size(); ++count) {
        // A count of 1 means that the mesh is one of the five lent in the frame before; a newly
        // made one would give 0.
        EXPECT_EQ(std::ranges::count(lent, &pool.GetMesh(context, {0, 0}, {})), 1) << count;
    }

    // A second pool takes itself away; a new scene has a pool of its own.
    SceneObject& other = SceneObject::Create("Another Pool");
    other.Add<MeshPool>();
    RunFrames();
    EXPECT_FALSE(other.Find<MeshPool>());
    EXPECT_EQ(MeshPool::Instance(), &pool);
    // The handle turns false once its component is gone, which shows below that the old pool went
    // with its scene. Asking for Instance() then creates the new one, so Initialized() has to be
    // checked before that.
    const Handle<MeshPool> first(pool);
    LoadObjects("[]");
    EXPECT_FALSE(MeshPool::Initialized());
    ASSERT_NE(MeshPool::Instance(), nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(Scenes::FindAll<MeshPool>().size(), 1);
}

// The handed texture becomes the paint layer itself and is not copied: a later tap shows up in
// `water`. A null texture, or one that arrives while the layer is disabled, leaves the present one
// in place.
TEST_F(PaintingTest, TheBackLayerTakesOverATextureThatItIsHandedAndPaintsIntoIt) {
    Open();
    const auto water = std::make_shared<RenderTexture>(Vec2i{Side});
    Graphics::Clear(*water, Color{0, 0, 1});
    Dispatch<WaterColoringEndingSignal>(water);
    RunFrames();
    const Vec2i shown = OnScreen({-100, -100});
    EXPECT_EQ(Graphics::ReadScreen().At(shown.x, shown.y), Blue);
    Tap(OnScreen({-100, 100}));
    EXPECT_EQ(water->ReadPixels().At(100, 300), Red);

    Dispatch<WaterColoringEndingSignal>(nullptr);
    At("BackLayer").Get<BackLayerController>().SetEnabled(false);
    Dispatch<WaterColoringEndingSignal>(std::make_shared<RenderTexture>(Vec2i{Side}));
    EXPECT_EQ(Page().BackLayer().GetRenderTexture(), water);
}

TEST_F(PaintingTest, AnObjectThatDrawsLeavesOneStepOfTheHistoryAlongItsWay) {
    // Begins with a comma because Open pastes it in after the last object of its own scene.
    extraObjects = R"(, {"name": "Tip", "position": [-150, 100], "components": [{"DrawingSceneObjectController":
        {"LineId": 5, "LineConfig": "Page", "ScreenCameraController": "Camera"}}]})";
    Open();
    // The object has stood at this place since the scene was loaded, so paint here would mean that
    // it drew before the start had settled.
    EXPECT_EQ(PaintAt({-150, 100}), White) << "drawn in the app's first frames";
    RunFrames(10);
    SceneObject& tip = At("Tip");
    const auto moveTo = [&](Vec2 place) {
        tip.SetLocalPosition(Vec3(place, 0));
        RunFrames();
    };
    // Ten moves, one in each frame, from x = -140 to -50. They form a single stroke, so there must
    // be no undo step until it ends.
    for (int step = 1; step <= 10; ++step) moveTo({-150 + 10 * step, 100});
    EXPECT_EQ(PaintAt({-100, 100}), Red);
    EXPECT_FALSE(History().HasUndo()) << "the stroke ended while it went on";

    auto& drawing = tip.Get<DrawingSceneObjectController>();
    drawing.SetStatus(false);
    // The stroke ends in the frame after the status was switched off, at the place where the
    // object is by then. The way to -40 is still painted, but the next move to (-100, -100) is
    // not.
    moveTo({-40, 100});
    moveTo({-100, -100});
    EXPECT_EQ(PaintAt({-45, 100}), Red);
    EXPECT_EQ(PaintAt({-100, -100}), White);
    Page().Undo();
    EXPECT_FALSE(History().HasUndo());
    EXPECT_EQ(PaintAt({-100, 100}), White);

    drawing.SetStatus(true);
    moveTo({-100, -100});
    moveTo({-100, -60});
    drawing.SetStatus(false);
    // Stays in place, as its purpose is the one frame that the stroke needs to end and enter the
    // history.
    moveTo({-100, -60});
    EXPECT_EQ(PaintAt({-100, -80}), Red);
    EXPECT_TRUE(History().HasUndo());
}

// Opens a page from PNG files, deletes them, and opens it again: the second time has to work from
// what was kept. A page whose outline can't be found logs one error and leaves size and outline of
// the page before it.
TEST_F(PaintingTest, APageOfLooseFilesIsReadOnceAndAMissingFileLeavesThePageAsItWas) {
    Open();
    // A folder of loose pictures, opened as content after the built one.
    const std::string folder = Folders::Cache() + "/loose";
    Platform::WriteFile(folder + "/manifest.json", R"({"assets": {}})");
    Pixels outline({300, 200}, Color32{0, 0, 0, 0});
    outline.SetBlock({148, 0}, Pixels({4, 200}, Black));
    Pixels areas({300, 200}, Red);
    areas.SetBlock({150, 0}, Pixels({150, 200}, Color32{254, 0, 0, 255}));
    Platform::WriteFile(folder + "/pages/cat.png", outline.EncodePng());
    Platform::WriteFile(folder + "/pages/cat areas.png", areas.EncodePng());
    // Has to come after the files are written, and before the configs, whose paths are relative to
    // the folder.
    Content::Open(folder);
    Define("cat", "asset", R"({"type": "StreamingColoringPageConfig", "UniqueId": "cat",
        "OutlinePngPath": "pages/cat.png", "RegionPngPath": "pages/cat areas.png"})");
    Define("lost", "asset", R"({"type": "StreamingColoringPageConfig", "UniqueId": "lost",
        "OutlinePngPath": "pages/lost.png", "RegionPngPath": "pages/cat areas.png"})");

    Page().SetActivePageConfig(Content::Load<PageConfig>("cat"));
    RunFrames();
    EXPECT_EQ(Page().Size(), Vec2(300, 200));
    // An exact comparison, since PNG is lossless and the colours are identities of areas. One step
    // of red lost on the way would merge the two.
    EXPECT_TRUE(Page().RegionTexture()->ReadPixels() == areas);
    Drag(OnScreen({-100, 0}), OnScreen({100, 0}));
    EXPECT_EQ(PaintAt({-100, 0}), Red);
    EXPECT_EQ(PaintAt({100, 0}), White);
    // The exported picture includes the outline, here at x = 150 of the line from 148 to 151.
    EXPECT_THAT(Page().ExportResultImage().At(150, 100), IsNear(Black));

    std::filesystem::remove_all(folder + "/pages");
    // Going to another page in between makes sure that "cat" is really set up anew, and not just
    // left in place.
    Page().SetActivePageConfig(Content::Load<PageConfig>("blank"));
    Page().SetActivePageConfig(Content::Load<PageConfig>("cat"));
    RunFrames();
    EXPECT_EQ(Page().Size(), Vec2(300, 200));
    EXPECT_TRUE(At("Outline").IsActiveSelf());

    Page().SetActivePageConfig(Content::Load<PageConfig>("lost"));
    RunFrames(2);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("pages/lost.png")));
    EXPECT_EQ(Page().Size(), Vec2(300, 200));
    EXPECT_TRUE(At("Outline").IsActiveSelf());
}

TEST_F(PaintingTest, KitButtonsChooseAColourAPatternOrAnotherPage) {
    // Defined before Open, as a button in the scene refers to it by name.
    Content::Define("dots",
                    std::make_shared<Texture>(Pixels({4, 4}, Blue), TextureOptions{.wrap = TextureWrap::Repeat}));
    extraObjects = R"(, {"name": "Kit", "rect": {}, "components": [{"Canvas": {"space": "Overlay"}}], "children": [
        {"name": "Green", "rect": {"position": [-800, 300]}, "components": ["Image",
            {"ChangeColorOnClickController": {"LineConfig": "Page", "Color": "#00FF00"}}]},
        {"name": "Dots", "rect": {"position": [-800, 0]}, "components": ["Image",
            {"ChangeLineTextureOnClickController": {"LineConfig": "Page", "Texture": "dots"}}]},
        {"name": "Other Page", "rect": {"position": [-800, -300]}, "components": ["Image",
            {"SetActivePageconfig": {"TintoraCanvas": "Page", "PageConfig": "blank"}}]},
        {"name": "Unlinked", "rect": {"position": [-600, 300]}, "components": ["Image", "ChangeColorOnClickController"]}]})";
    Open();
    // The object "Unlinked" has a controller without a LineConfig. It logs one error when the
    // scene loads, and the other buttons go on working.
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("LineConfig must be provided"));

    Tap("Green");
    EXPECT_EQ(Line().GetColor().GetColor(), (Color{0, 1, 0}));
    EXPECT_NEAR(Line().GetColor().H(), 1.0F / 3, 1e-5);
    Tap(OnScreen({-100, 100}));
    EXPECT_EQ(PaintAt({-100, 100}), Green);

    Tap("Dots");
    EXPECT_EQ(Line().GetTexture(), Content::Load<Texture>("dots"));

    Tap("Other Page");
    EXPECT_EQ(Page().GetPageConfig()->Name(), "blank");
    EXPECT_EQ(Page().Size(), Vec2(600, 400));
    EXPECT_FALSE(At("Outline").IsActiveSelf());
}

// Checks both directions for each setting: moving the slider changes the line's setting at once,
// while a change made elsewhere reaches the slider in the next frame. The size and spacing sliders
// get a max of 10, so that the values used here fit.
TEST_F(PaintingTest, SlidersAndTheLineSettingsFollowEachOther) {
    extraObjects = R"(, {"name": "Sliders", "rect": {}, "components": [{"Canvas": {"space": "Overlay"}}], "children": [
        {"name": "Alpha", "rect": {"position": [-800, 300]},
         "components": ["Slider", {"BrushAlphaSliderController": {"LineConfig": "Page"}}]},
        {"name": "Size", "rect": {"position": [-800, 0]},
         "components": [{"Slider": {"max": 10}}, {"BrushSizeSliderController": {"LineConfig": "Page"}}]},
        {"name": "Spacing", "rect": {"position": [-800, -300]},
         "components": [{"Slider": {"max": 10}}, {"BrushSpacingSliderController": {"LineConfig": "Page"}}]}]})";
    Open();
    struct Case {
        const char* slider;
        // Plain function pointers are enough, as the lambdas capture nothing and reach the
        // settings through the static Line().
        float (*read)();
        void (*write)(float);
        float byHand, fromElsewhere;
    };
    const std::vector<Case> cases{
        {"Alpha", [] { return Line().GetColor().Alpha(); }, [](float value) { Line().GetColor().SetAlpha(value); },
         0.25F, 0.75F},
        {"Size", [] { return Line().Scale(); }, [](float value) { Line().SetScale(value); }, 3, 7},
        {"Spacing", [] { return Line().Spacing(); }, [](float value) { Line().SetSpacing(value); }, 4, 2},
    };
    for (const Case& one : cases) {
        auto& slider = At(one.slider).Get<Slider>();
        EXPECT_EQ(slider.Value(), 1) << one.slider;
        slider.SetValue(one.byHand);
        EXPECT_EQ(one.read(), one.byHand) << one.slider;
        one.write(one.fromElsewhere);
        RunFrames();
        EXPECT_EQ(slider.Value(), one.fromElsewhere) << one.slider;
    }
    // Of the colour, only the alpha changed.
    EXPECT_EQ(Line().GetColor().GetColor(), (Color{1, 0, 0, 0.75F}));
    EXPECT_EQ(Line().GetColor().H(), 0);
}

using EngineKitTest = PointerTest;

TEST_F(EngineKitTest, KitPartsSwitchAPictureHalveACameraAndChangeTheScene) {
    Screen::SetSize({1600, 1200});
    Define("scenes/Elsewhere", "scene", R"({"objects": [{"name": "Arrived"}]})");
    LoadObjects(R"([{"name": "Camera", "components": ["Camera"]},
        {"name": "Half", "components": [{"Camera": {"depth": -1, "clear": "Nothing", "layers": ["Nothing"]}},
            "SplitScreenCameraAspectController"]},
        {"name": "Kit", "rect": {}, "components": [{"Canvas": {"space": "Overlay"}}], "children": [
            {"name": "Switch", "rect": {"position": [-500, 0]},
             "components": ["Image", "Toggle", {"DisableToggleGraphicThenOn": {"targetGraphic": "Off Picture"}}]},
            {"name": "Off Picture", "rect": {"position": [-500, 300]}, "components": ["Image"]},
            {"name": "Full Screen", "components": ["Image", "Button", "FullScreenButtonController"]},
            {"name": "Nowhere", "rect": {"position": [500, 300]},
             "components": ["Image", {"OpenSceneOnClickController": {"SceneName": "Nowhere"}}]},
            {"name": "Next", "rect": {"position": [500, 0]},
             "components": ["Image", {"OpenSceneOnClickController": {"SceneName": "Elsewhere"}}]}]}])");
    RunFrames();
    // Half of a 1600 pixel wide screen is 800, so the aspect halves while the other camera keeps
    // the whole width.
    EXPECT_FLOAT_EQ(At("Half").Get<Camera>().Aspect(), 800.0F / 1200);
    EXPECT_FLOAT_EQ(At("Camera").Get<Camera>().Aspect(), 1600.0F / 1200);

    for (const bool on : {true, false, true}) {
        Tap("Switch");
        EXPECT_EQ(At("Switch").Get<Toggle>().IsOn(), on);
        // The toggle starts off with its picture showing, and each tap has to swap the two. The
        // third round shows that it works again after a full cycle.
        EXPECT_EQ(At("Off Picture").IsActiveSelf(), !on);
    }

    // Off screen there is no window to switch, and the tap does nothing.
    Tap("Full Screen");
    EXPECT_EQ(Platform::Window::Current(), nullptr);

    Tap("Nowhere");
    RunFrames(3);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("scenes/Nowhere")));
    // A scene that can't be loaded logs an error and leaves the present one running, so "Next" can
    // still be tapped afterwards.
    EXPECT_EQ(Scenes::ActiveName(), "Test");
    Tap("Next");
    RunFrames(3);
    EXPECT_EQ(Scenes::ActiveName(), "Elsewhere");
    EXPECT_TRUE(Scenes::FindObject("Arrived"));
}

TEST_F(PaintingTest, ControlsRememberTheBrushAndFollowTheColour) {
    Open();
    Tap("Crayon");
    Restart();
    Open();
    // The scene's JSON asks for brushes/Inc, so Crayon can only come from the choice remembered
    // before the restart.
    EXPECT_EQ(Line().GetBrush()->Name(), "brushes/Crayon");

    Line().SetColor({0, 1, 1});
    RunFrames();
    // Cyan has hue 0.5, which the slider takes over in the next frame. Moving it to 1 is a whole
    // turn and gives red.
    EXPECT_EQ(At("Hue").Get<Slider>().Value(), 0.5F);
    At("Hue").Get<Slider>().SetValue(1);
    EXPECT_EQ(Line().GetColor().GetColor(), (Color{1, 0, 0}));
}

}  // namespace
}  // namespace Morwick::Tintora
