/*
 * Builds small canvases from JSON, runs frames and checks three views of the result: the pixels on
 * the screen, the graphics a ray hits, and the places that layout gave. Show loads a scene and
 * settles it with one frame, and PixelAt, HitsAt and PlaceOf then look at it. Changes made through
 * components need another RunFrames before their pixels or places can be read. Later tests also
 * watch the texture memory on the device, to tell which pictures were sent there and which
 * flattened tiles are kept.
 */
#include "runtime/ui/canvas.h"

#include <tuple>

#include "platform/files.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/device.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/scene/content.h"
#include "runtime/services/folders.h"
#include "runtime/ui/flatten.h"
#include "runtime/ui/image.h"
#include "runtime/ui/layout.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Red{255, 0, 0, 255};

class CanvasTest : public SceneTest {
protected:
    void Show(const std::string& children, const std::string& canvas = "{}") {
        // Children and canvas settings are pasted into the scene's text as they are, so both must
        // be valid JSON. The frame run afterwards gives every graphic its place before a test
        // looks.
        LoadObjects(R"([{"name": "Camera", "components": [{"Camera": {}}]},
                        {"name": "Canvas", "components": [{"Canvas": )" +
                    canvas + R"(}], "children": [)" + children + "]}]");
        RunFrames();
    }

    /// Points are reference pixels from the middle of the screen.
    static Vec2 OnScreen(Vec2 point) { return Vec2(Screen::Size()) / 2.0F + point * Screen::ReferenceScale(); }

    static Color32 PixelAt(Vec2 point) {
        // The square is one pixel wide, so what is read holds a single pixel, at 0, 0.
        return Graphics::ReadScreen(Rect::Between(OnScreen(point), OnScreen(point) + 1.0F)).At(0, 0);
    }

    static std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<GraphicHit> hits;
        // Hits come topmost first, and the names keep that order, so the tests can compare it.
        Canvases::FindHits(OnScreen(point), hits);
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const GraphicHit& hit : hits) names.push_back(hit.graphic->Object().Name());
        return names;
    }

    static Vec2 PlaceOf(std::string_view path) { return At(path).LocalPosition(); }
};

TEST_F(CanvasTest, FillsATallerScreenInReferencePixels) {
    Screen::SetSize({960, 720});
    const std::string corner = R"({"name": "Corner", "rect": {"anchor": "top-right"}, "components": [{"Image": {}}]})";
    // Corner sits at the canvas's top right corner, which in camera space lies (960, 720)
    // reference pixels from the middle, divided into world units. An overlay's world is the
    // screen's own pixels, whose top right corner happens to have the same numbers.
    for (const auto& [space, world] : {std::pair{"Camera", Vec2(960, 720) / PixelsPerUnit}, {"Overlay", {960, 720}}}) {
        Show(corner, fmt::format(R"({{"space": "{}"}})", space));
        // A screen of 4:3 keeps the reference width of 1920 and grows in height to 1440, so one
        // screen pixel covers two reference pixels.
        EXPECT_EQ(At("Canvas").GetRect().Size(), Vec2(1920, 1440));
        EXPECT_LT(glm::distance(Vec2(At("Corner").Position()), world), 0.001F) << space;
        EXPECT_THAT(HitsAt({930, 690}), ElementsAre("Corner"));
        // The image is 100 wide about the corner at 960, so it begins at 910: a point at 930 is
        // inside it and one at 890 is not.
        EXPECT_EQ(PixelAt({930, 690}), White);
        EXPECT_EQ(PixelAt({890, 690}), Black);
    }
}

TEST_F(CanvasTest, ABackdropGrowsUntilItCoversAWiderScreenAndNeverShrinks) {
    // As backdrops are painted: 2400 x 1440 reference pixels, in a tenth of the texels.
    Content::Define("backdrop",
                    std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({240, 144}, Red)), PixelsPerUnit / 10));
    const std::string onCanvas = R"({"name": "Backdrop", "rect": {"position": [%, 0], "size": [2400, 1440]},
        "components": [{"Image": {"sprite": "backdrop"}}, "Backdrop"]})";
    const std::string inWorld = R"([{"name": "Camera", "components": [{"Camera": {}}]},
        {"name": "Backdrop", "position": [%, 0, 0], "components": [{"SpriteRenderer": {"sprite": "backdrop"}}, "Backdrop"]}])";
    struct Case {
        Vec2i screen;
        float shift;  ///< Of the backdrop to the right, in reference pixels.
        float grown;
    };
    // Growth is what must be covered divided by what the backdrop covers. Moved 120 to the right
    // on a view 2560 wide, it must reach 1280 + 120 to its left, so 2800 in all over its own 2400.
    // A square screen shows 1920 x 1920, and 1920 / 1440 is 4/3.
    for (const auto& [screen, shift, grown] :
         {Case{{1920, 1080}, 0, 1}, Case{{1440, 1080}, 0, 1}, Case{{2400, 1080}, 0, 1},
          Case{{2560, 1080}, 0, 2560.0F / 2400}, Case{{2560, 1080}, 120, 2800.0F / 2400},
          Case{{1080, 1080}, 0, 4.0F / 3}}) {
        SCOPED_TRACE(fmt::format("{}x{}, moved by {}", screen.x, screen.y, shift));
        Screen::SetSize(screen);
        const auto place = [&](std::string json, float position) {
            // The % stands in the scene's text where the position goes; in the world it is in
            // units, on the canvas in reference pixels.
            json.replace(json.find('%'), 1, std::to_string(position));
            return json;
        };
        for (const bool world : {false, true}) {
            if (world) {
                LoadObjects(place(inWorld, shift / PixelsPerUnit));
                RunFrames();
            } else {
                Show(place(onCanvas, shift));
            }
            EXPECT_NEAR(At("Backdrop").LocalScale().x, grown, 1e-4F) << (world ? "in the world" : "on a canvas");
            const Vec2 corner = Vec2(Screen::Size()) - 1.0F;
            // A backdrop that falls short would leave one of the four corner pixels in another
            // colour.
            for (const Vec2 pixel : {Vec2(0), corner, Vec2(0, corner.y), Vec2(corner.x, 0)}) {
                EXPECT_EQ(Graphics::ReadScreen({pixel.x, pixel.y, 1, 1}).At(0, 0), Red);
            }
        }
    }
}

TEST_F(CanvasTest, RaysGoAgainstDrawOrderAndOverrideSortingChangesBoth) {
    Show(
        R"({"name": "Lifted", "rect": {}, "components": [{"Canvas": {"sortingOrder": 1}}, {"Image": {"color": "#FF0000"}}]},
            {"name": "Card", "rect": {}, "components": [{"Image": {"hitPadding": 30}}], "children": [
              {"name": "Glass", "rect": {}, "components": [{"Image": {"color": "#00000000"}}]},
              {"name": "Closed", "scale": 0, "rect": {}, "components": [{"Image": {}}]},
              {"name": "Caption", "rect": {}, "components": [{"Label": {}}]}]})");
    // Without overriding, the sorting order of Lifted has no effect, and as the first sibling it
    // lies lowest. Glass is hit although it is clear, while Closed, scaled to nothing, and the
    // label of Caption are not.
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Glass", "Card", "Lifted"));
    // Card reaches 50 from the middle and its padding adds 30, so 70 still hits it and misses the
    // others.
    EXPECT_THAT(HitsAt({70, 0}), ElementsAre("Card"));
    EXPECT_EQ(PixelAt({0, 0}), White);

    At("Lifted").Get<Canvas>().SetOverrideSorting(true);
    RunFrames();
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Lifted", "Glass", "Card"));
    EXPECT_EQ(PixelAt({0, 0}), Red);

    At("Lifted").Get<Canvas>().Destroy();
    // Without its own canvas, Lifted is back in the order of the hierarchy at once, with no frame
    // run between.
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Glass", "Card", "Lifted"));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndReachIntoSortedCanvases) {
    Show(R"({"name": "Outer", "rect": {}, "components": [{"CanvasGroup": {"alpha": 0.5}}], "children": [
              {"name": "Inner", "rect": {}, "components": [
                {"Canvas": {"overrideSorting": true}}, {"CanvasGroup": {"alpha": 0.5}}, {"Image": {}}]}]})");
    // Half of a half is a quarter, and a quarter of white's 255 over black is about 64.
    EXPECT_NEAR(PixelAt({0, 0}).r, 64, 2);
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("Inner"));

    At("Outer").Get<CanvasGroup>().SetBlocksRays(false);
    At("Outer").Get<CanvasGroup>().SetInteractable(false);
    EXPECT_THAT(HitsAt({0, 0}), IsEmpty());
    EXPECT_FALSE(CanvasGroup::AllowInteraction(At("Inner")));

    auto& image = At("Inner").Get<Image>();
    image.CrossFadeAlpha(0, 0.2F);
    RunFrames(6);
    // Six frames are 0.1 of the fade's 0.2 seconds, so about half remains; after eight more, at
    // 0.23 seconds, it is over.
    EXPECT_NEAR(image.Tint().a, 0.5, 0.09);
    RunFrames(8);
    EXPECT_EQ(PixelAt({0, 0}), Black);
}

TEST_F(CanvasTest, TurnedAndNestedMasksClipDrawingAndRays) {
    Show(R"({"name": "Diamond", "rotation": 45, "rect": {"size": 200},
             "components": [{"Image": {"color": "#FF0000", "rayTarget": false}}, {"Mask": {"showGraphic": false}}],
             "children": [{"name": "Upper", "rotation": -45, "rect": {"size": 600, "pivot": [0.5, 0]},
               "components": [{"Image": {"rayTarget": false}}, {"Mask": {"showGraphic": false}}],
               "children": [{"name": "Sheet", "rect": {"size": 2000}, "components": [{"Image": {}}]}]}]})");
    // A square of side 200 turned by 45 degrees reaches 141 from its middle, so 130 up is inside.
    // Upper is turned back upright and starts at the middle, which leaves the diamond's upper
    // half: (90, 90) is beyond the diamond and (0, -50) below Upper.
    EXPECT_EQ(PixelAt({0, 130}), White);
    EXPECT_THAT(HitsAt({0, 130}), ElementsAre("Sheet"));
    for (const Vec2& outside : {Vec2(90, 90), Vec2(0, -50)}) {
        EXPECT_EQ(PixelAt(outside), Black);
        EXPECT_THAT(HitsAt(outside), IsEmpty());
    }

    Pixels rightHalf({2, 1});
    // The left texel stays clear, so as a mask the picture lets only its right half through.
    rightHalf.At(1, 0) = White;
    At("Upper").Get<Image>().SetTexture(std::make_shared<Texture>(rightHalf));
    RunFrames();
    EXPECT_EQ(PixelAt({40, 40}), White);
    EXPECT_EQ(PixelAt({-40, 40}), Black);
}

TEST_F(CanvasTest, ImagesSliceFitAndFill) {
    Show(R"({"name": "Picture", "rect": {"size": [400, 200]}, "components": [{"Image": {}}]})");
    Pixels framed({30, 30}, Red);
    framed.SetBlock({10, 10}, Pixels({10, 10}, White));
    const auto texture = std::make_shared<Texture>(framed, TextureOptions{TextureFilter::Nearest});
    auto& image = At("Picture").Get<Image>();
    // The texture has a red frame 10 texels wide around a white middle, and the border of 10 on
    // each side makes slicing keep that frame's width.
    image.SetSprite(std::make_shared<Sprite>(texture, Rect{0, 0, 30, 30}, Vec2(0.5F), PixelsPerUnit, Vec4(10)));
    const auto colorsAt = [&](Vec2 one, Vec2 other) {
        RunFrames();
        return std::vector{PixelAt(one), PixelAt(other)};
    };

    image.SetImageType(ImageType::Sliced);
    // The picture ends at 200 and 100. Sliced, its frame is 10 wide, so 15 from both edges is
    // white and 5 from one is red.
    EXPECT_THAT(colorsAt({185, 85}, {195, 0}), ElementsAre(White, Red));
    image.SetImageType(ImageType::Filled);
    image.SetFillAmount(0.25F);
    // A quarter of 400 from the left ends at -100, between the two points.
    EXPECT_THAT(colorsAt({-110, 0}, {-90, 0}), ElementsAre(Red, Black));
    image.SetFillFrom(FillFrom::Clockwise);
    // Clockwise from the top, a quarter covers the upper right part, so a point just below the
    // middle is left out.
    EXPECT_THAT(colorsAt({190, 90}, {190, -10}), ElementsAre(Red, Black));
    image.SetImageType(ImageType::Simple);
    image.SetPreserveAspect(true);
    // A square picture fitted into 400 x 200 is 200 wide and ends at 100.
    EXPECT_THAT(colorsAt({90, 0}, {110, 0}), ElementsAre(Red, Black));
    image.SetCover(true);
    // Covering makes it 400 x 400. Its white third then reaches 67 up from the middle, where the
    // fitted one reached 33.
    EXPECT_THAT(colorsAt({190, 0}, {0, 60}), ElementsAre(Red, White));
}

TEST_F(CanvasTest, WhatIsNearTheViewIsDecodedAheadAndWhatIsPlacedIntoItFromAfarIsDrawn) {
    Show(R"({"name": "Shown", "rect": {"size": 100}, "components": [{"Image": {}}]},
            {"name": "Near", "position": [1400, 0], "rect": {"size": 100}, "components": [{"Image": {}}]},
            {"name": "Far", "position": [2500, 0], "rect": {"size": 100}, "components": [{"Image": {}}]},
            {"name": "Small", "scale": [0.25, 0.25, 1], "rect": {"size": 10},
             "children": [{"name": "Scaled", "position": [2400, 0], "rect": {"size": 400},
                           "components": [{"Image": {}}]}]},
            {"name": "Round", "position": [700, 300], "rotation": 180, "rect": {"size": 10},
             "children": [{"name": "Turned", "position": [1400, 0], "rect": {"size": 100},
                           "components": [{"Image": {}}]}]})");
    // Runs a frame and draws it, as textures are sent to the device while drawing, then gives the
    // bytes it holds.
    const auto onDevice = [this] {
        RunFrames();
        Graphics::Rasterize();
        return Device::TextureBytes();
    };
    const std::size_t before = onDevice();
    // Each picture of its own size, so that what went to the device tells which.
    const std::vector<std::tuple<std::string, Color32, int>> images{{"Shown", Red, 4},
                                                                    {"Near", {0, 255, 0, 255}, 8},
                                                                    {"Far", {0, 0, 255, 255}, 16},
                                                                    {"Scaled", White, 4},
                                                                    {"Turned", {255, 255, 0, 255}, 4}};
    for (const auto& [name, color, side] : images) {
        const std::string path = Folders::Cache() + "/" + name + ".png";
        Platform::WriteFile(path, Pixels({side, side}, color).EncodePng());
        At(name).Get<Image>().SetTexture(std::make_shared<Texture>(path, Vec2i(side), TextureOptions{}));
    }
    for (int frame = 0; frame < 5; ++frame) onDevice();

    // Half a screen beyond its edge, a picture is about to slide in: decoded, and sent while little is drawn.
    EXPECT_EQ(onDevice() - before, std::size_t{4} * (3 * 4 * 4 + 8 * 8));
    EXPECT_EQ(PixelAt({0, 0}), Red);
    // Scaled lies at 2400 within a parent of a quarter scale, which is 600 on the screen. Turned
    // lies at 1400 within a parent at 700 turned by 180 degrees, which is -700.
    EXPECT_EQ(PixelAt({600, 0}), White);
    EXPECT_EQ(PixelAt({-700, 300}), (Color32{255, 255, 0, 255}));
}

TEST_F(CanvasTest, ARowFollowsItsChildrenButOtherwiseLeavesThemAlone) {
    Show(R"({"name": "Row", "rect": {}, "components": [
               {"HorizontalLayoutGroup": {"spacing": 20, "padding": [10, 0, 10, 0]}}, {"SizeFitter": {"fitWidth": true}}],
             "children": [{"name": "A", "rect": {}}, {"name": "B", "rect": {"size": [200, 50]}},
                          {"name": "Free", "rect": {}, "components": [{"LayoutElement": {"ignoreLayout": true}}]}]})");
    // The width is padding 10, A's 100, spacing 20, B's 200 and padding 10. From the left edge at
    // -170, A is centred at -110 and B at 60, and Free counts for nothing.
    EXPECT_EQ(At("Row").GetRect().Size(), Vec2(340, 100));
    EXPECT_THAT((std::vector{PlaceOf("A"), PlaceOf("B"), PlaceOf("Free")}),
                ElementsAre(Vec2(-110, 0), Vec2(60, 0), Vec2(0)));

    At("A").SetLocalPosition({5, 5, 0});
    RunFrames();
    // Moving a child by hand does not make the row lay it out again; a new order of the children
    // does.
    EXPECT_EQ(PlaceOf("A"), Vec2(5));

    At("B").SetAsFirstSibling();
    RunFrames();
    // With B first, it fills -160 to 40, and after the spacing A fills 60 to 160, centred at 110.
    EXPECT_EQ(PlaceOf("A"), Vec2(110, 0));

    At("Row").Get<LayoutGroup>().SetEnabled(false);
    At("Row").Get<SizeFitter>().SetEnabled(false);
    At("B").Destroy();
    RunFrames();
    // With both components off, the loss of B would otherwise have pulled A back to the middle.
    EXPECT_EQ(PlaceOf("A"), Vec2(110, 0));
}

TEST_F(CanvasTest, ATileIsDrawnAsOnePictureThatMovesAndAtRestLooksAsItWouldWithout) {
    Screen::SetSize({480, 270});
    // As a list's tiles: a card with see-through edges, enlarged, and a picture on it that is half clear at its rim.
    Pixels card({8, 8}, Color32{255, 255, 255, 160});
    card.SetBlock({2, 2}, Pixels({4, 4}, Color32{250, 240, 200, 255}));
    Pixels icon({6, 6}, Color32{200, 40, 40, 100});
    icon.SetBlock({1, 1}, Pixels({4, 4}, Color32{40, 40, 200, 255}));
    Content::Define("card", std::make_shared<Sprite>(std::make_shared<Texture>(card), 8.0F / 230));
    Content::Define("icon", std::make_shared<Sprite>(std::make_shared<Texture>(icon), 6.0F / 150));
    Show(R"({"name": "Back", "rect": {"size": [1920, 1080]}, "components": [{"Image": {"color": "#3366CC"}}]},
            {"name": "Tile", "rect": {"size": [230, 230]},
             "components": [{"Image": {"sprite": "card"}}, "FlattenWhileMoving"],
             "children": [{"name": "Icon", "rect": {"size": [150, 150]},
                           "components": [{"Image": {"sprite": "icon"}}]}]})");
    auto& flatten = At("Tile").Get<FlattenWhileMoving>();
    const auto settle = [&] { RunFrames(FlattenWhileMoving::StillFrames + 2); };
    settle();
    EXPECT_TRUE(flatten.IsFlat()) << "at rest";

    // Each frame is drawn both where it changed and in full, and a difference is logged.
    Graphics::CheckDamage(true);
    for (int step = 1; step <= 6; ++step) {
        // The steps are not whole pixels, so the picture is drawn between pixels as well.
        At("Tile").SetLocalPosition(Vec3(step * 37.3F, step * -9.1F, 0));
        RunFrames();
        Graphics::ReadScreen();
        EXPECT_TRUE(flatten.IsFlat()) << "moving, step " << step;
    }
    // Made anew wherever in a pixel it comes to rest (a pixel is four units here), the picture keeps its size.
    const RenderTexture* picture = nullptr;
    for (int quarter = 0; quarter < 4; ++quarter) {
        At("Tile").SetLocalPosition(Vec3(100 + quarter, 10 + quarter, 0));
        settle();
        ASSERT_TRUE(flatten.IsFlat()) << "at rest, quarter " << quarter;
        // The first place gives the picture to compare with, and the three after it must reuse
        // that very one.
        if (!picture) picture = flatten.Picture();
        EXPECT_EQ(flatten.Picture(), picture) << "at rest, quarter " << quarter;
    }
    settle();
    EXPECT_TRUE(flatten.IsFlat()) << "at rest again";
    const Pixels flat = Graphics::ReadScreen();
    flatten.SetEnabled(false);
    RunFrames();
    const Pixels itself = Graphics::ReadScreen();
    // Where see-through parts lie over each other, blending them first into the picture may round them a step apart.
    EXPECT_TRUE(std::ranges::equal(flat.All(), itself.All(), [](Color32 one, Color32 other) {
        return std::abs(one.r - other.r) <= 1 && std::abs(one.g - other.g) <= 1 && std::abs(one.b - other.b) <= 1;
    }));
    Graphics::CheckDamage(false);

    // What it gives up, it takes again rather than a new picture, which would take memory afresh.
    flatten.SetEnabled(true);
    settle();
    const std::uint64_t kept = flatten.Picture()->Identity();
    for (int step = 1; step <= 3; ++step) {
        // Each step changes what the picture would hold, so the tile is drawn itself until it has
        // stayed the same for a while.
        At("Icon").Get<Image>().SetColor(Color(1, 1, 1, 1 - 0.2F * step));
        RunFrames();
        EXPECT_FALSE(flatten.IsFlat()) << "changing, step " << step;
    }
    settle();
    ASSERT_TRUE(flatten.IsFlat()) << "the same again";
    EXPECT_EQ(flatten.Picture()->Identity(), kept) << "the same again";
    // At rest for long, the tile gives up its picture, yet the next move must get the same one
    // back, as its identity shows.
    RunFrames(FlattenWhileMoving::RestingFrames);
    EXPECT_FALSE(flatten.IsFlat()) << "after a long rest";
    At("Tile").SetLocalPosition(Vec3(-20.5F, 0, 0));
    RunFrames(2);
    ASSERT_TRUE(flatten.IsFlat()) << "moving after a long rest";
    EXPECT_EQ(flatten.Picture()->Identity(), kept) << "moving after a long rest";
    At("Icon").Add<Mask>();
    settle();
    EXPECT_FALSE(flatten.IsFlat()) << "with a mask";
    // And what none has taken again for a while is freed.
    const std::size_t withSpare = Device::TextureBytes();
    RunFrames(FlattenWhileMoving::SpareFrames + 1);
    EXPECT_LT(Device::TextureBytes(), withSpare);
}

TEST_F(CanvasTest, NestedGroupsSettleInOneFrame) {
    Show(R"({"name": "Column", "rect": {"size": [230, 500]},
             "components": [{"VerticalLayoutGroup": {"controlWidth": true, "controlHeight": true, "expandWidth": true}}],
             "children": [
               {"name": "Grid", "rect": {}, "components": [{"GridLayoutGroup": {"spacing": 10}}],
                "children": [{"name": "1", "rect": {}}, {"name": "2", "rect": {}}, {"name": "3", "rect": {}}]},
               {"name": "Rest", "rect": {}, "components": [{"LayoutElement": {"flexibleSize": 1}}]}]})");
    // Cells of 100 with spacing 10 fit twice into 230, so three of them take two rows, 210 high.
    // Rest is flexible and gets the other 290 of the column's 500.
    EXPECT_EQ(At("Grid").GetRect().Size(), Vec2(230, 210));
    EXPECT_EQ(At("Rest").GetRect().Size(), Vec2(230, 290));
    // Two cells and their spacing span 210, centred, which puts the middles of the cells 55 from
    // the grid's middle.
    EXPECT_THAT((std::vector{PlaceOf("2"), PlaceOf("3")}), ElementsAre(Vec2(55, 55), Vec2(-55, -55)));
}

}  // namespace
}  // namespace Morwick
