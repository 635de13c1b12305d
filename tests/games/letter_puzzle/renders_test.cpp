/*
 * Checks how a letter board's words and pictures are drawn. Text that is passed along must wait
 * for its own component to render it. A picture's rim is first drawn as several copies and a few
 * frames later as one combined picture; the tests read the screen in both states, compare them,
 * and check that the combined picture is released with its outline.
 */
#include "games/letter_puzzle/renders.h"

#include <algorithm>

#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "runtime/graphics/sprite.h"
#include "runtime/scene/content.h"
#include "support/scene_test.h"

namespace Morwick::LetterPuzzle {
namespace {

using TextRenderableTest = SceneTest;

TEST_F(TextRenderableTest, ShowsTheTextThatWasPassedOnOnlyWhenItRendersItself) {
    LoadObjects(R"([{
        "name": "Word",
        "components": [{"Label": {"text": "old"}},
                       {"LetterPuzzle.TextRenderable": {"_textComponent": "."}},
                       {"LetterPuzzle.TextMaterialRenderable": {"_textRender": "."}}]}])");
    const SceneObject& object = At("Word");
    // Init hands the new text on, but this component's own Render leaves the label alone. The
    // label changes when TextRenderable renders.
    object.Get<TextMaterialRenderable>().Init("new");
    object.Get<TextMaterialRenderable>().Render();
    EXPECT_EQ(object.Get<Label>().Text(), "old");
    object.Get<TextRenderable>().Render();
    EXPECT_EQ(object.Get<Label>().Text(), "new");
}

class PictureOutlineTest : public SceneTest {
protected:
    PictureOutlineTest() {
        OpenContent();
        // A ring with soft edges, and a square with hard ones that touches the picture's border.
        Pixels picture({96, 96});
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                // Negative inside a band 8 wide on either side of radius 24 around (56, 56), that
                // is from radius 16 to 32. At radius 24 it is -8 and alpha is 255; at 32 it is 0
                // and alpha is 127; at 33 it is 1 and alpha is 0. The added half takes each pixel
                // at its centre.
                const float ring = std::abs(glm::distance(Vec2(x, y) + 0.5F, Vec2(56)) - 24) - 8;
                const bool square = x < 24 && y >= 72;
                const auto alpha = static_cast<std::uint8_t>(square ? 255 : 255 * Clamp01(0.5F - ring));
                picture.At(x, y) = {230, 60, 40, alpha};
            }
        }
        Content::Define("fixture", std::make_shared<Sprite>(
                                       std::make_shared<Texture>(std::move(picture), TextureOptions{.mipmaps = true})));
        LoadObjects(R"([{"name": "Camera", "components": [{"Camera": {}}]},
                        {"name": "Canvas", "components": ["Canvas"], "children": [
                          {"name": "Place", "rect": {"size": [80, 80]}}]}])");
    }

    /// As the board shows one.
    static SpriteRender& ShowOutline() {
        SceneObject& place = At("Place");
        auto& outline = Instantiate<SpriteRender>(Content::Load<Template>("letter-puzzle/picture"), place);
        outline.Render(RenderDataContainer(Content::Load<Sprite>("fixture")));
        outline.Object().GetRect().SetSize(place.GetRect().Size());
        outline.Object().SetLocalPosition(Vec3(0));
        return outline;
    }

    // The copies beyond the first are switched off once the combined picture takes over, so one of
    // them tells the two states apart.
    static bool IsFlattened() { return !At("Rim 1").Get<Image>().IsEnabled(); }

    /// What the screen shows around the place, where the rim reaches beyond it.
    static Pixels Shown() {
        const Vec2 middle = Vec2(Screen::Size()) / 2.0F;
        return Graphics::ReadScreen(Rect::Between(middle - 50.0F, middle + 50.0F));
    }
};

TEST_F(PictureOutlineTest, TheRimInOnePictureLooksAsItsCopiesDid) {
    ShowOutline();
    // One frame draws the copies, and within the next three they are replaced. The first screen
    // has to be read in between, and the assertions make sure that two different states are
    // compared.
    RunFrames();
    ASSERT_FALSE(IsFlattened());
    const Pixels copies = Shown();
    RunFrames(3);
    ASSERT_TRUE(IsFlattened());
    EXPECT_EQ(std::ranges::count_if(At("Picture").Children(),
                                    [](const SceneObject* child) { return child->Get<Image>().IsEnabled(); }),
              2)
        << "One rim and the shape";
    const Pixels flattened = Shown();

    int outline = 0, differing = 0, largest = 0;
    double greenWas = 0, greenIs = 0;
    for (int y = 0; y < copies.Height(); ++y) {
        for (int x = 0; x < copies.Width(); ++x) {
            const Color32 was = copies.At(x, y), is = flattened.At(x, y);
            outline += was == Color32{0x4F, 0xA5, 0x2B, 255};
            // The largest difference in a single channel, so a shift in one colour isn't averaged
            // away. Differences up to 8 don't count as differing.
            const int difference = std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)});
            differing += difference > 8;
            largest = std::max(largest, difference);
            greenWas += was.g;
            greenIs += is.g;
        }
    }
    EXPECT_GT(outline, 500) << "The copies drew a rim";
    // A bilinear sample of the combined alpha is not quite the combination of bilinear samples, so edges are a little
    // softer; a rim that is shifted, too thin or too thick shows in the sum.
    EXPECT_NEAR(greenIs / greenWas, 1, 0.002);
    // The area is 100 by 100 pixels, so fewer than 500 may differ.
    EXPECT_LT(differing, copies.Width() * copies.Height() / 20);
    EXPECT_LE(largest, 96);
}

TEST_F(PictureOutlineTest, TheRimPictureGoesWithTheOutline) {
    SpriteRender& outline = ShowOutline();
    RunFrames(4);
    ASSERT_TRUE(IsFlattened());
    // The combined picture sits on the first rim. The weak pointer doesn't hold it, and the
    // assertion after it proves that the outline does; otherwise the last check could pass without
    // any release.
    const std::weak_ptr<Texture> rim = At("Rim 0").Get<Image>().GetTexture();
    ASSERT_FALSE(rim.expired());
    outline.Object().Destroy();
    RunFrames();
    EXPECT_TRUE(rim.expired());
}

}  // namespace
}  // namespace Morwick::LetterPuzzle
