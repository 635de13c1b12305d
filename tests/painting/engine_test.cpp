#include "games/framework/game_loader.h"
#include "painting/controls.h"
#include "painting/drawing_input.h"
#include "painting/swatches.h"
#include "platform/files.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "runtime/scene/content.h"
#include "runtime/services/folders.h"
#include "runtime/widgets/slider.h"
#include "support/colors.h"
#include "support/pointer_test.h"

namespace Morwick::Tintora {
namespace {

using namespace Colors;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pointwise;

constexpr int Side = 400;

/// Ends a chain by noting the ready points instead of painting them.
class Recorder final : public IFilter {
public:
    void Apply(BrushContext& context) override {
        for (Point& point : context.points) {
            if (point.status != PointStatus::ReadyToApply) continue;
            stamped.push_back(point);
            point.status = PointStatus::CopiedToCanvas;
        }
    }

    std::vector<Point> stamped;
};

/// A white page of two areas, left and right of a black line, and a red pen.
class PaintingTest : public PointerTest {
protected:
    void Open(const std::string& id = "page", const std::string& canvasFields = R"("DefaultBGColor": "#FFFFFF")",
              int frames = 10) {
        OpenContent();
        Pixels outline(Vec2i{Side});
        outline.SetBlock({Side / 2 - 4, 0}, Pixels({8, Side}, Black));
        Content::Define("outline", std::make_shared<Texture>(outline));
        Content::Define("region", std::make_shared<Texture>(region, TextureOptions{.filter = TextureFilter::Nearest}));
        Define("page", "asset", R"({"type": "ColoringPageConfig", "UniqueId": ")" + id + R"(",
            "_coloringAssetsModel": {"_outline": "outline", "_region": "region"}})");
        Define("blank", "asset", R"({"type": "BlankPageConfig", "UniqueId": "blank", "Size": [600, 400]})");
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
                 "components": ["Slider", {"BrushHueSliderController": {"LineConfig": "Page"}}]}]}])");
        RunFrames(frames);
        ASSERT_TRUE(Page().IsReady());
    }

    /// The two areas, which a test may change before it opens the page.
    Pixels region = [] {
        Pixels halves(Vec2i{Side}, Red);
        halves.SetBlock({Side / 2, 0}, Pixels({Side / 2, Side}, Color32{254, 0, 0, 255}));
        return halves;
    }();

    static CanvasController& Page() { return At("Page").Get<CanvasController>(); }
    static LineConfig& Line() { return At("Page").Get<LineConfig>(); }
    static ScreenCameraController& Pen() { return At("Camera").Get<ScreenCameraController>(); }
    static UndoManager& History() { return *Page().GetUndoManager(); }
    static void Choose(const std::string& brush) { Line().SetBrush(Content::Load<Brush>("brushes/" + brush)); }
    static Vec2 OnScreen(Vec2 world) { return Pen().GetCamera().WorldToScreen(world); }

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
        Pen().EndLine(0, samples.back());
        return recorder->stamped;
    }

    const std::string Straight =
        R"({"type": "SetLastPointReadyToApply"}, {"type": "LinearInterpolator", "Spacing": {"Value": 10}})";
};

TEST(PointColorTest, KeepsBothFormsInStep) {
    EXPECT_EQ(ColorUtil::RgbToHsv(Color::Black), (Hsv{-1, 0, 0}));
    EXPECT_EQ(ColorUtil::HsvToRgb({-1, 1, 1}), Color::Black);
    EXPECT_EQ(ColorUtil::HsvToRgb({1, 1, 1}), (Color{1, 0, 0}));
    for (const Color color :
         {Color{1, 0.5F, 0}, Color{0.2F, 0.9F, 0.4F}, Color{0.1F, 0.3F, 0.8F}, Color{0.9F, 0, 0.6F}}) {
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
    EXPECT_EQ(Pen().GetCamera().PixelRect(), (Rect{305, 0, 1080, 1080}));
    Press(OnScreen({-100, 100}));
    const Vec2i under = OnScreen({-100, 100});
    EXPECT_EQ(Graphics::ReadScreen().At(under.x, under.y), Red);
    MoveTo(OnScreen({100, 100}), 4);
    Release();

    EXPECT_EQ(PaintAt({-20, 100}), Red);
    EXPECT_EQ(PaintAt({20, 100}), White);
    EXPECT_EQ(PaintAt({-20, -100}), White);
    EXPECT_EQ(Graphics::ReadScreen().At(845, 810), Black);
}

TEST_F(PaintingTest, TheBucketFillsOneAreaOnReleaseAndTheEraserCrossesLines) {
    Open();
    Choose("Bucket");
    Press(OnScreen({100, 0}));
    EXPECT_EQ(PaintAt({100, 0}), White);
    Release();
    EXPECT_EQ(PaintAt({199, 199}), Red);
    EXPECT_EQ(PaintAt({-10, 0}), White);

    Choose("Eraser");
    Drag(OnScreen({-100, 0}), OnScreen({100, 0}));
    EXPECT_EQ(PaintAt({100, 0}), White);
}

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
    const int programs = Graphics::GetStats().programs;
    Drag(OnScreen({-120, 50}), OnScreen({-20, 50}));
    EXPECT_EQ(Graphics::GetStats().programs, programs);
    EXPECT_NE(PaintAt({-70, 50}), White);
}

TEST_F(PaintingTest, ARehearsedBrushNeedsNoNewShaderForItsStrokes) {
    // A rehearsal on the line between the areas fills both whole, and the renderer would meet the region test first
    // in a fill of one of them.
    Open();
    Line().SetTexture(std::make_shared<Texture>(Pixels({4, 4}, Blue), TextureOptions{.wrap = TextureWrap::Repeat}));
    for (const char* brush : {"Bucket", "Inc", "Brush", "Pencil", "Crayon", "Spray", "Pattern", "Eraser", "Glow"}) {
        Choose(brush);
        Pen().Rehearse(Line());
        const int programs = Graphics::GetStats().programs;
        Tap(OnScreen({-100, 0}));
        Drag(OnScreen({-120, 50}), OnScreen({100, 50}));
        EXPECT_EQ(Graphics::GetStats().programs, programs) << brush;
    }
}

TEST_F(PaintingTest, TheBucketPaintsEveryPixelOfItsAreaAlikeAndNoOther) {
    // An island, and a second piece of the right-hand area on the left, near the page's corner.
    region.SetBlock({60, 150}, Pixels({40, 100}, Green));
    region.SetBlock({0, 0}, Pixels({30, 20}, Color32{254, 0, 0, 255}));
    Open();
    Choose("Bucket");
    const Vec2 corner = -Page().Size() / 2.0F;
    for (const Color color : {Color{1, 0, 0, 1}, Color{0, 0, 1, 0.4F}}) {
        Line().SetColor(color);
        for (const Vec2i tapped : {Vec2i{100, 100}, Vec2i{300, 300}, Vec2i{61, 249}, Vec2i{29, 0}}) {
            Page().ClearCanvas();
            Tap(OnScreen(corner + Vec2(tapped) + 0.5F));
            const Pixels painting = Page().BackLayer().GetRenderTexture()->ReadPixels();
            const Color32 filled = painting.At(tapped.x, tapped.y);
            if (color.a == 1) {
                EXPECT_EQ(filled, Red);
            }
            EXPECT_NE(filled, White);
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
        EXPECT_FALSE(piece.withinArea);
    }
    EXPECT_EQ(island[0].position, corner + Vec2(64, 160));
    EXPECT_EQ(island[1].position, corner + Vec2(64, 224));
    const std::vector<Point> left = Stamps(R"({"type": "FloodFillFilter"})", {corner + Vec2(150, 300)});
    EXPECT_GT(std::ranges::count_if(left, &Point::withinArea), 0);
}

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
    EXPECT_EQ(PaintAt({-50, 0}), Blue);
}

TEST_F(PaintingTest, APageWithoutRegionsHidesTheOutlineAndFreesTheBrushes) {
    Open("page", R"("DefaultBGColor": "#000000")");
    Line().SetTexture(std::make_shared<Texture>(Pixels({4, 4}, Blue), TextureOptions{.wrap = TextureWrap::Repeat}));
    Choose("Tracing");
    Tap(OnScreen({-100, 0}));
    Page().SetActivePageConfig(Content::Load<PageConfig>("blank"));
    EXPECT_FALSE(At("Outline").IsActiveSelf());
    EXPECT_FALSE(History().HasUndo());

    Drag(OnScreen({-100, 0}), OnScreen({100, 0}));
    EXPECT_EQ(PaintAt({100, 0}), Blue);
    Choose("Glow");
    Drag(OnScreen({-100, 0}), OnScreen({100, 0}));
    EXPECT_EQ(PaintAt({50, 0}), (Color32{255, 0, 255, 255}));
}

TEST_F(PaintingTest, KeepsTenStepsAndDrawingAfterUndoingThemAllLosesOnlyTheRedos) {
    Open();
    const auto dot = [](int number) { return Vec2(-100, 36 * number - 216); };
    EXPECT_FALSE(At("Undo").Get<Button>().IsInteractable());
    for (int number = 1; number <= 11; ++number) Tap(OnScreen(dot(number)));
    for (int undos = 0; undos < 9; ++undos) Tap("Undo");
    EXPECT_FALSE(At("Undo").Get<Button>().IsInteractable());
    EXPECT_EQ(PaintAt(dot(2)), Red);
    EXPECT_EQ(PaintAt(dot(3)), White);
    Page().Undo();
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("don't have undo"));

    Tap(OnScreen({100, 0}));
    EXPECT_FALSE(History().HasRedo());
    Page().Undo();
    EXPECT_EQ(PaintAt({100, 0}), White);
    EXPECT_EQ(PaintAt(dot(2)), Red);
    Page().Redo();
    EXPECT_EQ(PaintAt({100, 0}), Red);
}

TEST_F(PaintingTest, TheHistoryIsMadeOneTextureAFrameWhileTheFingersRestAheadOfTheSnapshots) {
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
    for (int dot = 0; dot < 12; ++dot) Tap(OnScreen({-100, 120.0F - 30.0F * static_cast<float>(dot)}));
    EXPECT_EQ(bytes(), made) << "a snapshot made a texture";
}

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
    Page().ClearCanvas();
    EXPECT_FALSE(History().HasUndo());

    Press(OnScreen({-100, 100}));
    MoveTo(OnScreen({-100, -100}), 10);
    Page().ClearCanvas();
    EXPECT_EQ(PaintAt({-100, 100}), White);
    EXPECT_EQ(signals, 2);
}

TEST_F(PaintingTest, APaintingSurvivesItsEndingAndQuittingUprightAndInsideTheSavesFolder) {
    Open("../fish");
    Tap(OnScreen({-100, 100}));
    Dispatch<GameAutomaticEndingSignal>();
    RunFrames(2);
    Workers::WaitUntilIdle();
    const Pixels saved = Pixels::FromFile(Folders::PersistentData() + "/Saves/..%2Ffish.jpg");
    EXPECT_THAT(saved.At(100, 300), IsNear(Red));
    EXPECT_THAT(saved.At(200, 10), IsNear(Black));

    Tap(OnScreen({100, -100}));
    Restart();
    Open("../fish");
    EXPECT_THAT(PaintAt({-100, 100}), IsNear(Red));
    EXPECT_THAT(PaintAt({100, -100}), IsNear(Red));
    EXPECT_THAT(PaintAt({-100, -100}), IsNear(White));
    EXPECT_FALSE(History().HasUndo());
}

TEST_F(PaintingTest, ADamagedSaveGivesACleanPageAndIsKept) {
    const std::string path = Folders::PersistentData() + "/Saves/page.jpg";
    Platform::WriteFile(path, Pixels({64, 64}, Red).EncodeJpg().substr(0, 400));
    Open();
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr(path)));
    EXPECT_EQ(PaintAt({-100, 0}), White);
    EXPECT_TRUE(History().IsCurrentCommandClearCanvas());
    EXPECT_TRUE(Platform::FileExists(path + ".damaged"));
}

TEST_F(PaintingTest, InterpolatorsSpaceTheirPointsEvenly) {
    Open();
    std::vector<float> places;
    for (const Point& point : Stamps(Straight, {{0, 0}, {35, 0}, {50, 0}})) places.push_back(point.position.x);
    EXPECT_THAT(places, Pointwise(FloatNear(1e-3F), std::vector<float>{0, 10, 20, 30, 40, 50}));

    const std::string spline = R"({"type": "SplineInterpolator", "Spacing": {"Value": 10}})";
    const auto curve = Stamps(spline, {{0, 0}, {100, 0}, {100, 100}, {100, 100}, {0, 100}});
    for (std::size_t index = 1; index < curve.size(); ++index) {
        EXPECT_NEAR(glm::distance(curve[index - 1].position, curve[index].position), 10, 0.01) << index;
    }
    EXPECT_LT(glm::distance(curve.back().position, Vec2(0, 100)), 10);
    EXPECT_TRUE(std::ranges::any_of(curve, [](const Point& point) { return point.position.x > 105; }));
    EXPECT_EQ(Stamps(spline, {{5, 5}}).size(), 1);
}

TEST_F(PaintingTest, BadChainsPaintNothingAndDoNotHang) {
    Open();
    for (const std::string type : {"LinearInterpolator", "SplineInterpolator"}) {
        EXPECT_THAT(Stamps(R"({"type": ")" + type + R"("})", {{0, 0}, {50, 0}}), IsEmpty());
        EXPECT_THAT(TakeLog(Log::Level::Error), ::testing::Contains(HasSubstr("Spacing must be greater than 0")));
    }
    const std::string careless = R"({"type": "RemoveDuplicateLastInputPositions"}, )" + Straight +
                                 R"(, {"type": "BindSizeToSourceTexture"}, {"type": "SyncTextureRatioWithCanvas"},
                                 {"type": "BindTileTexToLineConfig"}, {"type": "RandomTileTexOffsetOnBegining"})";
    EXPECT_EQ(Stamps(careless, {{0, 0}, {0, 0}, {20, 0}}).size(), 3);
}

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

TEST_F(PaintingTest, TheCameraZoomsWithinLimitsAndEasesBackOntoThePage) {
    Open();
    CameraSizeHandler& handler = Pen().CameraSize();
    handler.SetCameraNewOrthoSize(1e6F);
    EXPECT_EQ(Pen().GetCamera().Size(), 200);

    Define("hand", "asset", R"({"type": "Brush", "Filters": [{"type": "CameraControllFilter"}]})");
    Line().SetBrush(Content::Load<Brush>("hand"));
    handler.SetCameraNewOrthoSize(0);
    EXPECT_EQ(Pen().GetCamera().Size(), 40);
    for (int pulls = 0; pulls < 4; ++pulls) Drag(Vec2(1345, 540), Vec2(345, 540));
    EXPECT_GT(At("Camera").Position().x, 200);
    RunFor(0.5F);
    EXPECT_NEAR(At("Camera").Position().x, 200 + 22 - 40, 1e-3);
}

TEST_F(PaintingTest, TheMaterialCacheKeepsFiveCopies) {
    Open();
    const BrushContext context(Page(), Line(), Pen());
    std::vector<Asset<Material>> originals;
    const auto copyOf = [&](std::size_t index) {
        return MaterialCache::GetMaterial(context, nullptr, originals[index]);
    };
    for (int count = 0; count < 6; ++count) originals.push_back(std::make_shared<Material>());
    const Asset<Material> first = copyOf(0);
    for (std::size_t index = 1; index < 5; ++index) copyOf(index);
    EXPECT_EQ(copyOf(0), first);
    copyOf(5);
    EXPECT_NE(copyOf(0), first);
}

TEST_F(PaintingTest, ControlsRememberTheBrushAndFollowTheColour) {
    Open();
    Tap("Crayon");
    Restart();
    Open();
    EXPECT_EQ(Line().GetBrush()->Name(), "brushes/Crayon");

    Line().SetColor({0, 1, 1});
    RunFrames();
    EXPECT_EQ(At("Hue").Get<Slider>().Value(), 0.5F);
    At("Hue").Get<Slider>().SetValue(1);
    EXPECT_EQ(Line().GetColor().GetColor(), (Color{1, 0, 0}));
}

}  // namespace
}  // namespace Morwick::Tintora
