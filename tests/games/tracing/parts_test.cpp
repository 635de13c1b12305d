/*
 * Loads bare scenes with the parts of a tracing game and checks them one by one: dots that mark a
 * path, a line that scrolls between two points and pieces that are dragged or pressed. Frames run
 * after loading, and the tests then compare rotations, sizes and positions.
 */
#include "games/tracing/drag_object.h"
#include "games/tracing/guides.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/mesh_renderer.h"
#include "support/app_test.h"

namespace Morwick::TraceSymbol {
namespace {

using Drive::Spot;

class TracingPartsTest : public AppTest {
protected:
    // The objects are placed in the list after the camera and its comma, so at least one must be
    // given, as JSON without the outer brackets.
    void Load(std::string_view objects) {
        const auto json =
            fmt::format(R"({{"objects": [{{"name": "Camera", "components": ["Camera"]}}, {}]}})", objects);
        Scenes::Load("scenes/Parts", Data::FromJson(json));
        RunFrames();
    }
};

TEST_F(TracingPartsTest, DotsGrowInAWaveAndPointAlongTheirPath) {
    Load(R"({"name": "Dots", "components": [{"DotsAnimation": {"_pathPoints": ["Dot"]}}], "children": [
        {"name": "Dot", "components": [{"PathPoint": {"_spriteTransform": "Picture"}}],
         "children": [{"name": "Picture"}]}]})");
    auto& animation = At("Dots").Get<DotsAnimation>();
    animation.ShowDots({{0, 0, 0}, {0, 1, 0}, {-1, 1, 0}});
    const auto dots = Scenes::FindAll<PathPoint>();
    ASSERT_EQ(dots.size(), 3U);
    // A dot turns toward the next point: from (0, 0) to (0, 1) is straight up, 90 degrees. The
    // last dot has no next point and keeps the direction of the final stretch, left, 180 degrees.
    EXPECT_NEAR(dots[0]->Object().Euler().z, 90, 0.01F);
    EXPECT_NEAR(dots[2]->Object().Euler().z, 180, 0.01F);

    const auto expectScales = [&](Vec3 scales) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(dots[i]->SpriteTransform().LocalScale().x, scales[i], 0.1F) << i;
    };
    Wait(1);
    expectScales({1, 1.5F, 0});
    Wait(1.75F);  // The first dot of each loop stays large through the delay.
    expectScales({1.5F, 1, 1});
    animation.HideDots();
    EXPECT_TRUE(Scenes::FindAll<PathPoint>().empty());
}

TEST_F(TracingPartsTest, AGuideLineJoinsItsEndsAndScrolls) {
    Load(R"({"name": "Guide", "children": [{"name": "A", "position": [1, 2]}, {"name": "B", "position": [3, 4]},
        {"name": "Line", "position": [5, 5], "components": ["LineRenderer",
            {"MaterialAnimation": {"_startPosition": "A", "_endPosition": "B", "_isRight": true}}]}]})");
    const auto& line = At("Line").Get<LineRenderer>();
    // The line's own position of (5, 5) must not shift its ends.
    EXPECT_THAT(line.WorldPositions(), testing::ElementsAre(Vec3(1, 2, 0), Vec3(3, 4, 0)));
    Wait(0.5F);
    // Half a second moves the texture by half its width, so it scrolls one full width per second.
    EXPECT_NEAR(line.GetMaterial()->Slot(Material::MainTexture).offset.x, -0.5F, 0.04F);
}

TEST_F(TracingPartsTest, APieceWithATwinIsDraggedAndOneWithoutIsUsedUpByAPress) {
    Load(R"({"name": "Pieces", "children": [
        {"name": "Left", "components": ["Body", "CircleCollider", {"DragObject": {"_twinCollider": "Right"}}]},
        {"name": "Right", "position": [4, 0], "components": ["Body", "CircleCollider", "DragObject"]}]},
        {"name": "Wall", "tag": "letter", "position": [0, -3], "components": ["CircleCollider"]},
        {"name": "Goal", "tag": "point", "position": [0, 3], "components": ["CircleCollider"]})");
    std::vector<int> drawn;
    const Tracked owner;
    DragObject::OnDrawed().Add(owner, [&](int index) { drawn.push_back(index); });
    SceneObject& left = At("Left");
    auto& right = At("Right").Get<DragObject>();

    Press(left);
    MoveTo(Spot::InWorld({0, -1.5F}), 5);
    EXPECT_NEAR(left.Position().y, -1.5F, 0.02F);
    EXPECT_FALSE(right.IsEnabled());
    MoveTo("Wall");
    RunFrames(3);
    // Touching the wall sends the piece back to its start and wakes its twin while the pointer is
    // still down.
    EXPECT_EQ(left.Position(), Vec3(0));
    EXPECT_TRUE(right.IsEnabled());
    Release();

    Tap(right);
    EXPECT_FALSE(right.Object().IsActiveSelf());
    Drag(left, "Goal");
    EXPECT_FALSE(left.IsActiveSelf());
    // The tap on one piece and the other's arrival at the goal together give a single report.
    EXPECT_THAT(drawn, testing::ElementsAre(1));
}

}  // namespace
}  // namespace Morwick::TraceSymbol
