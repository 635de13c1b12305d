/*
 * Checks plane geometry, rotations, curves, layout helpers, colliders and screen classes against
 * values worked out by hand. Pure functions are called directly, while components are put on
 * objects that a test creates or loads first. Several tests change the input after the first
 * result, to tell what is computed anew from what is kept. Degenerate input, such as a point used
 * as a segment or an upright line, has a fixed outcome that callers can rely on.
 */
#include "foundation/geometry.h"

#include <array>

#include "foundation/bezier.h"
#include "foundation/collider_extension.h"
#include "foundation/near.h"
#include "foundation/scalar_values.h"
#include "foundation/screen_ratio.h"
#include "foundation/transform_extension.h"
#include "foundation/ui/round_scroll.h"
#include "runtime/core/screen.h"
#include "runtime/scene/rect_transform.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using namespace VectorExtension;
using GeometryTest = SceneTest;

TEST_F(GeometryTest, PointsInAConcavePolygon) {
    // The notch has its tip at (2, 1), so (2, 0.5) lies under it and inside, while (2, 2) lies in
    // the notch and outside although the bounding box holds it.
    const std::vector<Vec2> notched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    for (const Vec2& inside : {Vec2(1, 1), Vec2(2, 0.5F), Vec2(3.8F, 3)})
        EXPECT_TRUE(IsPointInPolygon(notched, inside));
    for (const Vec2& outside : {Vec2(2, 2), Vec2(5, 1), Vec2(2, -1)}) EXPECT_FALSE(IsPointInPolygon(notched, outside));
    EXPECT_THROW(IsPointInPolygon({{0, 0}, {1, 1}}, {}), ArgumentError);
}

TEST_F(GeometryTest, SegmentsCrossOnlyBetweenTheirEnds) {
    for (const bool withEnds : {false, true}) {
        EXPECT_THAT(GetIntersectedPointInLines({0, 0}, {4, 0}, {1, -1}, {1, 3}, withEnds).value(), IsAt(1, 0));
        // The second segment passes through (4, 0), the end of the first, and such a touch does
        // not count with either value of the flag. Nor does the overlap of two segments on one
        // line, two lines below.
        EXPECT_FALSE(AreLinesIntersecting({0, 0}, {4, 0}, {4, -1}, {4, 3}, withEnds));
        EXPECT_FALSE(AreLinesIntersecting({0, 0}, {4, 0}, {1, 1}, {1, 3}, withEnds));
        EXPECT_FALSE(AreLinesIntersecting({0, 0}, {4, 0}, {1, 0}, {5, 0}, withEnds));
    }
    EXPECT_THAT(ProjectPointOnLineSegment({1, 1}, {3, 1}, {2, 7}), IsAt(2, 1));
    // The foot of the perpendicular would be at x = 9, so it is pulled back to the end at 3. The
    // next segment has no length and gives its single point, with no division by zero.
    EXPECT_THAT(ProjectPointOnLineSegment({1, 1}, {3, 1}, {9, 7}), IsAt(3, 1));
    EXPECT_THAT(ProjectPointOnLineSegment({1, 1}, {1, 1}, {9, 7}), IsAt(1, 1));
    // Opposite directions count as parallel, and so does a zero vector, whose cross product with
    // the other is zero.
    EXPECT_TRUE(IsParallel({1, 0}, {-1, 0}) && IsParallel({0, 0}, {1, 2}));
    EXPECT_FALSE(IsParallel({1, 0}, {1, 0.001F}));
}

TEST_F(GeometryTest, TheLineThroughTwoPointsHasAnEquationUnlessItIsUpright) {
    // For the second pair the slope is (0 + 1) / (1 - 3) = -0.5, and the intercept is -1 + 0.5 * 3
    // = 0.5.
    const std::vector<std::tuple<Vec2, Vec2, float, float>> lines{
        {{0, 1}, {2, 5}, 2, 1}, {{3, -1}, {1, 0}, -0.5F, 0.5F}, {{-4, 3}, {6, 3}, 0, 3}};
    for (const auto& [p0, p1, slope, intercept] : lines) {
        const LineEquation line = GetCoefficientsOfLineEquation(p0, p1);
        EXPECT_FLOAT_EQ(line.slope, slope);
        EXPECT_FLOAT_EQ(line.intercept, intercept);
    }
    // The first point makes an upright line; the second equals the other end, so no line is
    // defined at all. Both have an x difference of zero and fail alike.
    for (const Vec2 p1 : {Vec2(2, 7), Vec2(2, 0)}) {
        EXPECT_THAT(
            [&] {
                GetCoefficientsOfLineEquation({2, 0}, p1);
            },
            testing::ThrowsMessage<ArgumentError>("Line equation doesn't exist!"));
    }
}

TEST_F(GeometryTest, SlerpStaysANumberWhenItsResultIsFedBack) {
    const auto turn = [](float degrees) {
        // The scalar part comes first, and both parts use half the angle, which makes this a turn
        // about z.
        return Quat(std::cos(glm::radians(degrees / 2)), 0, 0, std::sin(glm::radians(degrees / 2)));
    };
    EXPECT_NEAR(ToEuler(QuaternionExtension::Slerp(turn(0), turn(90), 0.5F, true)).z, 45, 0.01F);
    // Feeding the result back brings both rotations together, where rounding can push their dot
    // product above 1 and make acos return NaN. A target of 0 starts there at once, and 360 gives
    // the same rotation with the opposite sign.
    for (const float target : {0.0F, 33.0F, 350.0F, 360.0F}) {
        Quat rotation = turn(0);
        for (int frame = 0; frame < 500; ++frame) {
            rotation = QuaternionExtension::Slerp(rotation, turn(target), 0.2F, true);
        }
        // DeltaAngle ignores whole turns, so -10 and 350 count as equal.
        EXPECT_NEAR(DeltaAngle(ToEuler(rotation).z, target), 0, 0.2F) << target;
    }
}

TEST_F(GeometryTest, TheNearestPointOfACurveStopsJustShortOfItsEnd) {
    auto& curve = SceneObject::Create("Curve").Add<Bezier>();
    curve.SetPoints({0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0});
    // At one half the weights are 1, 3, 3 and 1 over 8, so x = (3 + 9 + 4) / 8 = 2 and y = (6 + 6)
    // / 8 = 1.5.
    EXPECT_THAT(curve.Evaluate(0.5F), IsAt(2, 1.5));
    EXPECT_THAT(curve.Evaluate(2), IsAt(4, 0));
    EXPECT_EQ(curve.ClosestTimeOnBezier(curve.P1), 0);
    EXPECT_NEAR(curve.ClosestTimeOnBezier(curve.Evaluate(0.37F)), 0.37F, 0.00002F);
    // Even for the end point itself the search gives about 0.99, so a caller must not wait for
    // exactly 1.
    EXPECT_NEAR(curve.ClosestTimeOnBezier(curve.P4), 0.98999F, 0.00001F);

    using MoveDurationInPath::CalculateMoveDuration;
    // The path starts at the object, here the origin: 5 to the first point and 1 to the second,
    // which at speed 2 takes 3 seconds.
    EXPECT_FLOAT_EQ(CalculateMoveDuration(curve.Object(), {{3, 4, 0}, {3, 4, 1}}, 2), 3);
    EXPECT_THROW(CalculateMoveDuration(curve.Object(), {}, 0), ArgumentError);
    EXPECT_THROW(CalculateMoveDuration(curve.Object(), {Vec3(1)}, -1), ArgumentError);
}

TEST_F(GeometryTest, SingleCoordinatesLeaveTheOthersAlone) {
    using namespace TransformExtension;
    LoadObjects(R"([{"name": "Parent", "position": [10, 0], "rect": {"size": [100, 100]},
                     "children": [{"name": "Child", "rect": {"anchor": "stretch"}}]}])");
    RectTransform& rect = At("Child").GetRect();
    SetLeft(rect, 10);
    SetRight(rect, 20);
    SetTop(rect, 5);
    SetBottom(rect, 15);
    // The width is 100 - 10 - 20 = 70 and the height 100 - 5 - 15 = 80. The centre moves by half
    // the difference of opposite margins: (10 - 20) / 2 = -5 and (15 - 5) / 2 = 5.
    EXPECT_THAT(rect.Size(), IsAt(70, 80));
    EXPECT_THAT(rect.AnchoredPosition(), IsAt(-5, 5));
    EXPECT_THROW(GetPositionByDimension(rect, Dimension::Z), ArgumentError);

    SceneObject& object = SceneObject::Create("Plain", &At("Parent"));
    object.SetPosition({3, 4, 5});
    // The direction picks the coordinate and does not turn the sign: adding 1 to Down takes y from
    // 4 to 5.
    Add(object, DirectionByDimension::Down, 1);
    DOMove(object, Dimension::Z, 0, 0.1F);
    RunFor(0.2F);
    EXPECT_EQ(object.Position(), Vec3(3, 5, 0));
    EXPECT_THROW(GetValue(object, DirectionByDimension{6}), ArgumentError);
}

TEST_F(GeometryTest, ABoxKeepsItsOwnSizeInTheWorldAndAPolygonIsScaled) {
    LoadObjects(R"([{"name": "Shape", "position": [1, 0], "scale": 2, "components": [
        {"BoxCollider": {"offset": [1, 0]}}, {"PolygonCollider": {"points": [[0, 1]]}}, "CircleCollider"]}])");
    auto& box = At("Shape").Get<BoxCollider>();
    ColliderExtension::AdjustSize(box, {4, 8});
    // The offset is scaled, so the centre is at 1 + 1 * 2 = 3, and the corners span 2 by 4, half
    // of the size asked for at scale 2. They come row by row and not around the box, so they are
    // no outline as they stand.
    EXPECT_THAT(ColliderExtension::GetWorldColliderPoints(box),
                testing::ElementsAre(IsAt(2, 2), IsAt(4, 2), IsAt(2, -2), IsAt(4, -2)));
    EXPECT_THAT(ColliderExtension::GetWorldColliderPoints(box.Get<PolygonCollider>()),
                testing::ElementsAre(IsAt(1, 2)));
    EXPECT_THROW(ColliderExtension::GetWorldColliderPoints(box.Get<CircleCollider>()), ArgumentError);
}

TEST_F(GeometryTest, AScreenExactlyOnARatioBelongsToTheWiderClass) {
    const auto screens = std::to_array<std::pair<Vec2i, RatioType>>({{{2100, 1000}, RatioType::HDPlus},
                                                                     {{1700, 1000}, RatioType::HD},
                                                                     {{2048, 1536}, RatioType::SD},
                                                                     {{1080, 2400}, RatioType::SD}});
    for (const auto& [size, type] : screens) {
        Screen::SetSize(size);
        EXPECT_EQ(SceneObject::Create("Ratio").Add<ScreenRatioType>().GetRatioType(), type) << size.x;
    }
    // The object made first is the only one of class HDPlus. It keeps that class although the
    // screen has changed three times since.
    EXPECT_EQ(At("Ratio").Get<ScreenRatioType>().GetRatioType(), RatioType::HDPlus);
}

TEST_F(GeometryTest, ACircleKeepsItsFirstRadiusAndCountsFromItsTop) {
    LoadObjects(R"([{"name": "Edge", "position": [4, 5, 9]}, {"name": "Centre", "position": [1, 1],
        "components": [{"CircleComponents": {"_circleCentre": ".", "_circleEdge": "Edge"}}]}])");
    auto& circle = At("Centre").Get<CircleComponents>();
    // The radius is the distance from (1, 1) to (4, 5), which is 5; the z of 9 is left out.
    EXPECT_LT(glm::distance(circle.GetObjectPosition(0), Vec2(1, 6)), 1e-4F);
    At("Edge").SetPosition(Vec3(0));
    // The edge has moved, but the radius is still 5. A quarter turn from the top leads to the
    // left, so angles run anticlockwise.
    EXPECT_LT(glm::distance(circle.GetObjectPosition(90), Vec2(-4, 1)), 1e-4F);
}

TEST_F(GeometryTest, TheEndsOfAValueAreNumbersOrAnchoredCoordinates) {
    using enum Scalar::Value;
    const auto numbers = FromData<ScalarValueConfig>(Data::FromJson(R"({"_minValue": 2, "_maxValue": 7})"));
    EXPECT_EQ(Vec2(numbers.GetValue(Min), numbers.GetValue(Max)), Vec2(2, 7));

    LoadObjects(
        R"([{"name": "Hidden", "rect": {"position": [1, -40]}}, {"name": "Shown", "rect": {"position": [2, 8]}}])");
    // The points are given by name, so reading them needs an object of the scene as a starting
    // point.
    const auto markers = FromData<UITransformScalarValueConfig>(
        Data::FromJson(R"({"_hidePoint": "Hidden", "_showPoint": "Shown", "_dimension": "Y"})"), {&At("Hidden")});
    EXPECT_EQ(Vec2(markers.GetValue(Min), markers.GetValue(Max)), Vec2(-40, 8));
}

}  // namespace
}  // namespace Morwick
