#pragma once

#include <optional>
#include <vector>

#include "runtime/core/math.h"

namespace Morwick {

/// Points, lines and polygons in the plane.
namespace VectorExtension {

inline constexpr Vec2 HalfVector{0.5F, 0.5F};

/// By the even-odd rule. Throws `ArgumentError` for fewer than three corners.
bool IsPointInPolygon(const std::vector<Vec2>& poly, Vec2 point);

/// In degrees, from -180 to 180.
float GetAngleOfLineBetweenTwoPoints(Vec2 p1, Vec2 p2);

/// `lineVec` is of unit length.
Vec2 ProjectPointOnLine(Vec2 linePoint, Vec2 lineVec, Vec2 point);
/// For a point on the segment's line: 0 within the segment, 1 not past its first end, 2 beyond its second.
int PointOnWhichSideOfLineSegment(Vec2 linePoint1, Vec2 linePoint2, Vec2 point);
Vec2 ProjectPointOnLineSegment(Vec2 linePoint1, Vec2 linePoint2, Vec2 point);

/// Where two segments cross. A thin margin at their ends never counts; the flag decides only that margin's edge.
std::optional<Vec2> GetIntersectedPointInLines(Vec2 firstStart, Vec2 firstEnd, Vec2 secondStart, Vec2 secondEnd,
                                               bool shouldIncludeEndPoints);
bool AreLinesIntersecting(Vec2 firstStart, Vec2 firstEnd, Vec2 secondStart, Vec2 secondEnd,
                          bool shouldIncludeEndPoints);

/// The zero vector is parallel to all.
bool IsParallel(Vec2 v1, Vec2 v2);
bool IsOrthogonal(Vec2 v1, Vec2 v2);
/// Whether `c` lies ahead of `a` towards `b`, and no farther away than `b`.
bool IsBetween(Vec2 a, Vec2 b, Vec2 c);

/// The line y = slope x + intercept.
struct LineEquation {
    float slope = 0;
    float intercept = 0;
};
/// Of the line through both points. Throws `ArgumentError` for two points one above the other, whose line has no
/// slope.
LineEquation GetCoefficientsOfLineEquation(Vec2 p0, Vec2 p1);

inline Vec3 AddX(Vec3 vector, float value) { return {vector.x + value, vector.y, vector.z}; }
inline Vec3 AddY(Vec3 vector, float value) { return {vector.x, vector.y + value, vector.z}; }
inline Vec3 SetX(Vec3 vector, float newValue) { return {newValue, vector.y, vector.z}; }
inline Vec3 SetY(Vec3 vector, float newValue) { return {vector.x, newValue, vector.z}; }

}  // namespace VectorExtension

/// Interpolation that can go either way round; `shortCut` takes the shorter.
namespace QuaternionExtension {

/// The result is not normalised.
Quat Lerp(Quat p, Quat q, float t, bool shortCut);
/// Answers `p` where the two are the same or opposite, so that a result that is fed back never turns into NaN.
Quat Slerp(Quat p, Quat q, float time, bool shortCut);

inline Quat ScalarMultiply(Quat input, float scalar) { return input * scalar; }
inline Quat Add(Quat p, Quat q) { return p + q; }

}  // namespace QuaternionExtension

namespace CircleUtils {

/// From a circle's right to its top, where a wheel's angles start.
inline constexpr float screenRotation = 90;

/// Takes an angle of [0, 360) into (-180, 180].
constexpr float GetClampedRotation(float rotation) { return rotation > 180 ? rotation - 360 : rotation; }

constexpr float GetScreenRotation(float rotation) {
    const float turned = rotation + screenRotation;
    return turned > 360 ? turned - 360 : turned;
}

Vec2 GetPositionInCircle(Vec2 centrePosition, float rotation, float radius);

}  // namespace CircleUtils

}  // namespace Morwick
