/*
 * Answers questions about points, segments and polygons in the plane, and interpolates rotations.
 * The functions keep no state and build on each other: projecting on a segment first projects on
 * its line and then asks on which side the result fell, and the intersection test is the
 * intersection point with the point thrown away. Tolerances are fixed numbers, so results depend
 * on the scale of the input.
 */
#include "foundation/geometry.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/errors.h"

namespace Morwick {

namespace VectorExtension {

namespace {

// Zero when the vectors are parallel or one is zero, which is what the intersection code relies
// on.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool IsPointInPolygon(const std::vector<Vec2>& poly, Vec2 point) {
    if (poly.size() < 3) throw ArgumentError("Polygon with {poly.Count} shouldn't be exist!");
    bool inside = false;
    // Starting from the last corner brings in the edge that closes the polygon.
    Vec2 previous = poly.back();
    for (const Vec2& current : poly) {
        // An edge counts when the point's x lies above its lower x and up to and including its
        // higher one. A corner shared by edges over 0 to 2 and 2 to 4 is so counted once at x = 2,
        // and a vertical edge never counts.
        if ((current.x < point.x) == (point.x <= previous.x)) {
            const Vec2 left = current.x > previous.x ? previous : current;
            const Vec2 right = current.x > previous.x ? current : previous;
            // True when the point lies strictly below the edge; sorting the ends by x makes the
            // width positive, so no division is needed. For the square from (0, 0) to (4, 4) and
            // the point (1, 1), only the top edge passes, -12 < 0, and one flip means inside.
            if ((right.x - left.x) * (point.y - left.y) < (point.x - left.x) * (right.y - left.y)) inside = !inside;
        }
        previous = current;
    }
    return inside;
}

// `atan2` keeps the quadrant: from (0, 0) to (-1, 1) is 135 degrees, where the plain quotient
// would give -45.
float GetAngleOfLineBetweenTwoPoints(Vec2 p1, Vec2 p2) { return glm::degrees(std::atan2(p2.y - p1.y, p2.x - p1.x)); }

Vec2 ProjectPointOnLine(Vec2 linePoint, Vec2 lineVec, Vec2 point) {
    return linePoint + lineVec * glm::dot(lineVec, point - linePoint);
}

int PointOnWhichSideOfLineSegment(Vec2 linePoint1, Vec2 linePoint2, Vec2 point) {
    const Vec2 line = linePoint2 - linePoint1;
    const Vec2 toPoint = point - linePoint1;
    // A segment without length also ends here, because its dot product is 0.
    if (glm::dot(line, toPoint) <= 0) return 1;
    return glm::length(toPoint) > glm::length(line) ? 2 : 0;
}

Vec2 ProjectPointOnLineSegment(Vec2 linePoint1, Vec2 linePoint2, Vec2 point) {
    const Vec2 line = linePoint2 - linePoint1;
    const float length = glm::length(line);
    // A segment too short to give a direction gets the zero vector, which projects everything onto
    // `linePoint1` and avoids dividing by zero.
    const Vec2 projected = ProjectPointOnLine(linePoint1, length > 0.00001F ? line / length : Vec2(0), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
        case 1: return linePoint1;
        case 2: return linePoint2;
        default: return projected;
    }
}

std::optional<Vec2> GetIntersectedPointInLines(Vec2 firstStart, Vec2 firstEnd, Vec2 secondStart, Vec2 secondEnd,
                                               bool shouldIncludeEndPoints) {
    const Vec2 first = firstEnd - firstStart;
    const Vec2 second = secondEnd - secondStart;
    const float denominator = Cross(first, second);
    // Parallel segments yield nothing, even where they overlap.
    if (denominator == 0) return std::nullopt;

    const auto isWithin = [shouldIncludeEndPoints](float along) {
        constexpr float Low = 0.00001F;
        constexpr float High = 0.99999F;
        return shouldIncludeEndPoints ? Low <= along && along <= High : Low < along && along < High;
    };
    // Both values are fractions of their segment's length. For (0, 0)-(4, 0) and (1, -1)-(1, 3)
    // the denominator is 16 and both fractions are 4 / 16 = 0.25, so the crossing is (1, 0).
    const float alongFirst = Cross(second, firstStart - secondStart) / denominator;
    const float alongSecond = Cross(first, firstStart - secondStart) / denominator;
    if (!isWithin(alongFirst) || !isWithin(alongSecond)) return std::nullopt;
    return firstStart + alongFirst * first;
}

bool AreLinesIntersecting(Vec2 firstStart, Vec2 firstEnd, Vec2 secondStart, Vec2 secondEnd,
                          bool shouldIncludeEndPoints) {
    return GetIntersectedPointInLines(firstStart, firstEnd, secondStart, secondEnd, shouldIncludeEndPoints).has_value();
}

bool IsParallel(Vec2 v1, Vec2 v2) {
    const float lengths = std::sqrt(glm::dot(v1, v1) * glm::dot(v2, v2));
    if (lengths < 1e-15F) return true;
    // Rounding can push the cosine just past 1, for which `acos` would return NaN; hence the
    // clamp.
    const double angle = glm::degrees(std::acos(double{std::clamp(glm::dot(v1, v2) / lengths, -1.0F, 1.0F)}));
    return angle == 0 || std::abs(angle - 180) < 0.001;
}

bool IsOrthogonal(Vec2 v1, Vec2 v2) { return std::abs(glm::dot(v1, v2)) < 1e-6F; }

bool IsBetween(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 toEnd = b - a;
    const Vec2 toPoint = c - a;
    // The point needn't be on the line: with `a` (0, 0) and `b` (4, 0), the point (1, 2) passes,
    // as 4 > 0 and 16 >= 5.
    return glm::dot(toEnd, toPoint) > 0 && glm::dot(toEnd, toEnd) >= glm::dot(toPoint, toPoint);
}

LineEquation GetCoefficientsOfLineEquation(Vec2 p0, Vec2 p1) {
    if (p0.x == p1.x) throw ArgumentError("Line equation doesn't exist!");
    const float slope = (p1.y - p0.y) / (p1.x - p0.x);
    // Through (1, 3) and (3, 7) the slope is 2 and the intercept 3 - 2 * 1 = 1.
    return {slope, p0.y - slope * p0.x};
}

}  // namespace VectorExtension

namespace QuaternionExtension {

Quat Lerp(Quat p, Quat q, float t, bool shortCut) {
    // A quaternion and its negative are the same rotation, so negating one end when the dot
    // product is negative picks the shorter way.
    if (shortCut && glm::dot(p, q) < 0) p = -p;
    return p * (1 - t) + q * t;
}

Quat Slerp(Quat p, Quat q, float time, bool shortCut) {
    constexpr float Tiny = 1e-6F;
    const float dot = glm::dot(p, q);
    const float angle = std::acos(std::clamp(dot, -1.0F, 1.0F));
    const float sine = std::sin(angle);
    if (std::abs(sine) < Tiny) return p;

    const Quat from = p * (std::sin((1 - time) * angle) / sine);
    const Quat to = q * (std::sin(time * angle) / sine);
    const bool flip = dot < 0 && shortCut;
    // The shorter way negates `p`, but the weights still belong to the wider angle, so the sum
    // loses unit length and is divided by it below. At 120 degrees and time 0.5 both weights are 1
    // and the length is about 1.73.
    const Quat result = flip ? to - from : from + to;
    const float length = std::sqrt(glm::dot(result, result));
    if (length < Tiny) return p;
    return flip ? result / length : result;
}

}  // namespace QuaternionExtension

// Degrees run from the x axis towards the y axis: centre (1, 1), radius 2 and rotation 90 give
// about (1, 3).
Vec2 CircleUtils::GetPositionInCircle(Vec2 centrePosition, float rotation, float radius) {
    const float radians = glm::radians(rotation);
    return centrePosition + Vec2(std::cos(radians), std::sin(radians)) * radius;
}

}  // namespace Morwick
