/*
 * Cuts plain pictures into pieces and checks the pixels, places, scales and lifetime of the
 * result. LoadCutter builds a scene with a board, a tray and the cutter, to which a test can add
 * settings. A test that needs a certain grid sets its complexity before the cut, then reads the
 * elements from Grid or finds the pieces by name under the board and the tray.
 */
#include "games/jigsaw/cutter.h"

#include "runtime/core/random.h"
#include "runtime/graphics/texture.h"
#include "runtime/scene/content.h"
#include "runtime/services/device.h"
#include "support/scene_test.h"

namespace Morwick::Jigsaw {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

class CutterTest : public SceneTest {
protected:
    // The fields are pasted behind the last setting of the component, so they are either empty or
    // start with a comma.
    static PuzzleGenerator_Runtime& LoadCutter(const std::string& fields) {
        // A tab that is wider at its tip, so that one laid the wrong way round doesn't fit its blank.
        Pixels knob(Vec2i(50, 30));
        knob.SetBlock({20, 0}, Pixels({10, 15}, Color32{.a = 255}));
        knob.SetBlock({5, 15}, Pixels({40, 15}, Color32{.a = 255}));
        Content::Define("knob", std::make_shared<Texture>(knob));
        Define("piece", "template", R"({"components": ["SpriteRenderer", {"PuzzlePiece": {"_spriteRenderer": "."}}]})");
        LoadObjects(
            R"([{"name": "Board"}, {"name": "Tray"}, {"name": "Cutter", "components": [{"PuzzleGenerator_Runtime": {
            "backgroundPiece": "piece", "backgroundParent": "Board", "pieceTemplate": "piece", "pieceParent": "Tray")" +
            fields + "}}]}]");
        return At("Cutter").Get<PuzzleGenerator_Runtime>();
    }

    static Asset<Texture> Picture(Vec2i size) { return std::make_shared<Texture>(Pixels(size, Color32{9, 9, 9, 255})); }
};

TEST_F(CutterTest, ThePiecesCoverThePictureExactlyOnce) {
    auto& cutter = LoadCutter(R"(, "subElement": "knob")");
    cutter.SetPuzzleComplexity(3, 4);
    cutter.CreatePuzzleFromImage(Picture({800, 600}));

    // Sums the alpha that the pieces lay on each pixel. Exactly 255 is right: 0 would be a gap and
    // 510 an overlap.
    std::vector<int> cover(std::size_t{800} * 600);
    for (int index = 0; const PuzzleElement& element : cutter.Grid()) {
        const Pixels pixels = element.texture->ReadPixels();
        // Elements come row by row from the top, while y grows upwards. Index 5 is column 1 of row
        // 1, so its cell's upper left corner is (200, 600 - 200) = (200, 400). The pivot marks
        // that corner within the texture, and subtracting it gives the texture's lower left pixel.
        const Vec2 corner(index % 4 * 200, 600 - index / 4 * 200);
        const Vec2i origin = glm::round(corner - element.pivot * Vec2(pixels.Size()));
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) cover.at((origin.y + y) * 800 + origin.x + x) += pixels.At(x, y).a;
        }
        ++index;
    }
    EXPECT_EQ(std::ranges::count(cover, 255), std::ssize(cover));
    // A mask of 230 is a cell's 200 plus the knob's 30. Without this check, plain squares would
    // pass as well.
    EXPECT_TRUE(std::ranges::any_of(cutter.Grid(), [](const auto& element) { return element.maskWidth == 230; }));
}

TEST_F(CutterTest, PlacesTheBoardAndPairsAndScalesTheLoosePieces) {
    auto& cutter = LoadCutter("");
    cutter.CreatePuzzleFromImage(Picture({400, 400}));
    EXPECT_LT(glm::distance(At("Board/piece_0x0").Position(), Vec3(-5.0 / 3, 1.5, 0)), 1e-5);
    EXPECT_LT(glm::distance(At("Board/piece_1x1").Position(), Vec3(1.0 / 3, -0.5, 0)), 1e-5);
    EXPECT_EQ(&At("Tray/piece_1x0").Get<PuzzlePiece>().PuzzlePair().Object(), &At("Board/piece_1x0"));
    EXPECT_EQ(At("Tray/piece_1x0").LocalScale(), Vec3(20, 30, 1));

    // A weak pointer doesn't keep the texture alive, so it shows whether the cutter and the pieces
    // have let go.
    const std::weak_ptr<Texture> texture = cutter.Grid().front().texture;
    cutter.DestroyPieces();
    RunFrames();
    EXPECT_EQ(At("Board").ChildCount() + At("Tray").ChildCount(), 0);
    EXPECT_TRUE(texture.expired());
}

TEST_F(CutterTest, ClampsTheGridAndRoundsAScaledSizeToEven) {
    auto& cutter = LoadCutter(R"(, "imageScale": 0.5)");
    cutter.SetPuzzleComplexity(1, 50);
    // Half of 700 by 301 is 350 by 150.5, which becomes 350 by 150. The 70 pieces of 10 by 75 make
    // 2 rows and 35 columns, so 1 was raised and 50 lowered.
    cutter.CreatePuzzleFromImage(Picture({700, 301}));
    ASSERT_EQ(cutter.Grid().size(), 70U);
    EXPECT_EQ(cutter.Grid().front().texture->Size(), Vec2i(10, 75));
}

TEST_F(CutterTest, TheTabsFollowFromTheMillisecondOfTheCutAlone) {
    using namespace std::chrono_literals;
    auto& cutter = LoadCutter("");
    cutter.SetPuzzleComplexity(4, 4);
    const auto cutAt = [&](std::chrono::milliseconds sinceEpoch) {
        DeviceServices::Current().now = [sinceEpoch] { return std::chrono::system_clock::time_point(sinceEpoch); };
        // Moves the shared random generator on between cuts, so equal tabs can't come from an
        // equal generator state.
        Random::Range(0, 100);
        cutter.DestroyPieces();
        cutter.CreatePuzzleFromImage(Picture({800, 800}));
        std::vector<int> tabs;
        for (const PuzzleElement& element : cutter.Grid()) {
            tabs.insert(tabs.end(), {element.shape.bottom, element.shape.right});
        }
        return tabs;
    };
    const std::vector<int> tabs = cutAt(1'767'000'000'123ms);
    EXPECT_EQ(cutAt(1'767'000'004'123ms), tabs) << "Another second, the same millisecond";
    EXPECT_NE(cutAt(1'767'000'000'124ms), tabs);
}

// Four cuts give five warnings, as the scale of 0 logs its own before the general one.
TEST_F(CutterTest, ACutThatCannotBeMadeIsOnlyAWarning) {
    const auto wentWrong = StartsWith("<color=red>SOMETHING WENT WRONG!</color> \n");
    LoadCutter("").CreatePuzzleFromImage(nullptr);
    LoadCutter("").CreatePuzzleFromImage(Picture({1, 1}));
    LoadCutter(R"(, "generateBackground": false)").CreatePuzzleFromImage(Picture({8, 8}));
    LoadCutter(R"(, "imageScale": 0)").CreatePuzzleFromImage(Picture({8, 8}));
    EXPECT_THAT(TakeLog(Log::Level::Warning),
                ElementsAre(wentWrong, wentWrong, wentWrong, StartsWith("Scale is impossible!"), wentWrong));
}

}  // namespace
}  // namespace Morwick::Jigsaw
