#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

/// One cubic curve, from `P1` to `P4`, with a search for its point nearest to another.
class Bezier final : public Component {
public:
    static void Describe(Type<Bezier>& type);

    void SetPoints(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4);

    /// `time` is clamped to [0, 1].
    Vec3 Evaluate(float time) const;
    /// The search never samples the curve's end: a point at or beyond it gives about 0.99.
    float ClosestTimeOnBezier(Vec3 point) const;
    Vec3 ClosestPointOnBezier(Vec3 point) const { return Evaluate(ClosestTimeOnBezier(point)); }

    Vec3 P1, P2, P3, P4;

private:
    float ClosestSample(Vec3 point, float start, float end) const;
};

/// Marks the start, the two control points and the end of a curve in a scene. It does nothing at run time.
class BezierPath final : public Component {
public:
    static void Describe(Type<BezierPath>& type) { type.Field("_points", &BezierPath::_points); }

private:
    std::vector<Handle<SceneObject>> _points;
};

namespace PathLength {
/// Of the straight lines from where the object is through the points.
float GetLength(const SceneObject& object, const std::vector<Vec3>& path);
}  // namespace PathLength

namespace MoveDurationInPath {
/// In seconds. Throws `ArgumentError` for a negative speed or an empty path.
float CalculateMoveDuration(const SceneObject& object, const std::vector<Vec3>& path, float moveSpeed);
}  // namespace MoveDurationInPath

}  // namespace Morwick
