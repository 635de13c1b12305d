/*
 * Draws small scenes on a screen of 320 x 180 and checks the pixels, the counts in
 * Graphics::GetStats and the recorded batches. RunFrames records a frame and ReadScreen draws what
 * has changed since the last drawing, so a test that counts work must take the stats around both.
 * Several tests show the same picture twice, from a file and from pixels in memory, since more is
 * known of the first once it is decoded; both must look alike. Others turn on CheckDamage, which
 * also draws each frame in full and compares. The plain tests of Pixels, Damage and DrawList need
 * no scene.
 */
#include "runtime/graphics/graphics.h"

#include <algorithm>
#include <array>
#include <functional>
#include <thread>

#include "platform/files.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/command_list.h"
#include "runtime/graphics/damage.h"
#include "runtime/graphics/device.h"
#include "runtime/graphics/frame_recorder.h"
#include "runtime/graphics/mesh_renderer.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/scene/content.h"
#include "runtime/services/folders.h"
#include "support/colors.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using namespace Colors;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Red and green in the bottom row, blue and white in the top one.
Pixels FourCorners(int side = 2) {
    Pixels pixels({side, side});
    for (int y = 0; y < side; ++y) {
        // Twice the coordinate over the side is 0 in the first half and 1 in the second, and the
        // row counts double. With a side of 32, (20, 5) gives 1 + 0, green, and (20, 20) gives 1 +
        // 2, white.
        for (int x = 0; x < side; ++x)
            pixels.At(x, y) = std::array{Red, Green, Blue, White}[2 * x / side + 2 * (2 * y / side)];
    }
    return pixels;
}

// Runs whatever function a test gives it each time the scene is drawn, so that masks, clips and
// single quads can be tried without a component for each. As an overlay it draws in screen pixels,
// otherwise in world units.
class Sketch final : public Renderer {
public:
    void Draw(DrawList& list) override { draw(list); }
    bool IsOverlay() const override { return overlay; }

    std::function<void(DrawList&)> draw;
    bool overlay = false;
};

class GraphicsTest : public SceneTest {
protected:
    GraphicsTest() {
        // The view is 10 units high, so on 180 pixels a unit is 18 pixels wide and the view about
        // 17.8 units wide.
        Screen::SetSize({320, 180});
        // Two texels at one pixel per unit make both sprites 2 units wide, reaching 1 from their
        // middle. The corners are sampled without smoothing, so that a test can expect their exact
        // colours.
        Content::Define("square", std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({2, 2}, White)), 1.0F));
        const TextureOptions sharp{.filter = TextureFilter::Nearest};
        Content::Define("corners", std::make_shared<Sprite>(std::make_shared<Texture>(FourCorners(), sharp), 1.0F));
    }

    /// Loads the objects with a camera that clears to black.
    static void Show(const std::string& objects = "") {
        LoadObjects(R"([{"name": "Camera", "components": ["Camera"]})" + (objects.empty() ? "" : "," + objects) + "]");
    }

    Color32 ShownAt(Vec2 worldPoint) {
        // Each call runs a frame, so things that move or last one frame are a frame further with
        // every point asked for.
        RunFrames();
        const Vec2i pixel = Camera::Main()->WorldToScreen(worldPoint);
        return Graphics::ReadScreen().At(pixel.x, pixel.y);
    }

    static Sketch& AddSketch(std::function<void(DrawList&)> draw) {
        auto& sketch = SceneObject::Create("Sketch").Add<Sketch>();
        sketch.draw = std::move(draw);
        return sketch;
    }

    /// A quad of `texture` over a backdrop, cut to `clip` if given, as its frame is recorded once the texture is
    /// decoded, and the screen.
    std::pair<FrameRecorder, Pixels> ShowQuadOverBackdrop(const Asset<Texture>& texture, const Quad& quad,
                                                          std::optional<std::array<Vec2, 4>> clip = std::nullopt) {
        // Scaled by 30, the backdrop reaches far beyond the view. Its four colours make a quad
        // that is wrongly clear or wrongly opaque show up in at least part of it.
        Show(R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "corners"}}]})");
        AddSketch([=](DrawList& list) {
            // The clip is pushed around the quad alone, and popped only if it was pushed, so that
            // pushes and pops stay in balance.
            if (clip) list.PushClip(*clip);
            list.AddQuad(quad, texture);
            if (clip) list.PopClip();
        }).SetSortingOrder(1);
        RunFrames();
        // The first drawing has the texture decoded, which is when it becomes known where it is
        // clear, plain or fading. The second frame can be recorded with that knowledge, and it is
        // this one that the recorder and the screen give.
        Graphics::ReadScreen();
        RunFrames();
        FrameRecorder recorder;
        recorder.Record();
        return {std::move(recorder), Graphics::ReadScreen()};
    }

    static bool AnyBatch(const FrameRecorder& recorder, const std::function<bool(const DrawList::Batch&)>& which) {
        // A frame has one pass or more, such as one for each camera, so the batches of all of them
        // are searched.
        return std::ranges::any_of(recorder.Passes(), [&](const FrameRecorder::Pass& pass) {
            return std::ranges::any_of(pass.list.Batches(), which);
        });
    }

    static Quad TurnedQuad(Quad quad, float degrees) {
        // Only the positions turn, about the origin; texture coordinates and colours stay with
        // their corners.
        for (Vertex& corner : quad) corner.position = Turned(corner.position, degrees);
        return quad;
    }

    /// Whether a frame drew a picture without sampling it.
    static bool DrawnWithoutIt(const FrameRecorder& recorder, const Asset<Texture>& texture) {
        return !AnyBatch(recorder, [&](const DrawList::Batch& batch) { return batch.texture == texture; });
    }

    /// Shows a quad of a picture read from a file, of which the drawing may know more, and one of the same pixels made
    /// in memory, which is only ever sampled; expects the two to look alike, and `drawnOtherwise` to hold of how the
    /// frame drew the one from the file as `expected` says, and never of the other. Gives the one from the file.
    Asset<Texture> ExpectAlikeFromFile(
        const Pixels& pixels, TextureOptions options, const Quad& quad, std::optional<std::array<Vec2, 4>> clip,
        bool expected,
        const std::function<bool(const FrameRecorder&, const Asset<Texture>&)>& drawnOtherwise = DrawnWithoutIt) {
        // Both textures go through the same steps, so any difference between the two screens comes
        // from how the quad was drawn.
        const auto shown = [&](const Asset<Texture>& texture) {
            auto [recorder, screen] = ShowQuadOverBackdrop(texture, quad, clip);
            return std::pair(drawnOtherwise(recorder, texture), std::move(screen));
        };
        const auto file =
            std::make_shared<Texture>(WriteFile("picture.png", pixels.EncodePng()), pixels.Size(), options);
        const auto [otherwise, fromFile] = shown(file);
        EXPECT_EQ(otherwise, expected);
        const auto [sampled, fromPixels] = shown(std::make_shared<Texture>(pixels, options));
        // A texture made from pixels must be sampled in every case, which makes its screen the one
        // to compare with.
        EXPECT_FALSE(sampled);
        ExpectAlike(fromFile, fromPixels);
        return file;
    }

    static void ExpectAlike(const Pixels& drawn, const Pixels& expected) {
        for (int y = 0; y < drawn.Size().y; ++y) {
            for (int x = 0; x < drawn.Size().x; ++x)
                ASSERT_THAT(drawn.At(x, y), IsNear(expected.At(x, y))) << x << "," << y;
        }
    }

    static std::string WriteFile(const std::string& name, const std::string& bytes) {
        // Files go to the cache folder, and the path is given back for the texture that will read
        // it.
        const std::string path = Folders::Cache() + "/" + name;
        Platform::WriteFile(path, bytes);
        return path;
    }
};

TEST(PixelsTest, CodecsKeepThePictureUprightAndRejectDamage) {
    Pixels picture = FourCorners(32);
    // One pixel that is partly clear shows that PNG keeps alpha and each single pixel exactly.
    picture.At(0, 0).a = 77;
    EXPECT_EQ(Pixels::Decode(picture.EncodePng()), picture);
    const Pixels photo = Pixels::Decode(picture.EncodeJpg(100));
    // JPEG is only close, so it is looked at in the middle of two of the squares, away from their
    // edges. Red below and blue above tell that the rows were not turned over.
    EXPECT_THAT(photo.At(4, 4), IsNear(Red));
    EXPECT_THAT(photo.At(4, 28), IsNear(Blue));

    for (const std::string& file : {picture.EncodePng(), picture.EncodeJpg()}) {
        // Cut short by 30 bytes, the files still begin as they should, so the decoder must notice
        // the missing end rather than a wrong header.
        EXPECT_THROW(Pixels::Decode(file.substr(0, file.size() - 30)), FormatError);
    }
    EXPECT_THROW(Pixels::Decode(""), FormatError);
}

TEST(PixelsTest, ReadsBlocksAndSamplesBetweenPixels) {
    const Pixels picture = FourCorners();
    // The block is the right column, read from the bottom up.
    EXPECT_THAT(picture.Block({1, 0}, {1, 2}).All(), ElementsAre(Green, White));
    // From column 1, two columns would reach 3 in a picture 2 wide; that throws and is not cut to
    // fit.
    EXPECT_THROW(picture.Block({1, 1}, {2, 1}), std::out_of_range);
    // Half across lies between the two columns, and a quarter up is the middle of the bottom row,
    // so red and green mix evenly. The point far outside in the next check is held to the nearest
    // corner, the upper left.
    EXPECT_THAT(ToColor32(picture.SampleBilinear({0.5F, 0.25F})), IsNear(Color32{128, 128, 0, 255}));
    EXPECT_EQ(ToColor32(picture.SampleBilinear({-3, 9})), Blue);
}

TEST(PixelsTest, AGrownSilhouetteIsWhatShiftedCopiesGiveBlendedOverEachOther) {
    const auto row = [](std::vector<std::uint8_t> alphas) {
        // The colour is the same odd one in all texels; the silhouette must come out white, with
        // nothing but the alpha taken over.
        Pixels picture({static_cast<int>(alphas.size()), 1});
        for (int x = 0; x < picture.Width(); ++x) picture.At(x, 0) = {10, 200, 30, alphas[x]};
        return picture;
    };
    struct Case {
        const char* what;
        Pixels picture;
        std::vector<Vec2> shifts;
        Vec2i margin;
        std::vector<std::uint8_t> grown;  ///< Its alphas, in its one row.
    };
    // Copies are blended, not added: 128 over 128 covers 1 - 0.498 * 0.498, about 0.752, which is
    // 192. In the second case the copies lie two texels apart in a row of 3 + 2 * 1, and where
    // they meet, 0 and 255 give 255.
    const std::vector<Case> cases{
        {"unshifted, the picture's own alpha", row({255, 128, 0, 64}), {{0, 0}}, {0, 0}, {255, 128, 0, 64}},
        {"one texel either way", row({255, 128, 0}), {{-1, 0}, {1, 0}}, {1, 0}, {255, 128, 255, 128, 0}},
        {"overlapping halves cover three quarters", row({128}), {{0, 0}, {0, 0}}, {0, 0}, {192}},
        {"half a texel, sampled between texels and not beyond the copy",
         row({0, 255}),
         {{0.5F, 0}},
         {1, 0},
         {0, 0, 128, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Pixels grown = GrownSilhouette(test.picture, test.shifts, test.margin);
        // The margin is added on both sides, so three texels with a margin of 1 give five.
        ASSERT_EQ(grown.Size(), Vec2i(static_cast<int>(test.grown.size()), 1));
        for (int x = 0; x < grown.Width(); ++x) {
            EXPECT_EQ(grown.At(x, 0), (Color32{255, 255, 255, test.grown[x]})) << "at " << x;
        }
    }
}

TEST(DeviceTest, PacksPremultipliedAndHalvesDownToOnePixel) {
    std::vector<Color32> all;
    // All 256 alphas meet all 256 values of a channel, 65536 pixels, and the other two channels
    // run in different orders so that swapped channels would be noticed.
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int channel = 0; channel < 256; ++channel) {
            const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
            all.push_back({byte(channel), byte(255 - channel), byte(channel ^ 0x5A), byte(alpha)});
        }
    }
    // Shifted by a few pixels, runs of opaque pixels meet others, and the last pixels make no whole run.
    for (const std::size_t shift : {0, 3}) {
        // The second round turns the row by three and drops the last three, which are those that
        // came first. 65533 pixels are left, an odd number.
        std::ranges::rotate(all, all.begin() + static_cast<std::ptrdiff_t>(shift));
        all.resize(all.size() - shift);
        const std::vector<std::uint8_t> packed = Device::Pack(all, false);
        ASSERT_EQ(packed.size(), 4 * all.size());
        for (std::size_t index = 0; index < all.size(); ++index) {
            const Color32 pixel = all[index];
            // The bytes come out as blue, green, red and alpha. Each colour is multiplied by alpha
            // and rounded to the nearest: 255 at alpha 128 gives (32640 + 127) / 255, which is
            // 128.
            ASSERT_EQ(packed[4 * index], (pixel.b * pixel.a + 127) / 255) << index;
            ASSERT_EQ(packed[4 * index + 1], (pixel.g * pixel.a + 127) / 255) << index;
            ASSERT_EQ(packed[4 * index + 2], (pixel.r * pixel.a + 127) / 255) << index;
            ASSERT_EQ(packed[4 * index + 3], pixel.a) << index;
        }
    }

    // 5 x 3 halves to 2 x 1 and then 1 x 1, three levels, where odd sizes round down. The first
    // four pixels hold two white ones, which gives 128; with the 0 beside it that averages to 64
    // at the last level.
    Pixels picture({5, 3}, Black);
    picture.At(0, 0) = picture.At(1, 1) = White;
    const auto levels = Device::PackLevels(picture, {.mipmaps = true, .alphaOnly = false});
    ASSERT_EQ(levels.size(), 3U);
    EXPECT_EQ(levels[1].size(), 2U * 1 * 4);
    EXPECT_EQ(levels[1][0], 128);  // two white of four
    EXPECT_EQ(levels[1][4], 0);
    EXPECT_EQ(levels[2], (std::vector<std::uint8_t>{64, 64, 64, 255}));
    // Without mipmaps there is just the full size, whatever the format.
    EXPECT_EQ(Device::PackLevels(picture, {.alphaOnly = true}).size(), 1U);
}

TEST_F(GraphicsTest, DrawsASpriteUprightFlippedAndBlended) {
    Show(R"({"name": "A", "components": [{"SpriteRenderer": {"sprite": "corners"}}]})");
    EXPECT_EQ(ShownAt({-0.5F, -0.5F}), Red);
    // Blue is in the top row of the pixels and must show above the middle. The sprite ends at 1,
    // so 1.2 is the background.
    EXPECT_EQ(ShownAt({-0.5F, 0.5F}), Blue);
    EXPECT_EQ(ShownAt({1.2F, 0}), Black);

    auto& sprite = At("A").Get<SpriteRenderer>();
    sprite.SetFlipX(true);
    sprite.SetColor({1, 1, 1, 0.5F});
    // Flipped, the lower left shows green, and at half alpha over black half of its 255 remains.
    EXPECT_THAT(ShownAt({-0.5F, -0.5F}), IsNear(Color32{0, 128, 0, 255}));
}

TEST_F(GraphicsTest, SortsByLayerOrderDepthAndGroupAndRaysAgree) {
    const auto square = [](const char* name, const char* color, const char* fields, float z = 0) {
        return fmt::format(R"({{"name": "{}", "position": [0, 0, {}], "components": [
            {{"SpriteRenderer": {{"sprite": "square", "color": "{}" {}}}}}]}})",
                           name, z, color, fields);
    };
    // Each sprite has one reason to lie above the next: the layer beats an order of -9, an order
    // of 1 beats being farther away at 5, and the nearer one at -1 beats those at 0. Of two equals
    // the later one is above. Grouped has 99, but that counts within its group, which itself is at
    // -1.
    Show(square("Layer", "#FF0000", R"(, "sortingLayer": "Foreground", "sortingOrder": -9)") + "," +
         square("Order", "#00FF00", R"(, "sortingOrder": 1)", 5) + "," + square("Near", "#0000FF", "", -1) + "," +
         square("Earlier", "#808080", "") + "," + square("Later", "#FFFFFF", "") +
         R"(, {"name": "Group", "components": [{"SortingGroup": {"sortingOrder": -1}}], "children": [)" +
         square("Grouped", "#FFFF00", R"(, "sortingOrder": 99)") + "]}");

    std::optional<DrawOrder> above;
    // The names run from front to back. Each sprite in turn must be the one seen, and is then
    // switched off to bare the next; comparing their DrawOrder checks that rays would find them in
    // the same order.
    for (const char* name : {"Layer", "Order", "Near", "Later", "Earlier", "Grouped"}) {
        auto& sprite = At(name).Get<SpriteRenderer>();
        EXPECT_EQ(ShownAt({0, 0}), ToColor32(sprite.GetColor())) << name;
        const DrawOrder order = DrawOrder::Of(sprite, Camera::Main());
        // The order must be strictly less than that of the sprite above, so no two of them may
        // count as equal.
        EXPECT_TRUE(!above || order < *above) << name;
        above = order;
        sprite.SetEnabled(false);
    }
}

TEST_F(GraphicsTest, StacksCamerasAndOverlays) {
    Show(R"({"name": "Inset", "position": [50, 0], "components": [{"Camera": {"depth": 1, "clear": "Nothing",
             "viewport": [0.5, 0, 0.5, 1], "layers": ["Paper"]}}]},
            {"name": "Seen", "position": [50, 0, -20], "components": [
             {"SpriteRenderer": {"sprite": "square", "layer": "Paper", "color": "#FF0000"}}]},
            {"name": "Unseen", "position": [50, 0, -21], "components": [{"SpriteRenderer": {"sprite": "square"}}]})");
    // Inset covers the right half of the screen and clears nothing, so the blue of the main camera
    // stays where it draws nothing. Unseen lies nearer than Seen and would hide it, but its layer
    // is not among those of Inset.
    Camera::Main()->SetBackground({0, 0, 1});
    AddSketch([](DrawList& list) { list.AddQuad(MakeQuad({240, 90, 80, 90}, {}, Green), nullptr); }).overlay = true;
    RunFrames();

    const Pixels screen = Graphics::ReadScreen();
    // Inset's view is centred at pixel (240, 90) and the square reaches 18 pixels from there, so
    // (235, 85) is inside. The overlay begins at exactly (240, 90) and covers the square at (245,
    // 95).
    EXPECT_EQ(screen.At(235, 85), Red);
    EXPECT_EQ(screen.At(245, 95), Green);
    EXPECT_EQ(screen.At(170, 10), Blue);
    // The top of the inset's view is half its height of 10 above its middle, and 240 is the middle
    // of its half of the screen, not of the whole.
    EXPECT_EQ(At("Inset").Get<Camera>().ScreenToWorld({240, 180}), Vec2(50, 5));
    // What reaches beyond the screen is cut off: 20 and 10 pixels remain of 100.
    EXPECT_EQ(Graphics::ReadScreen({300, 170, 100, 100}).Size(), Vec2i(20, 10));
}

TEST_F(GraphicsTest, ATurnedCameraTurnsThePictureAndItsConversionsAlike) {
    Show(R"({"name": "A", "position": [3, 0], "components": [{"SpriteRenderer": {"sprite": "corners"}}]})");
    At("Camera").SetLocalEuler({0, 0, 90});
    // The point is turned into a pixel by the camera itself, so it finds blue only if the drawing
    // and WorldToScreen turn the same way.
    EXPECT_EQ(ShownAt({2.5F, 0.5F}), Blue);
    // The bottom of the screen is 5 units down from the camera's middle, and down, turned by 90
    // degrees, points along x.
    EXPECT_LT(glm::distance(Camera::Main()->ScreenToWorld({160, 0}), Vec2(5, 0)), 1e-4);
}

TEST_F(GraphicsTest, TheReferenceViewShowsOnEveryScreen) {
    Show();
    Screen::SetSize({2048, 1536});
    // On a screen narrower than the reference, the whole reference width is still shown and the
    // height grows.
    EXPECT_NEAR(Camera::Main()->View().width, ReferenceWidth / PixelsPerUnit, 1e-3);
    Screen::SetSize({2400, 1080});
    // On a wider one the height stays at 10 and the width grows.
    EXPECT_NEAR(Camera::Main()->View().height, 10, 1e-3);
}

TEST_F(GraphicsTest, ClipsAndMasksTurnAndNest) {
    Show();
    AddSketch([](DrawList& list) {
        // The clip is a diamond of all points whose distances along x and y add up to less than 4.
        // Within it the first mask keeps the upper half and the second, closed with false, keeps
        // what is outside a strip 2 wide.
        list.PushClip({{{0, -4}, {-4, 0}, {0, 4}, {4, 0}}});
        list.BeginMask();
        list.AddQuad(MakeQuad({-9, 0, 18, 9}), nullptr);
        list.EndMask();
        list.BeginMask();
        list.AddQuad(MakeQuad({-1, -9, 2, 18}), nullptr);
        list.EndMask(false);
        list.AddQuad(MakeQuad(list.View(), {}, Red), nullptr);
        // Popping ends the second mask alone, so the green strip is still held to the upper half
        // and the diamond. The blue square comes after all are popped and lies outside the
        // diamond.
        list.PopMask();
        list.AddQuad(MakeQuad({0, -9, 0.5F, 18}, {}, Green), nullptr);
        list.PopMask();
        list.PopClip();
        list.AddQuad(MakeQuad({5, -3, 1, 1}, {}, Blue), nullptr);
    });
    // (3, 3) is in the upper half but adds up to 6, beyond the diamond. (-0.5, 1) lies in the
    // strip that the second mask takes out and beside the green one, so nothing is drawn there.
    const auto cases = std::to_array<std::pair<Vec2, Color32>>({{{2, 1}, Red},
                                                                {{3, 3}, Black},
                                                                {{2, -1}, Black},
                                                                {{-0.5F, 1}, Black},
                                                                {{0.25F, 1}, Green},
                                                                {{0.25F, -1}, Black},
                                                                {{5.5F, -2.5F}, Blue}});
    for (const auto& [point, color] : cases) EXPECT_EQ(ShownAt(point), color) << point.x << ", " << point.y;
}

TEST_F(GraphicsTest, ASpriteMaskRevealsByItsOpaqueTexels) {
    Pixels half({2, 2});
    // The left column is opaque and the right one stays clear, so the mask's shape comes from its
    // texels and not from its rectangle.
    half.At(0, 0) = half.At(0, 1) = White;
    Content::Define("half", std::make_shared<Sprite>(std::make_shared<Texture>(half), 1.0F));
    Show(R"({"name": "Mask", "components": [{"SpriteMask": {"sprite": "half"}}]},
            {"name": "A", "components": [{"SpriteRenderer": {"sprite": "square", "maskInteraction": "VisibleInsideMask"}}]})");
    EXPECT_EQ(ShownAt({-0.5F, 0}), White);
    EXPECT_EQ(ShownAt({0.5F, 0}), Black);
    At("Mask").SetActive(false);
    // With no mask active, a sprite that shows inside masks shows nowhere.
    EXPECT_EQ(ShownAt({-0.5F, 0}), Black);
}

TEST_F(GraphicsTest, BatchesAnAtlasAndSkipsWhatCannotBeSeenOrHasNotChanged) {
    Show();
    const auto atlas = Content::Load<Texture>("corners");
    for (int index = 0; index < 600; ++index) {
        auto& sprite = SceneObject::Create("Sprite").Add<SpriteRenderer>();
        // The sprites take turns at two parts of one texture, which must not split the batch.
        sprite.SetSprite(std::make_shared<Sprite>(atlas, Rect{static_cast<float>(index % 2), 0, 1, 1}, Vec2(0), 1.0F));
        // Of 600 sprites the last 50 are clear and the first 50 lie at 40, outside the view. The
        // other 500 make two triangles each, 1000 in a single draw.
        if (index >= 550) sprite.SetColor(Color::Clear);
        if (index < 50) sprite.Object().SetPosition({40, 0, 0});
    }
    RunFrames();
    EXPECT_EQ(Graphics::GetStats().drawCalls, 1);
    EXPECT_EQ(Graphics::GetStats().triangles, 1000);
    // Running a frame records it; nothing is rasterized until the screen is read.
    EXPECT_EQ(Graphics::GetStats().framesRasterized, 0);

    EXPECT_EQ(ShownAt({0.5F, 0.5F}), Green);
    // Reading the same screen twice draws it once. The topmost of the visible sprites has index
    // 549, an odd one, and so shows the green texel.
    EXPECT_EQ(ShownAt({0.5F, 0.5F}), Green);
    EXPECT_EQ(Graphics::GetStats().framesRasterized, 1);
    // A change inside a texture must count as a change of the screen although no object moved.
    atlas->SetBlock({1, 0}, Pixels({1, 1}, Blue));
    EXPECT_EQ(ShownAt({0.5F, 0.5F}), Blue);

    AddSketch([](DrawList& list) { list.AddQuad(MakeQuad(list.View(), {}, Red), nullptr); });
    EXPECT_EQ(ShownAt({0.5F, 0.5F}), Red);
    // The quad is opaque and covers the view, so all that lies beneath is left out and its own two
    // triangles remain.
    EXPECT_EQ(Graphics::GetStats().triangles, 2);
}

TEST_F(GraphicsTest, BlendsIntoRenderTexturesWithEachMode) {
    const auto cases = std::to_array<std::pair<Blend, Color32>>({{Blend::Normal, {128, 0, 128, 255}},
                                                                 {Blend::Additive, {128, 0, 255, 255}},
                                                                 {Blend::Erase, {0, 0, 255, 128}},
                                                                 {Blend::Replace, {255, 0, 0, 128}}});
    // Half-clear red is laid on opaque blue. Normal mixes them, additive keeps the whole blue,
    // erase leaves the colour but takes half the alpha, and replace puts the red with its alpha in
    // place of what was there.
    const auto target = std::make_shared<RenderTexture>(Vec2i(4));
    RenderTexture copy({4, 4});
    for (const auto& [blend, expected] : cases) {
        Graphics::Clear(*target, {0, 0, 1});
        Mesh lowerHalf;
        // The target shows 10 units on 4 pixels, so a quad 5 high covers the lower two rows and
        // row 3 must stay blue.
        lowerHalf.AddQuad(MakeQuad({0, 0, 10, 5}, {}, {255, 0, 0, 128}));
        CommandList commands;
        commands.DrawMesh(lowerHalf, Mat4(1), std::make_shared<Material>(nullptr, blend));
        commands.DrawInto(*target, {0, 0, 10, 10});
        // The copy still holds the result of the mode before, and half-clear results must arrive
        // with their alpha, so the blit has to overwrite and not blend.
        Graphics::Blit(target, copy);
        EXPECT_THAT(copy.ReadPixels().At(1, 0), IsNear(expected)) << EnumName(blend);
        EXPECT_EQ(copy.ReadPixels().At(1, 3), Blue);
    }
}

TEST_F(GraphicsTest, AShaderFromTheContentGetsItsPropertiesAndALooseMeshLastsOneFrame) {
    Define("Tiled", "asset", R"({"type": "Material", "floats": {"_Gain": 0.5},
        "textures": {"_Tile": {"texture": "corners", "scale": 0, "offset": [0.75, 0.25]}},
        "shader": {"type": "Shader", "fragment": "uniform float _Gain;\nuniform sampler2D _Tile;\nuniform vec4 _Tile_ST;\nvoid main() { fragColor = texture(_Tile, vUv * _Tile_ST.xy + _Tile_ST.zw) * _Gain; }"}})");
    // A scale of 0 makes every pixel sample the same place, the offset (0.75, 0.25), which is the
    // green texel. The colour can be right only if both scale and offset reached the shader.
    const auto material = Content::Load<Material>("Tiled");
    EXPECT_TRUE(material->HasProperty("_Tile"));
    // A name that is just the beginning of a property is not that property.
    EXPECT_FALSE(material->HasProperty("_Til"));
    const auto bright = material->Copy();
    // The copy has values of its own: it draws with a gain of 1, while the material it came from
    // still draws with 0.5.
    bright->SetFloat("_Gain", 1);

    Show();
    Mesh mesh;
    mesh.AddQuad(MakeQuad({-1, -1, 2, 2}));
    Graphics::DrawMesh(mesh, Mat4(1), bright);
    EXPECT_EQ(ShownAt({0, 0}), Green);
    Graphics::DrawMesh(mesh, Mat4(1), material);
    EXPECT_THAT(ShownAt({0, 0}), IsNear(Color32{0, 128, 0, 255}));
    // Nothing was drawn for this frame, so the mesh of the frame before is gone.
    EXPECT_EQ(ShownAt({0, 0}), Black);
}

TEST_F(GraphicsTest, TexturesFromFilesAreUnloadedOverBudgetAndComeBack) {
    constexpr Vec2i Size(2048);
    const std::string path = WriteFile("big.jpg", Pixels(Size, Red).EncodeJpg());
    Show(R"({"name": "A", "components": ["SpriteRenderer"]})");
    std::vector<Asset<Sprite>> catalog;
    for (int index = 0; index < 5; ++index) {
        // Each texture is its own object although all read one file, and at four bytes for each of
        // 2048 x 2048 pixels it takes 16 MiB. The catalog holds on to them, so the memory can fall
        // only by unloading, not because a texture is destroyed.
        catalog.push_back(std::make_shared<Sprite>(std::make_shared<Texture>(path, Size, TextureOptions())));
        At("A").Get<SpriteRenderer>().SetSprite(catalog.back());
        EXPECT_THAT(ShownAt({0, 0}), IsNear(Red));
    }
    // The second lets frames pass in which textures no longer shown can be unloaded. The extra
    // megabyte in the limit leaves room for small ones.
    RunFor(1);
    EXPECT_LT(Graphics::GetStats().textureBytes, TextureBudget::Bytes + (1 << 20));
    At("A").Get<SpriteRenderer>().SetSprite(catalog.front());
    // The first texture must show again although its sprite was never set up anew, so it is read
    // from its file once more.
    EXPECT_THAT(ShownAt({0, 0}), IsNear(Red));
}

TEST_F(GraphicsTest, APreloadSendsAFileToTheDeviceOnceAWorkerHasDecodedIt) {
    constexpr Vec2i Size(2048);
    const auto texture =
        std::make_shared<Texture>(WriteFile("big.png", Pixels(Size, Red).EncodePng()), Size, TextureOptions());
    Show();
    const std::size_t before = Graphics::GetStats().textureBytes;
    // While the workers run in lock step, a preload is complete at once and sends nothing to the
    // device.
    EXPECT_TRUE(Graphics::Preload(texture).IsCompleted());
    EXPECT_EQ(Graphics::GetStats().textureBytes, before);

    // From here on a worker decodes at its own pace, so the task may not be complete until frames
    // have run.
    Workers::SetLockStep(false);
    const Task<> preloading = Graphics::Preload(texture);
    EXPECT_FALSE(preloading.IsCompleted());
    // The pauses give the worker time, and the 500 frames bound the wait to a second or so if the
    // task never completes.
    for (int frames = 0; !preloading.IsCompleted() && frames < 500; ++frames) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(preloading.IsCompleted());
    // The file went there once: 4 * 2048 * 2048 bytes and nothing more.
    EXPECT_EQ(Graphics::GetStats().textureBytes - before, sizeof(Color32) * Size.x * Size.y);
}

TEST_F(GraphicsTest, ADamagedBackdropIsReportedOnceAndLeavesTheBackground) {
    Show(R"({"name": "A", "components": ["SpriteRenderer"]})");
    Camera::Main()->SetBackground({0, 1, 0});
    // The texture claims to be opaque, which would let the drawing skip the background behind it.
    // As its file can't be decoded, the green must show all the same.
    const auto texture =
        std::make_shared<Texture>(WriteFile("bad.png", "noise"), Vec2i(64), TextureOptions{.opaque = true});
    At("A").Get<SpriteRenderer>().SetSprite(std::make_shared<Sprite>(texture, 1.0F));
    EXPECT_EQ(ShownAt({0, 0}), Green);
    // Moving the sprite makes the screen be drawn again, so the texture is asked for a second
    // time, and the log must still hold one error.
    At("A").SetPosition({1, 0, 0});
    EXPECT_EQ(ShownAt({0, 0}), Green);
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("bad.png")));
}

TEST_F(GraphicsTest, AFinePatternShownSmallIsAveraged) {
    // Of an odd size, from pixels and from a file, whose mipmaps a worker makes.
    Pixels stripes({250, 202}, Black);
    // The width is even, so every other pixel falls in the same columns in all rows: stripes one
    // pixel wide, which sampled without averaging would come out black or white.
    for (std::size_t index = 0; index < stripes.All().size(); index += 2) stripes.All()[index] = White;
    const TextureOptions options{.mipmaps = true};
    for (const auto& texture :
         {std::make_shared<Texture>(stripes, options),
          std::make_shared<Texture>(WriteFile("stripes.png", stripes.EncodePng()), stripes.Size(), options)}) {
        Show();
        // The overlay quad covers pixels 150 to 166 and 80 to 96, and the world's origin falls on
        // (160, 90), inside it.
        AddSketch([&](DrawList& list) { list.AddQuad(MakeQuad({150, 80, 16, 16}), texture); }).overlay = true;
        EXPECT_THAT(ShownAt({0, 0}), IsNear(Color32{128, 128, 128, 255}));
    }
}

/// Shown at one size, a picture is sampled from its copy of one halving; shown at two sizes in one draw, each pixel
/// picks its own, from mipmaps that a large picture gets only then. All must show the same colours the right way up,
/// and so must a render texture, which has no copies, with what is new in it once it is drawn into again.
TEST_F(GraphicsTest, APictureShownSmallLooksTheSameFromOneHalvingAsFromAll) {
    const TextureOptions options{.mipmaps = true};
    const auto small = std::make_shared<Texture>(FourCorners(64), options);
    const auto large = std::make_shared<Texture>(FourCorners(512), options);
    const auto target = std::make_shared<RenderTexture>(Vec2i(64), options);
    const Rect shown{100, 40, 16, 16};
    const auto corner = [&](int index) {
        RunFrames();
        // The points lie 4 or 12 pixels into a square of 16, in the middle of each quarter. The
        // index counts along the bottom row first, as the colours of FourCorners do.
        const Vec2 at = shown.Min() + Vec2(index % 2 ? 12 : 4, index / 2 ? 12 : 4);
        return Graphics::ReadScreen().At(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    for (const bool alsoSmaller : {false, true}) {
        SCOPED_TRACE(alsoSmaller ? "from all halvings" : "from one");
        for (const auto& picture : {small, large}) {
            SCOPED_TRACE(picture->Width());
            Show();
            AddSketch([&](DrawList& list) {
                list.AddQuad(MakeQuad(shown), picture);
                // The second quad of the same picture, 6 pixels wide, needs a smaller copy than
                // the first one, so a single halving no longer serves the whole draw.
                if (alsoSmaller) list.AddQuad(MakeQuad({200, 40, 6, 6}), picture);
            }).overlay = true;
            std::array<Color32, 4> seen{};
            for (int index = 0; index < 4; ++index) seen[index] = corner(index);
            EXPECT_THAT(seen, ElementsAre(Red, Green, Blue, White));
        }

        Show();
        Graphics::Clear(*target, Color(0, 0, 1, 1));
        AddSketch([&](DrawList& list) {
            list.AddQuad(MakeQuad(shown), target);
            if (alsoSmaller) list.AddQuad(MakeQuad({200, 40, 6, 6}), target);
        }).overlay = true;
        // The first clearing must be seen in one corner and the second in another, so a halved
        // copy left from the blue would be noticed.
        EXPECT_EQ(corner(0), Blue);
        Graphics::Clear(*target, Color(0, 1, 0, 1));
        EXPECT_EQ(corner(3), Green);
    }
}

TEST_F(GraphicsTest, ALineHasRoundJointsAndEnds) {
    Show(R"({"name": "Line", "components": [{"LineRenderer": {"positions": [[-3, 0], [0, 0], [0, 3]], "width": 2}}]})");
    // With a width of 2 the line reaches 1 from its points. (-3.8, 0) is 0.8 beyond the end and
    // inside its round cap, and (0.5, -0.5) is 0.71 from the joint. (-3.9, 0.9) and (0.9, -0.9)
    // are 1.27 away, where a square end or a pointed joint would still show.
    for (const Vec2 inside : {Vec2(-3.8F, 0), Vec2(0.5F, -0.5F), Vec2(0, 3.8F)}) EXPECT_EQ(ShownAt(inside), White);
    for (const Vec2 outside : {Vec2(-3.9F, 0.9F), Vec2(0.9F, -0.9F), Vec2(-2, 2)}) EXPECT_EQ(ShownAt(outside), Black);
}

TEST_F(GraphicsTest, ParticlesBurstAgainWhilePlayingAndStayWhereTheyWereBorn) {
    Show(R"({"name": "Stars", "components": [{"ParticleSystem": {"sprites": ["square"], "colors": ["#FF0000"],
             "bursts": [{"count": 3}], "speed": 0, "size": 1, "lifetime": 0.5, "duration": 0.1}}]})");
    auto& stars = At("Stars").Get<ParticleSystem>();
    stars.Play();
    At("Stars").SetPosition({3, 0, 0});
    // Playing again while it plays adds a second burst of 3 and keeps the first. With no speed,
    // the first three stay at 0, where the system was when they were born, though it has since
    // moved to 3.
    stars.Play();
    EXPECT_EQ(stars.ParticleCount(), 6);
    EXPECT_EQ(ShownAt({0, 0}), Red);
    EXPECT_EQ(ShownAt({3, 0}), Red);
    // That is longer than the lifetime of 0.5, so all particles are gone and the system has
    // stopped by itself.
    RunFor(0.6F);
    EXPECT_FALSE(stars.IsPlaying());
}

TEST_F(GraphicsTest, ParticlesOfOneTextureAreDrawnTogether) {
    Show(R"({"name": "Confetti", "components": [{"ParticleSystem": {"sprites": ["square", "corners", "square"],
             "bursts": [{"count": 40}], "speed": 3, "lifetime": 9, "duration": 0.1}}]})");
    At("Confetti").Get<ParticleSystem>().Play();
    RunFrames();
    // Three sprites share two textures, so two draws are enough for the 40 particles, however the
    // sprites are dealt out among them.
    EXPECT_EQ(Graphics::GetStats().drawCalls, 2);
}

TEST_F(GraphicsTest, ATrailFollowsTheDistanceMovedWhileItsEmissionIsOn) {
    Show(R"({"name": "Trail", "components": [{"ParticleSystem": {"playOnEnable": true, "loop": true, "duration": 0.02,
             "rateOverDistance": 2, "lifetime": 9}}]})");
    auto& trail = At("Trail").Get<ParticleSystem>();
    const auto moveTo = [&](float x) {
        // A frame is run after each move, as the distance is measured from one frame to the next.
        At("Trail").SetPosition({x, 0, 0});
        RunFrames();
    };
    moveTo(0);
    moveTo(2);
    trail.SetEmissionEnabled(false);
    moveTo(4);
    trail.SetEmissionEnabled(true);
    moveTo(-8);
    moveTo(-7);
    // Two particles for each unit: the move to 2 gives 4 and the last one, from -8 to -7, gives 2.
    // The move with emission off gives none, and neither does the jump to -8 right after it is on
    // again, which would add 24.
    EXPECT_EQ(trail.ParticleCount(), 6);
}

using Damage::Box;
using Damage::Piece;

std::vector<Piece> Frame(std::initializer_list<std::pair<Box, std::uint64_t>> pieces) {
    std::vector<Piece> frame;
    // The order of the pieces is the order in which they are drawn, which Damage::Find compares as
    // well.
    for (const auto& [box, fingerprint] : pieces) frame.push_back({box, fingerprint});
    return frame;
}

const Box Whole{{0, 0}, {400, 300}};
// Left and Middle overlap between 30 and 50, so that damage to both joins into one box, while
// Right is clear of them.
const Box Left{{10, 10}, {50, 50}}, Right{{300, 10}, {340, 50}}, Middle{{30, 30}, {70, 70}};

TEST(DrawListTest, WhatIsOpaqueHidesAnUprightRectangleWhollyInsideIt) {
    struct Case {
        const char* what;
        std::vector<Vec2> corners;
        bool hides;
    };
    // Its width added to its left is not quite its right, as a float.
    const Rect odd = Rect::Between({0.3F, -3.806F}, {1.9F, 3.88F});
    // A rectangle keeps its left edge and width. Unless adding them misses 1.9, the second case
    // below would prove nothing about edges that no sum gives back.
    ASSERT_NE(odd.Max().x, 1.9F);
    const std::vector<Case> cases = {
        {"an upright rectangle", {{0, 0}, {0, 4}, {2, 4}, {2, 0}}, true},
        {"one whose edges no sum gives back", {{0.3F, -3.806F}, {0.3F, 3.88F}, {1.9F, 3.88F}, {1.9F, -3.806F}}, true},
        {"a corner twice, which makes a triangle", {{0, 0}, {0, 4}, {2, 4}, {2, 4}}, true},
        {"turned", {{1, 0}, {0, 1}, {1, 2}, {2, 1}}, true},
        {"a dart, which isn't convex", {{0, 0}, {1, 0.5F}, {2, 0}, {1, 2}}, false},
        {"turned, and too small to be worth it", {{0.1F, 0}, {0, 0.1F}, {0.1F, 0.2F}, {0.2F, 0.1F}}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        DrawList list;
        // The view of 20 units is 2000 pixels wide, 100 to the unit. The last case, 0.2 units
        // across, is thus only 20 pixels.
        list.Begin({-10, -10, 20, 20}, {2000, 2000});
        Quad quad = MakeQuad({0, 0, 1, 1});
        // The quad's own positions are overwritten, so any four corners can be tried, also ones
        // that MakeQuad would not make.
        for (std::size_t corner = 0; corner < quad.size(); ++corner) quad[corner].position = test.corners[corner];
        list.AddQuad(quad, nullptr);
        ASSERT_EQ(list.Batches().size(), 1U);
        const Rect hides = list.Batches().front().hides;
        ASSERT_EQ(hides.width > 0 && hides.height > 0, test.hides);
        if (!test.hides) continue;
        // Each corner of it is inside the quad, on the left of each of its edges or on one, as the quad goes round.
        float turn = 0;
        // Finds out which way the corners go round from the first bend that isn't straight. A
        // repeated corner makes an edge of no length, whose product is 0 and tells nothing, so the
        // search goes on past it.
        for (std::size_t corner = 0; corner < 4 && turn == 0; ++corner) {
            const Vec2 a = test.corners[corner], b = test.corners[(corner + 1) % 4], c = test.corners[(corner + 2) % 4];
            turn = (b - a).x * (c - b).y - (b - a).y * (c - b).x;
        }
        for (const Vec2 at : {hides.Min(), hides.Max(), Vec2(hides.x, hides.Max().y), Vec2(hides.Max().x, hides.y)}) {
            for (std::size_t corner = 0; corner < 4; ++corner) {
                const Vec2 a = test.corners[corner], b = test.corners[(corner + 1) % 4];
                // The cross product tells on which side of an edge the point lies. Times the turn,
                // it is positive inside for either direction, and 0 on the edge, or for an edge of
                // no length, is allowed.
                EXPECT_GE(((b - a).x * (at - a).y - (b - a).y * (at - a).x) * turn, 0) << at.x << "," << at.y;
            }
        }
        // And it is nearly as large as can be: half of a turned square or of a triangle, all of a rectangle.
        float area = 0;
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Vec2 a = test.corners[corner], b = test.corners[(corner + 1) % 4];
            // Adds up the signed area of the quad corner by corner, negative when it goes round
            // clockwise, hence the absolute value below.
            area += (a.x * b.y - b.x * a.y) / 2;
        }
        // The largest upright rectangle in a diamond or a right triangle has half its area, so
        // 0.45 leaves a little room. The diamond here has area 2 and must hide more than 0.9.
        EXPECT_GT(hides.width * hides.height, 0.45F * std::abs(area));
    }
}

TEST(DrawListTest, ABatchOfEvenlyShadedUprightRectanglesIsToldFromOneWithOtherTriangles) {
    struct Case {
        const char* what;
        std::vector<std::vector<Vertex>> polygons;
        bool rectangles;
    };
    const auto quad = [](Rect rect, std::array<std::uint8_t, 4> alphas = {255, 255, 255, 255}) {
        std::vector<Vertex> corners;
        for (std::size_t corner = 0; const Vertex& vertex : MakeQuad(rect)) {
            corners.push_back(vertex);
            // The alphas are given in the order of the corners, of which two in a row share a
            // side. {0, 0, 200, 200} thus fades straight across, while one differing corner does
            // not.
            corners.back().color.a = alphas[corner++];
        }
        return corners;
    };
    std::vector<Vertex> turned = quad({1, 1, 2, 2});
    // Shifting each corner by a quarter of its height makes the sides lean while top and bottom
    // stay level.
    for (Vertex& corner : turned) corner.position = Vec2(corner.position.x + corner.position.y / 4, corner.position.y);
    const std::vector<Vertex> triangle(turned.begin(), turned.begin() + 3);
    const std::vector<Case> cases = {
        {"upright rectangles", {quad({0, 0, 2, 1}), quad({3, 3, 1, 1})}, true},
        {"one that fades evenly from one side to the other", {quad({0, 0, 2, 1}, {0, 0, 200, 200})}, true},
        {"one with a corner fainter than the others", {quad({0, 0, 2, 1}, {255, 255, 255, 100})}, false},
        {"one that is turned", {quad({0, 0, 2, 1}), turned}, false},
        {"a triangle after a rectangle", {quad({0, 0, 2, 1}), triangle}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        DrawList list;
        list.Begin({-10, -10, 20, 20}, {200, 200});
        for (const std::vector<Vertex>& polygon : test.polygons) {
            Mesh mesh;
            mesh.vertices = polygon;
            mesh.triangles = {0, 1, 2};
            // Two triangles that share the diagonal from corner 0 to corner 2 make up the
            // rectangle; three corners make just the first.
            if (polygon.size() == 4) mesh.triangles.insert(mesh.triangles.end(), {0, 2, 3});
            list.AddMesh(mesh, Mat4(1), nullptr, nullptr);
        }
        // All polygons share one batch, and the flag speaks for the whole of it, so a single odd
        // polygon among rectangles clears it.
        ASSERT_EQ(list.Batches().size(), 1U);
        EXPECT_EQ(list.Batches().front().rectangles, test.rectangles);
    }
}

TEST(DeviceTest, DrawsWithAShaderThatReadsThreeValuesAreCutIntoRunsOfWholeRectangles) {
    // The software rasterizer takes as many vertices at a time as fit in 4 KB, of four floats for the position and
    // for each value read; with three that is 64, an odd number of triangles.
    EXPECT_EQ(Device::LongestSoftwareDraw("void main() { fragColor = texture(_MainTex, vUv) * vColor; }"), 0U);
    // Position and three values are 64 bytes, which gives 64 vertices or 21 triangles. The last
    // one would be half a rectangle, so the run ends at 20 triangles, 60 vertices.
    EXPECT_EQ(Device::LongestSoftwareDraw("void main() { fragColor = vColor * texture(_MainTex, vUv).a * vUv2.x; }"),
              60U);
    // A name that only begins like one of them reads nothing.
    EXPECT_EQ(Device::LongestSoftwareDraw("float vUvScale; void main() { fragColor = vColor * vUv1.x * vUvScale; }"),
              0U);
    // With four values a vertex takes 80 bytes, 51 fit and make 17 triangles, and the whole
    // rectangles among them take 48.
    EXPECT_EQ(Device::LongestSoftwareDraw("void main() { fragColor = vColor * vUv.x * vUv1.x * vUv3.x; }"), 48U);
}

TEST(DamageTest, EachPieceWithoutACounterpartDamagesItsPixelsAndNothingElse) {
    struct Case {
        const char* what;
        std::vector<Piece> before, after;
        std::vector<Box> damage;
    };
    const auto both = Frame({{Whole, 1}, {Left, 2}, {Right, 3}});
    // A piece matches one with the same box and fingerprint, in the same order. When two swap
    // places, one can still be matched and the other counts as taken away and put back, so its box
    // alone is drawn again. A moved piece damages its old and its new box, joined here because
    // they overlap.
    const std::vector<Case> cases = {
        {"the same", both, both, {}},
        {"one recoloured", both, Frame({{Whole, 1}, {Left, 2}, {Right, 4}}), {Right}},
        {"one added", both, Frame({{Whole, 1}, {Left, 2}, {Middle, 5}, {Right, 3}}), {Middle}},
        {"one removed", both, Frame({{Whole, 1}, {Right, 3}}), {Left}},
        {"one moved", both, Frame({{Whole, 1}, {Middle, 6}, {Right, 3}}), {Left.Union(Middle)}},
        {"two swapped",
         Frame({{Whole, 1}, {Left, 2}, {Middle, 3}}),
         Frame({{Whole, 1}, {Middle, 3}, {Left, 2}}),
         {Left}},
        {"the backdrop changed", both, Frame({{Whole, 9}, {Left, 2}, {Right, 3}}), {Whole}},
    };
    for (const Case& test : cases) EXPECT_EQ(Damage::Find(test.before, test.after, Whole), test.damage) << test.what;
}

TEST(DamageTest, TooManyChangesDamageTheWholeScreenAndBoxesNeverOverlap) {
    std::vector<Piece> before, after;
    for (int index = 0; index < 2000; ++index) {
        const Box box{{index % 390, index % 290}, {index % 390 + 10, index % 290 + 10}};
        before.push_back({box, static_cast<std::uint64_t>(index)});
        // Each piece keeps its box but gets another fingerprint, so none of the 2000 finds a
        // counterpart.
        after.push_back({box, static_cast<std::uint64_t>(index + 5000)});
    }
    EXPECT_EQ(Damage::Find(before, after, Whole), std::vector{Whole});

    std::vector<Box> scattered;
    for (int index = 0; index < 40; ++index) {
        // The steps of 97 and 61 spread the boxes over the screen without chance, and the limits
        // keep all 12 pixels of each inside it.
        const Vec2i at((index * 97) % 380, (index * 61) % 280);
        scattered.push_back({at, at + 12});
    }
    const std::vector<Box> merged = Damage::Merge(scattered, Whole);
    EXPECT_LE(merged.size(), Damage::MostBoxes);
    for (std::size_t a = 0; a < merged.size(); ++a) {
        // Pixels in two boxes would be drawn twice, so every pair is checked.
        for (std::size_t b = a + 1; b < merged.size(); ++b) EXPECT_FALSE(merged[a].Overlaps(merged[b]));
    }
    for (const Box& box : scattered) {
        // Each box must lie wholly in one part; being covered by several together is not enough
        // for this check.
        EXPECT_TRUE(std::ranges::any_of(merged, [&](const Box& part) { return part.Intersection(box) == box; }));
    }

    // A list that scrolls changes most of the screen, but not what lies beside it: its rows, few or many, are drawn
    // again in the rectangle around them, to the nearest cell.
    const Box column{{60, 0}, {340, 300}};
    for (const int rows : {6, 40, 100}) {
        std::vector<Box> moved;
        for (int row = 0; row < rows; ++row) {
            // Rows are 50, 7 or 3 pixels high. Whole-number division places them, which with 40
            // rows leaves gaps of a pixel, and the sides shift by up to two, as the rows of a real
            // list would.
            const int top = row * 300 / rows;
            moved.push_back({{60 + row % 3, top}, {340 - row % 2, top + 300 / rows}});
        }
        const std::vector<Box> merged = Damage::Merge(moved, Whole);
        ASSERT_EQ(merged.size(), 1U) << rows << " rows";
        // One box must hold the whole column and still stop short of both sides of the screen, so
        // what lies beside the list is not drawn again.
        EXPECT_EQ(merged.front().Intersection(column), column) << rows << " rows";
        EXPECT_GT(merged.front().min.x, 0) << rows << " rows";
        EXPECT_LT(merged.front().max.x, Whole.max.x) << rows << " rows";
    }
}

TEST(DamageTest, APieceThatMovedOnlyALittleIsLeftAsItWasUnlessAChangeThatIsDrawnReachesIt) {
    // The screen, then A on the left and B on the right, each a quad of the same look from frame to frame.
    const auto frame = [](Box a, std::uint64_t aShape, Vec2 aAt, Box b, std::uint64_t bShape, Vec2 bAt) {
        // The second list tells where each piece's corners begin: none for the screen, the first
        // four for A from 0 and the next four for B from 4. The corners are added below in that
        // order.
        Damage::Drawn drawn{Frame({{Whole, 1}, {a, aShape}, {b, bShape}}), {{1, 2, 3}, {0, 4, 8}, {}}};
        for (const Vec2 at : {aAt, bAt}) {
            for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 40), Vec2(40, 40), Vec2(40, 0)})
                drawn.outline.corners.push_back(at + corner);
        }
        return drawn;
    };
    const Damage::Drawn before = frame(Left, 2, {10, 10}, Right, 3, {300, 10});
    struct Case {
        const char* what;
        Damage::Drawn after;
        std::vector<Box> damage;
        std::vector<std::uint64_t> held;  ///< The shapes that the picture holds once drawn.
    };
    // A's fingerprint changes from 2 to 12 in each case. If its small move is left undrawn, the
    // picture still holds shape 2; where B lands on it, the pixels there are drawn anyway, and A
    // must then be drawn at its new place. Two pixels are above the limit of a half and are drawn
    // on their own account.
    const std::vector<Case> cases = {
        {"A moved a fifth of a pixel", frame(Left, 12, {10.2F, 10}, Right, 3, {300, 10}), {}, {1, 2, 3}},
        {"and B far away moved more",
         frame(Left, 12, {10.2F, 10}, Right.Union({{300, 10}, {345, 50}}), 13, {305, 10}),
         {Right.Union({{300, 10}, {345, 50}})},
         {1, 2, 13}},
        {"and B moved onto A",
         frame(Left, 12, {10.2F, 10}, Middle, 13, {30, 30}),
         {Right, Left.Union(Middle)},
         {1, 12, 13}},
        {"A moved two pixels", frame(Left, 12, {12, 10}, Right, 3, {300, 10}), {Left}, {1, 12, 3}},
    };
    for (const Case& test : cases) {
        Damage::Drawn after = test.after;
        // The frame passed in is changed: pieces left undrawn are put back to how they were drawn.
        // The next frame is then compared with what the screen really shows, so that small moves
        // add up until they are seen.
        EXPECT_THAT(Damage::FindLeavingSlightMoves(before, after, Whole, {}, 0.5F),
                    testing::UnorderedElementsAreArray(test.damage))
            << test.what;
        std::vector<std::uint64_t> held;
        for (const Piece& piece : after.pieces) held.push_back(piece.fingerprint);
        EXPECT_EQ(held, test.held) << test.what;
        // What is held where A lies is where it was drawn.
        EXPECT_EQ(after.outline.corners[0].x, test.held[1] == 2 ? 10 : test.after.outline.corners[0].x) << test.what;
    }
    // Another look, as a colour, is a change whatever the corners.
    Damage::Drawn recoloured = frame(Left, 12, {10.2F, 10}, Right, 3, {300, 10});
    // The corners are still within the limit, so the look alone causes the damage.
    recoloured.outline.looks[1] = 7;
    EXPECT_EQ(Damage::FindLeavingSlightMoves(before, recoloured, Whole, {}, 0.5F), std::vector{Left});
    // A change in a texture reaches it too.
    Damage::Drawn moved = frame(Left, 12, {10.2F, 10}, Right, 3, {300, 10});
    // Middle is given as damaged from elsewhere. It overlaps Left, so A can't be left as it was
    // and both are drawn again in one box.
    EXPECT_EQ(Damage::FindLeavingSlightMoves(before, moved, Whole, {Middle}, 0.5F), std::vector{Left.Union(Middle)});
}

/// Each kind of change, drawn only where it changed, must give the picture that drawing it all gives.
TEST_F(GraphicsTest, DrawingOnlyWhatChangedGivesTheWholePicture) {
    const auto target = std::make_shared<RenderTexture>(Vec2i(8, 8));
    Graphics::Clear(*target, Color(1, 1, 0, 1));
    Content::Define("drawn", std::make_shared<Sprite>(target, 8.0F));
    const auto atlas = Content::Load<Texture>("corners");
    // The lid's texture is declared opaque, so what lies wholly beneath it can be skipped.
    Content::Define("tile",
                    std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({2, 2}, Color32{200, 170, 0, 255}),
                                                                       TextureOptions{.opaque = true}),
                                             1.0F));
    // The sketch reads these two when it draws, so a case can change what is shown by setting
    // them, without touching an object.
    bool showInside = true;
    Vec2 masked{-5, -3};
    // A big picture that is painted in, shown twice: upright as a material's texture, as a painting is, and turned and
    // mirrored, so that each is drawn again only where the strokes show.
    const auto painting = std::make_shared<RenderTexture>(Vec2i(200, 200));
    Graphics::Clear(*painting, Color(1, 1, 1, 1));
    const auto canvas = std::make_shared<Material>(nullptr, Blend::Replace);
    canvas->SetTexture(Material::MainTexture, painting);
    // The painting of 200 pixels is addressed as 100 units, so a dab of 4 x 3 covers 8 x 6 of its
    // pixels. It is drawn straight into the texture, and no object in the scene changes.
    const auto stroke = [&](Vec2 at) {
        Mesh dab;
        dab.AddQuad(MakeQuad({at.x, at.y, 4, 3}, {}, {200, 0, 150, 255}));
        CommandList stamps;
        stamps.DrawMesh(dab, Mat4(1), nullptr);
        stamps.DrawInto(*painting, {0, 0, 100, 100});
    };
    // Two patches of some 30 by 30 pixels around the places where it shows.
    constexpr std::int64_t ForAStroke = 2 * 30 * 30;

    struct Case {
        const char* what;
        std::function<void()> change;
        bool local = true;              ///< Less than the whole screen is drawn again.
        std::int64_t most = 320 * 180;  ///< Pixels drawn again, at most, when local.
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}},
        {"added", [] { SceneObject::Create("New").Add<SpriteRenderer>().SetSprite(Content::Load<Sprite>("square")); }},
        {"removed", [] { At("B").SetActive(false); }},
        {"moved",
         [] {
             At("A").SetPosition({-1, 1, 0});
         }},
        {"recoloured", [] { At("C").Get<SpriteRenderer>().SetColor(Color(0, 0, 1, 0.5F)); }},
        {"retextured",
         [&] {
             atlas->SetBlock({1, 0}, Pixels({1, 1}, Blue));
         }},
        {"sorted anew", [] { At("A").Get<SpriteRenderer>().SetSortingOrder(5); }},
        {"drawn into", [&] { Graphics::Clear(*target, Color(0, 1, 1, 1)); }},
        // Only what is drawn in the mask changes, not all that lies in view.
        {"a mask turned inside out", [&] { showInside = false; }, true, 320 * 180 / 10},
        {"a clipped shape moved", [&] { masked.x += 0.3F; }},
        {"moved beneath something opaque",
         [] {
             At("Hidden").SetPosition({-6.5F, 3, 0});
         }},
        {"moved out from beneath something opaque",
         [] {
             At("Hidden").SetPosition({-4.4F, 3, 0});
         }},
        {"the camera moved",
         [] {
             At("Camera").SetPosition({0.5F, 0, -10});
         },
         false},
        {"a stroke painted",
         [&] {
             stroke({20, 70});
         },
         true, ForAStroke},
        {"strokes painted since the picture was three frames old",
         [&] {
             // Frames run between the strokes but the screen isn't read, so it is still the one
             // from before all of them. The drawing has to gather what changed over several frames
             // and not just since the last one.
             stroke({20, 70});
             RunFrames();
             stroke({75, 15});
             RunFrames();
             stroke({45, 50});
         },
         true,
         // Strokes near each other are drawn again in one box.
         4 * ForAStroke},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The cases change the mask, its place and the atlas, which outlive the scene. They are
        // set back first so that each case starts from the same picture.
        showInside = true;
        masked = {-5, -3};
        atlas->SetBlock({1, 0}, Pixels({1, 1}, Green));
        Show(
            R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#3366CC"}}]},
                {"name": "A", "position": [-2, 0], "scale": [3, 3, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FF000080"}}]},
                {"name": "B", "scale": [3, 3, 1], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 1}}]},
                {"name": "C", "position": [2, 1], "scale": [3, 3, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#00FF0080"}}]},
                {"name": "Drawn", "position": [5, 2], "components": [{"SpriteRenderer": {"sprite": "drawn"}}]},
                {"name": "Hidden", "position": [-6, 3], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 2}}]},
                {"name": "Lid", "position": [-6, 3], "scale": [3, 2.5, 1], "components": [{"SpriteRenderer": {"sprite": "tile", "sortingOrder": 3}}]})");
        AddSketch([&](DrawList& list) {
            // The clip is a window of 2 x 2 units around the shape. The mask is a bar 1 high
            // across it, and the shape shows within the bar or, turned inside out, above and below
            // it.
            list.PushClip({{masked + Vec2(-1, -1), masked + Vec2(-1, 1), masked + Vec2(1, 1), masked + Vec2(1, -1)}});
            list.BeginMask();
            list.AddQuad(MakeQuad({masked.x - 2, masked.y - 0.5F, 4, 1}), nullptr);
            list.EndMask(showInside);
            list.AddQuad(MakeQuad({masked.x - 2, masked.y - 2, 4, 4}, {}, {255, 128, 0, 200}), nullptr);
            list.PopMask();
            list.PopClip();
            list.AddQuad(MakeQuad({-8.5F, -4.5F, 6, 6}), nullptr, canvas);
            // The width of -1 in the texture coordinates mirrors the painting. The quad is turned
            // about its own middle first and then moved to its place.
            Quad turned = MakeQuad({-1.5F, -1.5F, 3, 3}, {1, 0, -1, 1});
            for (Vertex& corner : turned) corner.position = Vec2(4, -2.5F) + Turned(corner.position, 30);
            list.AddQuad(turned, painting);
        });
        Graphics::CheckDamage(true);
        RunFrames();
        // The first reading draws the scene in full, so that the second one has a picture to start
        // from and its count covers the change alone.
        Graphics::ReadScreen();
        test.change();
        RunFrames();
        const std::int64_t before = Graphics::GetStats().pixelsRasterized;
        Graphics::ReadScreen();
        const std::int64_t drawn = Graphics::GetStats().pixelsRasterized - before;
        if (std::string_view(test.what) == "nothing") {
            EXPECT_EQ(drawn, 0);
        } else if (test.local) {
            EXPECT_GT(drawn, 0);
            EXPECT_LT(drawn, test.most);
        } else {
            // When the camera moves, every pixel may differ, and the screen is drawn exactly once.
            EXPECT_EQ(drawn, 320 * 180);
        }
    }
}

TEST_F(GraphicsTest, AChangeOverMostOfTheScreenIsDrawnOverAPictureOfWhatLiesBeneathIt) {
    // The veil has a texture of its own. With the one of B just beneath it, the two could share a
    // batch, and B could not be told apart as lying beneath the change.
    Content::Define("veil", std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({2, 2}, White)), 1.0F));
    Show(
        R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#3366CC"}}]},
            {"name": "A", "position": [-2, 0], "scale": [3, 3, 1], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 1}}]},
            {"name": "B", "position": [2, 1], "scale": [3, 3, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#00FF0080", "sortingOrder": 2}}]},
            {"name": "Veil", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "veil", "color": "#FFFFFF20", "sortingOrder": 3}}]},
            {"name": "Flake", "scale": [20, 12, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FF800040", "sortingOrder": 4}}]})");
    // Each frame is also drawn in full, and compared.
    Graphics::CheckDamage(true);
    auto& veil = At("Veil").Get<SpriteRenderer>();
    const auto fade = [&](int frames) {
        const Graphics::Stats before = Graphics::GetStats();
        for (int frame = 0; frame < frames; ++frame) {
            // A small step in alpha changes every pixel of the screen, as the veil covers all of
            // it.
            veil.SetColor(veil.GetColor().WithAlpha(veil.GetColor().a + 0.05F));
            RunFrames();
            Graphics::ReadScreen();
        }
        return Graphics::GetStats().framesOverUnderLayer - before.framesOverUnderLayer;
    };
    // The picture is made once the same lies beneath for a third frame.
    EXPECT_EQ(fade(5), 3);
    // The three are the backdrop, A and B; the veil changes and the flake lies above it.
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 3);
    // What changes beneath is seen at once, over a picture of the backdrop alone; the picture holds all beneath again
    // once that stays the same.
    At("A").SetPosition({3, -2, 0});
    EXPECT_EQ(fade(1), 1);
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 1);
    // A has moved to the first point and away from the second, so the two can't look alike. If
    // they did, the old picture would have been used.
    EXPECT_THAT(ShownAt({2.5F, -2.5F}), testing::Not(IsNear(ShownAt({-2.5F, -0.5F}))));
    EXPECT_EQ(fade(3), 3);
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 3);

    // Once the veil stays as it is beneath something that moves over all of the screen, the veil is drawn into the
    // picture, once, and then only what moves is drawn over it.
    auto& flake = At("Flake");
    const std::int64_t screen = std::int64_t{Screen::Size().x} * Screen::Size().y;
    const auto drift = [&](int frames) {
        const Graphics::Stats before = Graphics::GetStats();
        for (int frame = 0; frame < frames; ++frame) {
            // The flake is far larger than the view, so even these small steps change all of the
            // screen, without baring an edge.
            flake.SetPosition(flake.Position() + Vec3(0.03F, 0.02F, 0));
            RunFrames();
            Graphics::ReadScreen();
        }
        const Graphics::Stats after = Graphics::GetStats();
        // Every frame of the drift must be drawn over the picture, also the one in which the veil
        // is added to it.
        EXPECT_EQ(after.framesOverUnderLayer - before.framesOverUnderLayer, frames);
        return after.pixelsRasterized - before.pixelsRasterized;
    };
    // Six frames of one screen each, and one screen more for drawing the veil into the picture.
    EXPECT_EQ(drift(6), 7 * screen);
    // With the picture complete, each frame costs one screen. The full drawings that CheckDamage
    // adds for comparison are not counted, or the number would be higher.
    EXPECT_EQ(drift(6), 6 * screen);
    // What changes beneath is still seen at once.
    At("A").SetPosition({-2, 0, 0});
    EXPECT_EQ(fade(1), 1);
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 1);
    // The first point lay under A before it moved back, and the second was clear of it all along,
    // so both must now show the bare backdrop through veil and flake.
    EXPECT_THAT(ShownAt({3, -4}), IsNear(ShownAt({-7, -4})));
}

TEST_F(GraphicsTest, WhatChangesALittleBeneathACurtainIsDrawnAgainInThePictureWhereItChanges) {
    Content::Define("veil", std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({2, 2}, White)), 1.0F));
    Show(
        R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#3366CC"}}]},
            {"name": "Button", "position": [-5, 2], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 1}}]},
            {"name": "Veil", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "veil", "color": "#FFFFFF40", "sortingOrder": 3}}]},
            {"name": "Flake", "scale": [20, 12, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FF800040", "sortingOrder": 4}}]})");
    // Each frame is also drawn in full, and compared.
    Graphics::CheckDamage(true);
    auto& button = At("Button");
    auto& flake = At("Flake");
    const std::int64_t screen = std::int64_t{Screen::Size().x} * Screen::Size().y;
    // The button beats beneath the curtain while something moves over all of the screen.
    const auto beat = [&](int frames, float most = 1.2F, float least = 1) {
        const Graphics::Stats before = Graphics::GetStats();
        for (int frame = 0; frame < frames; ++frame) {
            // The width goes back and forth between the two values, so the button differs from the
            // frame before in every frame, also across two calls of this function.
            button.SetLocalScale(Vec3(frame % 2 == 0 ? most : least, 1, 1));
            flake.SetPosition(flake.Position() + Vec3(0.03F, 0.02F, 0));
            RunFrames();
            Graphics::ReadScreen();
        }
        const Graphics::Stats after = Graphics::GetStats();
        return std::pair(after.framesOverUnderLayer - before.framesOverUnderLayer,
                         after.pixelsRasterized - before.pixelsRasterized);
    };
    // These frames let the picture be made, so that the next six can be counted without that work.
    beat(6);
    // The picture holds the curtain too, and only where the button changed is it drawn again.
    const auto [over, drawn] = beat(6);
    EXPECT_EQ(over, 6);
    // Backdrop, button and curtain are in the picture although the button changes all the time.
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 3);
    EXPECT_GT(drawn, 6 * screen);
    // Each frame draws the screen once for the flake, and in the picture just the button's few
    // pixels. Six frames of that stay under a quarter of a screen; drawing the picture anew each
    // time would add six screens.
    EXPECT_LT(drawn, 6 * screen + screen / 4);
    EXPECT_THAT(ShownAt({-5, 2}), testing::Not(IsNear(ShownAt({-7, 2}))));
    // What changes over much of the screen beneath is drawn again in each frame, over a picture of the backdrop.
    EXPECT_EQ(beat(4, 40, 30).first, 4);
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 1);
}

TEST_F(GraphicsTest, AChangeOverPartOfTheScreenIsDrawnOverAPictureOfWhatLiesBeneathItThere) {
    Show(
        R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#3366CC"}}]},
            {"name": "A", "position": [-2, 0], "scale": [3, 3, 1], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 1}}]},
            {"name": "B", "position": [-4, 1], "scale": [3, 3, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#00FF0080", "sortingOrder": 2}}]},
            {"name": "Page", "position": [-3, 0], "scale": [4.5, 2.75, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FF800080", "sortingOrder": 4}}]})");
    // Each frame is also drawn in full, and compared.
    Graphics::CheckDamage(true);
    auto& page = At("Page");
    const std::int64_t screen = std::int64_t{Screen::Size().x} * Screen::Size().y;
    // A page turns, over more than a quarter of the screen, and then it moves further.
    const auto turn = [&](int frames, Vec3 step) {
        const Graphics::Stats before = Graphics::GetStats();
        for (int frame = 0; frame < frames; ++frame) {
            // The page is 9 by 5.5 units, 162 by 99 pixels, which is 28 percent of the screen.
            page.SetPosition(page.Position() + step);
            RunFrames();
            Graphics::ReadScreen();
        }
        const Graphics::Stats after = Graphics::GetStats();
        return std::pair(after.framesOverUnderLayer - before.framesOverUnderLayer,
                         after.pixelsRasterized - before.pixelsRasterized);
    };
    // The third frame of the change is the first one drawn over a picture.
    EXPECT_EQ(turn(3, {0.02F, 0, 0}).first, 1);
    const auto [over, drawn] = turn(6, {0.02F, 0, 0});
    EXPECT_EQ(over, 6);
    // Less than half a screen for each frame: the area of the page and little more.
    EXPECT_LT(drawn, 6 * screen / 2);
    // As the change spreads, so does the picture, by what it didn't hold yet.
    const auto [spreading, widened] = turn(6, {0.3F, 0.1F, 0});
    EXPECT_EQ(spreading, 6);
    // Six steps move the page 1.8 units across and 0.6 up. Making the whole picture anew for each
    // step would pass this limit, while adding the strips that come into reach stays below it.
    EXPECT_LT(widened, 6 * screen / 2);
}

TEST_F(GraphicsTest, WhatAMaskShowsBeneathAChangeIsHeldInThePictureToo) {
    Content::Define("veil", std::make_shared<Sprite>(std::make_shared<Texture>(Pixels({2, 2}, White)), 1.0F));
    Show(
        R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#3366CC"}}]},
            {"name": "Veil", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "veil", "color": "#FFFFFF20", "sortingOrder": 3}}]})");
    AddSketch([](DrawList& list) {
        // The mask lets the orange quad, 8 units wide, show in 4 by 4 units. The green one is
        // drawn after the mask is popped, so the picture also has to end the mask correctly.
        list.BeginMask();
        list.AddQuad(MakeQuad({-3, -2, 4, 4}), nullptr);
        list.EndMask();
        list.AddQuad(MakeQuad({-5, -4, 8, 8}, {}, {255, 128, 0, 255}), nullptr);
        list.PopMask();
        list.AddQuad(MakeQuad({4, -1, 2, 2}, {}, Green), nullptr);
    }).SetSortingOrder(1);
    Graphics::CheckDamage(true);
    auto& veil = At("Veil").Get<SpriteRenderer>();
    const Graphics::Stats before = Graphics::GetStats();
    for (int frame = 0; frame < 5; ++frame) {
        veil.SetColor(veil.GetColor().WithAlpha(veil.GetColor().a + 0.05F));
        RunFrames();
        Graphics::ReadScreen();
    }
    // As without a mask, three of the five frames are drawn over the picture.
    EXPECT_EQ(Graphics::GetStats().framesOverUnderLayer - before.framesOverUnderLayer, 3);
    const Color32 masked = ShownAt({-1, 0}), outside = ShownAt({-4, -3}), after = ShownAt({5, 0});
    // The veil lightens all three points alike, so they are compared with each other. Orange has
    // 255 red against the backdrop's 51, and under a veil of some 0.37 about 127 of that
    // difference is left.
    EXPECT_GT(masked.r, outside.r + 100);
    EXPECT_GT(after.g, outside.g + 50);
}

TEST_F(GraphicsTest, AScreenAtRestIsDrawnOverAPictureOfAllThatLiesStillBeneathWhatMoves) {
    Show(
        R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#3366CC"}}]},
            {"name": "A", "position": [-5, 2], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 1}}]},
            {"name": "C", "position": [-5, -2], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FF8000", "sortingOrder": 2}}]},
            {"name": "B", "position": [4, 0], "components": [{"SpriteRenderer": {"sprite": "corners", "color": "#FFFFFF80", "sortingOrder": 3}}]})");
    // Each frame is also drawn in full, and compared.
    Graphics::CheckDamage(true);
    // Only B breathes, a little each frame.
    auto& breathing = At("B");
    const auto breathe = [&](int frames) {
        const Graphics::Stats before = Graphics::GetStats();
        for (int frame = 0; frame < frames; ++frame) {
            // The width changes by a twentieth and back, so that few pixels change in each frame.
            breathing.SetLocalScale(Vec3(frame % 2 == 0 ? 1.05F : 1.0F, 1, 1));
            RunFrames();
            Graphics::ReadScreen();
        }
        return Graphics::GetStats().framesOverUnderLayer - before.framesOverUnderLayer;
    };
    // Not while the scene settles for half a second, nor while the picture is made a band in each frame from the
    // bottom, until the bands hold what changes, in the middle of the screen; then every frame from the picture.
    EXPECT_EQ(breathe(20), 0);
    // 20 frames gave none and 16 of the next 30 do, so the picture is first used in frame 35: 30
    // frames of rest and a few more for the bands.
    EXPECT_EQ(breathe(30), 16);
    const Color32 back = ShownAt({0, -4});
    // Something beneath that moves is drawn at once; a picture is made of what has long lain still beneath it, and
    // kept: frames 5 to 40 are drawn over it.
    At("C").SetPosition({-2, -2, 0});
    EXPECT_EQ(breathe(40), 36);
    // C's old place must show the bare backdrop, which is compared with a point where nothing has
    // ever lain.
    EXPECT_THAT(ShownAt({-5, -2}), IsNear(back));
    EXPECT_THAT(ShownAt({-2, -2}), IsNear(Color32{255, 128, 0, 255}));
    // Not where too little of what lies beneath has lain still.
    At("A").SetPosition({-8, 2, 0});
    // A has only just moved, so what lies beneath B hasn't been still long enough, and the first
    // frame is drawn without the picture.
    EXPECT_EQ(breathe(1), 0);
    EXPECT_THAT(ShownAt({-5, 2}), IsNear(back));
    EXPECT_THAT(ShownAt({-8.5F, 1.5F}), testing::Not(IsNear(back)));
}

TEST_F(GraphicsTest, AnIdleAnimationOverAMaskedViewIsDrawnOverAPictureOfAllThatLiesStillBeneathIt) {
    // The main camera shows a mask and, above it, C; a second one, above all, shows B, which breathes.
    Show(R"({"name": "Top", "components": [{"Camera": {"depth": 1, "clear": "Nothing", "layers": ["Top"]}}]},
            {"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#3366CC"}}]},
            {"name": "A", "position": [5, -3], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 1}}]},
            {"name": "C", "position": [-5, -2], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FF8000", "sortingOrder": 3}}]},
            {"name": "B", "position": [4, 0], "components": [{"SpriteRenderer": {"sprite": "corners", "layer": "Top"}}]})");
    // The mask lies between A and C in the order, so a picture that holds C must have gone through
    // the whole mask.
    AddSketch([](DrawList& list) {
        list.BeginMask();
        list.AddQuad(MakeQuad({-3, 1, 4, 3}), nullptr);
        list.EndMask();
        list.AddQuad(MakeQuad({-5, -1, 8, 8}, {}, Green), nullptr);
        list.PopMask();
    }).SetSortingOrder(2);
    Graphics::CheckDamage(true);
    auto& breathing = At("B");
    auto& wobbling = At("C");
    bool wobbles = true;
    const auto breathe = [&](int frames) {
        const Graphics::Stats before = Graphics::GetStats();
        for (int frame = 0; frame < frames; ++frame) {
            breathing.SetLocalScale(Vec3(frame % 2 == 0 ? 1.05F : 1.0F, 1, 1));
            // C and B change together at first. As C is drawn earlier, it sets how much the
            // picture can hold.
            if (wobbles) wobbling.SetLocalScale(Vec3(1, frame % 2 == 0 ? 1.05F : 1.0F, 1));
            RunFrames();
            Graphics::ReadScreen();
        }
        return Graphics::GetStats().framesOverUnderLayer - before.framesOverUnderLayer;
    };
    // While C wobbles too, the picture holds what lies beneath it: the backdrop, A and the mask's three batches.
    breathe(70);
    EXPECT_EQ(breathe(10), 10);
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 5);
    // Once C has lain still for two seconds, a picture that holds it as well, and all of the main camera's view, is
    // made, and kept.
    wobbles = false;
    // Two seconds are 120 frames, and ten more leave time to make the new picture.
    breathe(130);
    EXPECT_EQ(breathe(10), 10);
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 6);
    // The first point is where mask and green quad overlap. The second is below both and shows the
    // backdrop's own colour.
    EXPECT_THAT(ShownAt({-1, 2}), IsNear(Green));
    EXPECT_THAT(ShownAt({-1, -3}), IsNear(Color32{51, 102, 204, 255}));
}

TEST_F(GraphicsTest, AStillScreenIsReadyForAChangeOverMostOfItFromItsFirstFrame) {
    // Each of the tests that use this backdrop needs it opaque: only then is it known that nothing
    // behind it shows.
    const auto wall =
        std::make_shared<Texture>(Pixels({2, 2}, Color32{51, 102, 204, 255}), TextureOptions{.opaque = true});
    Content::Define("wall", std::make_shared<Sprite>(wall, 1.0F));
    // A backdrop that hides all, a frame and a title that can be seen through, a page over most of the screen, and
    // what lies on the page.
    Show(
        R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "wall"}}]},
            {"name": "Frame", "scale": [7.5, 4, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FFFFFF30", "sortingOrder": 1}}]},
            {"name": "Title", "position": [0, 4.2], "scale": [3, 0.5, 1], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 2}}]},
            {"name": "Page", "scale": [7, 3.5, 1], "components": [{"SpriteRenderer": {"sprite": "square", "color": "#FFF0D0F0", "sortingOrder": 3}}]},
            {"name": "Text", "position": [-3, 0], "scale": [2.5, 2, 1], "components": [{"SpriteRenderer": {"sprite": "corners", "sortingOrder": 4}}]})");
    // Each frame is also drawn in full, and compared.
    Graphics::CheckDamage(true);
    using Drawn = std::pair<std::int64_t, std::int64_t>;
    const auto frames = [this](int count) {
        const Graphics::Stats before = Graphics::GetStats();
        for (int frame = 0; frame < count; ++frame) {
            RunFrames();
            Graphics::ReadScreen();
        }
        const Graphics::Stats after = Graphics::GetStats();
        // Gives how many frames were drawn over the picture and how many pixels were drawn in all,
        // to be compared as a pair.
        return Drawn(after.framesOverUnderLayer - before.framesOverUnderLayer,
                     after.pixelsRasterized - before.pixelsRasterized);
    };
    const std::int64_t screen = std::int64_t{Screen::Size().x} * Screen::Size().y;
    // The text settles, then half a second at rest, then the picture of the backdrop is made a band a step, and nothing
    // else is drawn.
    for (const float x : {-2.8F, -2.9F, -3.0F}) {
        // The text takes three steps and ends where it began, so the scene is the authored one
        // when the rest begins.
        At("Text").SetPosition({x, 0, 0});
        frames(1);
    }
    // Nothing changes and the picture isn't begun yet, so not a single pixel is drawn.
    EXPECT_EQ(frames(29), Drawn(0, 0));
    const auto [making, made] = frames(12);
    EXPECT_EQ(making, 0);
    // Making the picture draws one screen in total, with a little extra for the bands, and none of
    // these frames is itself drawn over it.
    EXPECT_GE(made, screen);
    EXPECT_LT(made, screen + screen / 4);
    EXPECT_EQ(frames(30), Drawn(0, 0));

    // The page changes over most of the screen, and its first frame is drawn over the picture, which holds the backdrop
    // alone: the frame and the title above it are drawn again with the page, not drawn into the picture as well.
    At("Page").Get<SpriteRenderer>().SetColor(Color(0.8F, 1, 0.8F, 0.9F));
    At("Text").SetPosition({3, -1, 0});
    // The picture was made during the rest, so even the first frame of the change can use it,
    // where a change from a running scene has to wait for the third.
    EXPECT_EQ(frames(1).first, 1);
    EXPECT_EQ(Graphics::GetStats().batchesBeneath, 1);
    EXPECT_THAT(ShownAt({3, -1}), testing::Not(IsNear(ShownAt({-3, 0}))));

    // Where the backdrop changes, the frame is drawn in full, and the picture is made again once all rests.
    wall->SetBlock({0, 0}, Pixels({2, 2}, Color32{200, 60, 60, 255}));
    // The picture holds the old colour of the wall, so it can't be used in this frame.
    EXPECT_EQ(frames(1).first, 0);
    EXPECT_THAT(ShownAt({-8, -4.5F}), IsNear(Color32{200, 60, 60, 255}));
    // 30 frames at rest and the twelve or fewer that the picture takes fit into 45.
    frames(45);
    At("Page").Get<SpriteRenderer>().SetColor(Color(1, 1, 0.8F, 0.9F));
    EXPECT_EQ(frames(1).first, 1);

    // Nothing hides much of a screen of things that are seen through: no picture is made.
    At("Back").SetActive(false);
    frames(45);
    At("Page").Get<SpriteRenderer>().SetColor(Color(0.8F, 0.8F, 1, 0.9F));
    // Without the wall no single thing hides what is behind it, and the page's change is drawn as
    // in any other frame.
    EXPECT_EQ(frames(1).first, 0);
}

TEST_F(GraphicsTest, AFrameInWhichAllMovedLessThanPartOfAPixelIsToldFromOneThatChanged) {
    // A picture with clear space around it, so that its pieces are cut down to what shows.
    Pixels picture({64, 64});
    for (int y = 20; y < 44; ++y) {
        // Just 24 of the 64 texels each way are opaque, which is 0.375 of the picture.
        for (int x = 20; x < 44; ++x) picture.At(x, y) = {200, 90, 40, 255};
    }
    const auto texture = std::make_shared<Texture>(WriteFile("dot.png", picture.EncodePng()), Vec2i(64),
                                                   TextureOptions{.mipmaps = true});
    Content::Define("dot", std::make_shared<Sprite>(texture, 16.0F));
    Show(R"({"name": "Back", "scale": [30, 30, 1], "components": [{"SpriteRenderer": {"sprite": "square"}}]},
            {"name": "Dot", "components": [{"SpriteRenderer": {"sprite": "dot", "sortingOrder": 1}}]})");
    // Drawn once, the picture is known to be clear around the middle.
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        Graphics::ReadScreen();
    }
    // The cases below mean what they say only if the picture is already known to be mostly clear,
    // so this is checked first.
    ASSERT_LT(texture->VisibleUv().width, 0.5F);
    auto& dot = At("Dot");
    // The camera's size is half the height of its view, so this is the height of one screen pixel
    // in world units, 10 / 180.
    const float pixel = 2 * Camera::Main()->Size() / static_cast<float>(Screen::Size().y);
    const auto outline = [](const std::function<void()>& change) {
        change();
        FrameRecorder recorder;
        // Recording gives the outline without drawing anything, so the two states are compared
        // without a picture on the screen between them.
        recorder.Record();
        return recorder.Outline();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool slight;
    };
    // A fifth of a pixel is below the limit of 0.5 and a whole one above. Growing from 0.3 to
    // 0.301 moves even the edge of the whole picture, 2 units out, by just 0.036 pixels. A new
    // colour or a missing piece is a change however small.
    const std::vector<Case> cases = {
        {"nothing", [] {}, true},
        {"moved a fifth of a pixel",
         [&] {
             dot.SetPosition({pixel / 5, 0, 0});
         },
         true},
        {"moved a pixel",
         [&] {
             dot.SetPosition({0, pixel, 0});
         },
         false},
        {"shown small, grew a little",
         [&] {
             dot.SetLocalScale({0.301F, 0.301F, 1});
         },
         true},
        {"grew by a tenth",
         [&] {
             dot.SetLocalScale({0.33F, 0.33F, 1});
         },
         false},
        {"recoloured", [&] { dot.Get<SpriteRenderer>().SetColor(Color(1, 1, 1, 0.9F)); }, false},
        {"hidden", [&] { dot.SetActive(false); }, false},
    };
    for (const Case& test : cases) {
        // Each change stays on the dot, the last one even hides it, so the first outline is taken
        // after everything is set back.
        const Damage::Outline before = outline([&] {
            dot.SetActive(true);
            dot.SetPosition({0, 0, 0});
            dot.SetLocalScale({0.3F, 0.3F, 1});
            dot.Get<SpriteRenderer>().SetColor(Color::White);
        });
        EXPECT_EQ(Damage::MovedLess(before, outline(test.change), 0.5F), test.slight) << test.what;
    }
}

TEST_F(GraphicsTest, APictureIsDrawnOnlyWhereItIsNotClearAndLooksTheSame) {
    Pixels picture({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 40, dy = y - 22;
            // The disc lies off the middle, so a cut that is mirrored or placed wrongly would lose
            // part of it. Its alpha varies from column to column to show any shift between texels.
            if (dx * dx + dy * dy < 12 * 12) {
                picture.At(x, y) = {200, static_cast<std::uint8_t>(4 * x), 40,
                                    static_cast<std::uint8_t>(255 - 40 * (x % 3))};
            }
        }
    }
    const std::string path = WriteFile("spot.png", picture.EncodePng());
    const auto shown = [&](const Asset<Texture>& texture, float scale, float degrees) {
        Content::Define("spot", std::make_shared<Sprite>(texture, 16.0F));
        Show(fmt::format(R"({{"name": "Spot", "rotation": {}, "scale": [{}, {}, 1],
                            "components": [{{"SpriteRenderer": {{"sprite": "spot"}}}}]}})",
                         degrees, scale, scale));
        RunFrames();
        // Reading the screen decodes the texture, and the frame after it is recorded with its
        // visible part known.
        Graphics::ReadScreen();
        RunFrames();
        return Graphics::ReadScreen();
    };
    for (const TextureOptions options : {TextureOptions{}, TextureOptions{.mipmaps = true}}) {
        for (const auto [scale, degrees] : std::to_array<std::pair<float, float>>({{1, 0}, {0.3F, 30}, {3, -70}})) {
            SCOPED_TRACE(fmt::format("{} times, {} degrees, mipmaps {}", scale, degrees, options.mipmaps));
            const auto file = std::make_shared<Texture>(path, Vec2i(64), options);
            const Pixels cut = shown(file, scale, degrees);
            // The disc's square is 24 texels wide, 14 percent of the picture, and the limit leaves
            // room for a margin around it.
            EXPECT_LT(file->VisibleUv().width * file->VisibleUv().height, 0.25F);
            const Pixels whole = shown(std::make_shared<Texture>(picture, options), scale, degrees);
            // Smaller and larger, turned and with mipmaps, smoothing reaches beyond the visible
            // texels. A cut too tight would leave a trace at the rim, which comparing every pixel
            // finds.
            for (int y = 0; y < cut.Size().y; ++y) {
                for (int x = 0; x < cut.Size().x; ++x)
                    ASSERT_THAT(cut.At(x, y), IsNear(whole.At(x, y))) << x << "," << y;
            }
        }
    }
}

TEST_F(GraphicsTest, APlainMiddleOfAPictureIsFilledAsItsColourAndLooksTheSame) {
    // A panel: a border, and a plain inside with rounded corners.
    constexpr Color32 Border{230, 120, 40, 255}, Inside{250, 240, 220, 255}, Plain{255, 255, 255, 255};
    Pixels panel({64, 64}, Border);
    for (int y = 10; y < 54; ++y) {
        for (int x = 10; x < 54; ++x) {
            // The distances count from the middles of the rounded corners and are 0 between them.
            // A texel is inside when it is within 8 of the nearest middle, so texels 18 to 45 are
            // plain in every row from 10 to 53.
            const int dx = std::max({0, 18 - x, x - 45}), dy = std::max({0, 18 - y, y - 45});
            if (dx * dx + dy * dy <= 64) panel.At(x, y) = Inside;
        }
    }
    const std::string path = WriteFile("panel.png", panel.EncodePng());
    struct Case {
        const char* what;
        Rect uv;
        Color32 color;
        float size;
        bool plain;  ///< Filled as a colour, when the picture comes from a file.
    };
    // From 0.3 to 0.7 the middle covers texels 19.2 to 44.8, all of one colour. Tinted it is still
    // opaque and can be filled; faded it lets the backdrop through and hides nothing.
    const std::vector<Case> cases = {
        {"the middle, enlarged", {0.3F, 0.3F, 0.4F, 0.4F}, Plain, 6, true},
        {"the middle, tinted", {0.3F, 0.3F, 0.4F, 0.4F}, {200, 255, 128, 255}, 6, true},
        {"the middle, faded", {0.3F, 0.3F, 0.4F, 0.4F}, {255, 255, 255, 200}, 6, false},
        {"reaching the rounded corners", {0.17F, 0.3F, 0.5F, 0.4F}, Plain, 6, false},
        {"the whole panel", {0, 0, 1, 1}, Plain, 6, false},
    };
    for (const TextureOptions options : {TextureOptions{}, TextureOptions{.mipmaps = true}}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{}, mipmaps {}", test.what, options.mipmaps));
            const auto shown = [&](const Asset<Texture>& texture) {
                auto [recorder, screen] = ShowQuadOverBackdrop(
                    texture, MakeQuad({-test.size / 2, -test.size / 2, test.size, test.size}, test.uv, test.color));
                // The backdrop is drawn with a texture, so an opaque batch without one can only be
                // the quad filled as a colour.
                const bool filled = AnyBatch(recorder, [](const DrawList::Batch& batch) {
                    return !batch.texture && batch.opaque && batch.hides.width > 0;
                });
                return std::pair(filled, std::move(screen));
            };
            const auto file = std::make_shared<Texture>(path, Vec2i(64), options);
            const auto [filled, fromFile] = shown(file);
            EXPECT_EQ(filled, test.plain);
            const auto [drawn, fromPixels] = shown(std::make_shared<Texture>(panel, options));
            // From pixels in memory the same quad must be sampled, so this screen shows what the
            // filled one has to match.
            EXPECT_FALSE(drawn);
            ExpectAlike(fromFile, fromPixels);
        }
    }
}

TEST_F(GraphicsTest, APictureThatFadesAcrossIsDrawnAsShadedStripsOfItsColourAndLooksTheSame) {
    // A shadow's fade: darkest at the left, fading in two slopes, then clear; every row alike.
    const auto fading = [](bool rowsAlike) {
        Pixels fade({64, 4});
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Alpha falls by 10 a texel from 180 to 90, then by 4 a texel from 80 to 0 at
                // texel 30, and stays there. Without alike rows, the upper two have half of it,
                // and one strip can't stand for all rows.
                const int alpha = x < 10 ? 180 - 10 * x : std::max(0, 80 - 4 * (x - 10));
                fade.At(x, y) = {60, 40, 80, static_cast<std::uint8_t>(rowsAlike || y < 2 ? alpha : alpha / 2)};
            }
        }
        return fade;
    };
    struct Case {
        const char* what;
        Quad quad;
        bool rowsAlike;
        bool shaded;  ///< Drawn as strips, when the picture comes from a file.
    };
    const Quad whole = MakeQuad({-5, -2, 10, 4});
    Quad leaning = whole;
    // Moving one corner and not the one opposite makes the sides unequal, so the fade no longer
    // runs straight across the quad.
    leaning[1].position.x += 3;
    // The mirrored case runs from 0.3 back to 0, the darkest 19 texels from right to left, and
    // must still find its strips.
    const std::vector<Case> cases = {
        {"enlarged", whole, true, true},
        {"turned and tinted", TurnedQuad(MakeQuad({-5, -2, 10, 4}, {0, 0, 1, 1}, {255, 128, 200, 160}), 30), true,
         true},
        {"its darkest part, mirrored, as a filled image shows it", MakeQuad({-5, -3, 10, 6}, {0.3F, 0, -0.3F, 1}), true,
         true},
        {"of rows that differ", whole, false, false},
        {"on a quad that isn't a parallelogram", leaning, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Asset<Texture> file =
            ExpectAlikeFromFile(fading(test.rowsAlike), {}, test.quad, std::nullopt, test.shaded);
        // What is known of the fade belongs to the picture. The leaning quad isn't drawn as
        // strips, yet its texture is known to fade.
        EXPECT_EQ(file->FadeAcross().has_value(), test.rowsAlike);
    }
}

TEST_F(GraphicsTest, APictureThatFadesFromItsMiddleOutIsDrawnAsShadedRingsOfItsColourAndLooksTheSame) {
    // A glow: brightest in the middle, fading in three slopes to nothing at the circle inside its edges.
    const auto glowing = [](bool round) {
        Pixels glow({64, 64});
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The middle of each texel is measured from the picture's middle, as a part of the
                // radius, which is 32 texels.
                const Vec2 from = (Vec2(x, y) + 0.5F - 32.0F) / 32.0F;
                const float r = round ? glm::length(from) : std::max(std::abs(from.x), std::abs(from.y));
                // The slopes meet: 255 - 250 * 0.3 is 180, and 180 - 371 * 0.35 is about 50, which
                // falls to nothing at 1. Beyond that, in the corners, the value is negative and is
                // held at 0.
                const float alpha = r < 0.3F    ? 255 - 250 * r
                                    : r < 0.65F ? 180 - 371 * (r - 0.3F)
                                                : 50 - 143 * (r - 0.65F);
                glow.At(x, y) = {250, 220, 120,
                                 static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0F, 255.0F)))};
            }
        }
        return glow;
    };
    struct Case {
        const char* what;
        Quad quad;
        bool round;
        bool shaded;  ///< Drawn as rings, when the picture comes from a file.
    };
    const Quad whole = MakeQuad({-5, -5, 10, 10});
    Quad leaning = whole;
    leaning[1].position.x += 3;
    // The small one is 4 units wide, 72 pixels, against 180 for the first. It is round as well,
    // but is expected to be sampled. With the larger of the two distances for a radius, the glow
    // is made of squares, and rings can't show it.
    const std::vector<Case> cases = {
        {"enlarged", whole, true, true},
        {"turned, squeezed and tinted", TurnedQuad(MakeQuad({-6, -4, 12, 8}, {0, 0, 1, 1}, {255, 128, 200, 160}), 30),
         true, true},
        {"its left half, mirrored and stretched", MakeQuad({-5, -5, 10, 10}, {0.5F, 0, -0.5F, 1}), true, true},
        {"small", MakeQuad({-2, -2, 4, 4}), true, false},
        {"that isn't round", whole, false, false},
        {"on a quad that isn't a parallelogram", leaning, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Asset<Texture> file = ExpectAlikeFromFile(glowing(test.round), {}, test.quad, std::nullopt, test.shaded);
        // Again this depends on the picture alone, not on the size or shape of the quad that shows
        // it.
        EXPECT_EQ(file->FadeAround().has_value(), test.round);
    }
}

TEST_F(GraphicsTest, ATurnedOrCutPageWithAPlainMiddleIsDrawnAsThatColourInsideTheRestOfItAndLooksTheSame) {
    // A page of paper: dotted along its top and bottom, with a darker edge, and plain between.
    constexpr Color32 Paper{255, 247, 230, 255}, Dots{224, 69, 123, 255}, Edge{200, 190, 170, 255};
    Pixels page({96, 112}, Paper);
    for (int y = 0; y < 112; ++y) {
        for (int x = 0; x < 96; ++x) {
            if (x < 3 || y < 3 || x >= 93 || y >= 109) page.At(x, y) = Edge;
            // Whole groups of four rows carry the dots, 12 to 15 and 96 to 99, in four of every
            // twelve columns. Between them, from row 16 to 95, the page is plain paper inside its
            // edge.
            if ((y / 4 == 3 || y / 4 == 24) && x % 12 < 4) page.At(x, y) = Dots;
        }
    }
    // The left side of this shape leans from -9 at the bottom to 1 at the top, so it cuts across
    // the page, while the other sides lie beyond it.
    const std::array<Vec2, 4> fold{Vec2(-9, -8), Vec2(1, 8), Vec2(9, 8), Vec2(9, -8)};
    struct Case {
        const char* what;
        Quad quad;
        std::optional<std::array<Vec2, 4>> clip;
        bool split;  ///< Its middle filled apart, when the picture comes from a file.
    };
    const Quad upright = MakeQuad({-4.5F, -4.5F, 9, 9});
    // Only an opaque page that is turned or cut, and large enough, is split. The tint keeps it
    // opaque and the middle can take the tinted colour; an alpha of 200 does not.
    const std::vector<Case> cases = {
        {"turned", TurnedQuad(upright, 25), std::nullopt, true},
        {"upright, cut by a turned fold", upright, fold, true},
        {"turned and tinted", TurnedQuad(MakeQuad({-4.5F, -4.5F, 9, 9}, {0, 0, 1, 1}, {255, 200, 128, 255}), -40),
         std::nullopt, true},
        {"upright and whole", upright, std::nullopt, false},
        {"turned, and too small to be worth it", TurnedQuad(MakeQuad({-2, -2, 4, 4}), 25), std::nullopt, false},
        {"turned and faded", TurnedQuad(MakeQuad({-4.5F, -4.5F, 9, 9}, {0, 0, 1, 1}, {255, 255, 255, 200}), 25),
         std::nullopt, false},
    };
    const auto split = [](const FrameRecorder& recorder, const Asset<Texture>& texture) {
        // Both kinds must be there: a batch with no texture for the plain middle, and one with the
        // page's texture for what surrounds it.
        return AnyBatch(recorder, [](const DrawList::Batch& batch) { return !batch.texture; }) &&
               AnyBatch(recorder, [&](const DrawList::Batch& batch) { return batch.texture == texture; });
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ExpectAlikeFromFile(page, {.opaque = true}, test.quad, test.clip, test.split, split);
    }
}

TEST_F(GraphicsTest, WhatShowsOnlyTheClearMiddleOfAFrameIsLeftOutAndLooksTheSame) {
    // A frame around a picture: a border, and a clear inside with rounded corners.
    constexpr Color32 Border{230, 120, 40, 255};
    Pixels frame({64, 64}, Border);
    for (int y = 10; y < 54; ++y) {
        for (int x = 10; x < 54; ++x) {
            const int dx = std::max({0, 18 - x, x - 45}), dy = std::max({0, 18 - y, y - 45});
            // The inside is clear but has a colour of its own. That colour must not show through,
            // nor may it keep the middle from being recognised as empty.
            if (dx * dx + dy * dy <= 64) frame.At(x, y) = {90, 60, 30, 0};
        }
    }
    const std::string path = WriteFile("frame.png", frame.EncodePng());
    struct Case {
        const char* what;
        Rect uv;
        Color32 color;
        bool leftOut;  ///< When the picture comes from a file.
    };
    const std::vector<Case> cases = {
        {"the middle", {0.3F, 0.3F, 0.4F, 0.4F}, {255, 255, 255, 255}, true},
        {"the middle, tinted", {0.3F, 0.3F, 0.4F, 0.4F}, {200, 255, 128, 255}, true},
        {"reaching the rounded corners", {0.17F, 0.3F, 0.5F, 0.4F}, {255, 255, 255, 255}, false},
        {"the whole frame", {0, 0, 1, 1}, {255, 255, 255, 255}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto shown = [&](const Asset<Texture>& texture) {
            auto [recorder, screen] = ShowQuadOverBackdrop(texture, MakeQuad({-3, -3, 6, 6}, test.uv, test.color));
            // The quad counts as drawn when any batch uses its texture. The backdrop has another
            // one and doesn't count.
            const bool drawn =
                AnyBatch(recorder, [&](const DrawList::Batch& batch) { return batch.texture == texture; });
            return std::pair(drawn, std::move(screen));
        };
        const auto file = std::make_shared<Texture>(path, Vec2i(64), TextureOptions{});
        const auto [drawn, fromFile] = shown(file);
        EXPECT_EQ(drawn, !test.leftOut);
        const auto [drawnAnyway, fromPixels] = shown(std::make_shared<Texture>(frame, TextureOptions{}));
        // In memory nothing is known of the clear middle, so the quad is drawn although it changes
        // no pixel, and the two screens must still be alike.
        EXPECT_TRUE(drawnAnyway);
        ExpectAlike(fromFile, fromPixels);
    }
}

TEST_F(GraphicsTest, APictureDecodedAheadGoesToTheDeviceInAFrameThatDrawsLittleAndLooksTheSame) {
    Pixels picture({96, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 96; ++x) {
            // Red grows to the right and blue upwards, so a picture that is mirrored or shifted
            // differs almost everywhere.
            picture.At(x, y) = {static_cast<std::uint8_t>(2 * x), 90, static_cast<std::uint8_t>(3 * y), 255};
        }
    }
    const std::string path = WriteFile("page.png", picture.EncodePng());
    const auto shown = [&](const Asset<Texture>& texture) {
        Content::Define("page", std::make_shared<Sprite>(texture, 16.0F));
        Show(R"({"name": "Page", "components": [{"SpriteRenderer": {"sprite": "page"}}]})");
        RunFrames();
        return Graphics::ReadScreen();
    };
    Show();
    RunFrames();
    // The empty scene is drawn once before counting, so that textures it needs itself are already
    // on the device.
    Graphics::Rasterize();
    const std::size_t before = Device::TextureBytes();
    // As the next page of a book: decoded while it is out of sight, drawn when it is turned to.
    const auto page = std::make_shared<Texture>(path, Vec2i(96, 64), TextureOptions{});
    // Starts the decoding without showing the page, and the loop below waits for it. Nothing in
    // the scene refers to the texture yet.
    page->Prepare();
    while (!page->IsReady()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A frame drawn as the window would show it, as in real time.
    RunFrames();
    Graphics::Rasterize();
    // All 24576 bytes of the page are there although no quad has used it, so turning to it need
    // not wait for them.
    EXPECT_EQ(Device::TextureBytes(), before + std::size_t{4} * 96 * 64);
    const Pixels fromFile = shown(page);
    // The page that was sent ahead must look like one made straight from the pixels, so nothing
    // was lost on the way.
    ExpectAlike(fromFile, shown(std::make_shared<Texture>(picture, TextureOptions{})));
}

}  // namespace
}  // namespace Morwick
