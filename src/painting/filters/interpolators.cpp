/*
 * Turns the sparse input samples in basePoints into evenly spaced points in context.points. The
 * linear filter walks the straight line between the last two samples; the spline filter first lays
 * a dense curve through up to four samples, then spaces it out with the linear filter's static
 * function. The finalizers keep just enough samples and drawn points for the next run to carry on
 * with the same spacing.
 */
#include "painting/filters/interpolators.h"

#include <algorithm>
#include <cmath>

namespace Morwick::Tintora {
namespace {

/// Keeps a point that falls exactly on the end of a line from being lost to rounding.
constexpr float Tolerance = 1e-3F;
// Density of the raw curve before it is spaced out. Samples 4 units apart give 12 steps, hence 11
// points between them.
constexpr float CurvePointsPerUnit = 3;

// Written so that NaN is refused as well as zero and negative values. The spacing is later a
// divisor, so callers stop before using it.
bool IsUsable(float spacing) {
    if (spacing > 0) return true;
    Log::Error("Spacing must be greater than 0 (setup on canvas)");
    return false;
}

struct Share {
    const Point& point;
    float weight;
};

/// Gives `mixed` the weighted sum of the points' measures.
void Mix(Point& mixed, std::initializer_list<Share> shares) {
    // The sum starts from zero and overwrites the target's own value, so the weights should add up
    // to 1. Status, colour and material are not touched.
    const auto mix = [&]<class Value>(Value Point::*measure) {
        Value sum(0);
        for (const Share& share : shares) sum += share.point.*measure * share.weight;
        mixed.*measure = sum;
    };
    // A braced list in a loop needs one element type, so the vector measures and the float ones
    // take a loop each.
    for (const auto measure : {&Point::position, &Point::size, &Point::offset}) mix(measure);
    for (const auto measure : {&Point::velocity, &Point::rotation, &Point::scale, &Point::time}) mix(measure);
}

/// How far along a line it first crosses the circle of `radius` round `centre`.
std::optional<float> FirstCrossing(Vec2 from, Vec2 to, Vec2 centre, float radius) {
    const float length = glm::distance(from, to);
    // Two samples in the same place give no direction, and the division below would be by zero.
    if (length == 0) return std::nullopt;
    const Vec2 direction = (to - from) / length;
    const float along = glm::dot(centre - from, direction);
    const float aside = glm::dot(centre - from, Vec2(-direction.y, direction.x));
    if (std::abs(aside) > radius) return std::nullopt;
    // Half the chord that the line cuts from the circle; the two crossings lie this far before and
    // after the point nearest the centre.
    const float reach = std::sqrt(radius * radius - aside * aside);
    // The entry into the circle counts first, and the exit is tried when the entry is off the
    // line. From (0,0) to (10,0) with centre (2,0) and radius 3, the entry is at -1, so the exit
    // at 5 is returned.
    if (along - reach >= 0 && along - reach <= length) return along - reach;
    if (along + reach >= -Tolerance && along + reach <= length + Tolerance)
        return std::clamp(along + reach, 0.0F, length);
    return std::nullopt;
}

/// The Catmull-Rom curve from `b` to `c`, without its ends.
void AppendCurve(PointList& points, const Point& a, const Point& b, const Point& c, const Point& d,
                 PointStatus status) {
    const float steps = CurvePointsPerUnit * glm::distance(b.position, c.position);
    // Both ends are left out because the caller appends clones of them. The four weights below add
    // up to 1 for any t, and would give exactly b at 0 and c at 1.
    for (int step = 1; static_cast<float>(step) < steps; ++step) {
        const float t = static_cast<float>(step) / steps, t2 = t * t, t3 = t2 * t;
        Mix(PointPool::Append(points, {.status = status, .material = a.material}), {{a, (-t3 + 2 * t2 - t) / 2},
                                                                                    {b, (3 * t3 - 5 * t2 + 2) / 2},
                                                                                    {c, (-3 * t3 + 4 * t2 + t) / 2},
                                                                                    {d, (t3 - t2) / 2}});
    }
}

/// Replaces all points but the oldest by evenly spaced ones.
void Resample(PointList& points, float spacing) {
    // The front point stays as the place to measure from. If it is already on the canvas, it was
    // left by an earlier run and the new path starts at the second point; otherwise it is itself
    // the start of the path.
    const auto second = std::next(points.begin());
    PointList even = LinearInterpolator::GetInterpolatedPoints(
        points.front(), points.front().IsCopied() ? second : points.begin(), points.end(), spacing);
    // The old points may go only now, since the even ones were computed by reading them.
    PointPool::Release(points, second, points.end());
    points.splice(points.end(), even);
}

}  // namespace

void LinearInterpolator::Describe(Type<LinearInterpolator>& type) {
    type.Base<FilterWithNextNode>().Field("Spacing", &LinearInterpolator::_spacing);
}

bool LinearInterpolator::FilterBody(BrushContext& context) {
    const float spacing = _spacing.GetSpacingValue(context);
    if (!IsUsable(spacing) || context.basePoints.empty()) return false;
    if (context.IsFirstPointInLine()) {
        PointPool::AppendClone(context.points, context.basePoints.front()).status = PointStatus::ReadyToApply;
    } else if (!context.points.empty() && context.basePoints.size() > 1) {
        // Only the line between the last two samples is new. Measuring from the front of the
        // points, which the finalizer trims to the last drawn one, carries the spacing over from
        // run to run.
        const auto end = context.basePoints.cend();
        context.points.splice(context.points.end(),
                              GetInterpolatedPoints(context.points.front(), std::prev(end, 2), end, spacing));
    }
    return true;
}

void LinearInterpolator::FilterFinalizer(BrushContext& context) {
    // The sample kept here is the start of the next run's line.
    context.RemoveAllBasePointsExceptLast(1);
    context.RemoveAllAppliedToCanvasPointsExceptLast();
    context.RemoveAllTempPoints();
}

PointList LinearInterpolator::GetInterpolatedPoints(const Point& reference, PointList::const_iterator first,
                                                    PointList::const_iterator end, float spacing) {
    PointList placed;
    for (auto from = first; from != end && std::next(from) != end; ++from) {
        const Point& to = *std::next(from);
        const Vec2 previous = placed.empty() ? reference.position : placed.back().position;
        const std::optional<float> start = FirstCrossing(from->position, to.position, previous, spacing);
        // The whole line is nearer than the spacing, so nothing is placed and the search goes on
        // along the next line from the same previous point.
        if (!start) continue;
        const float length = glm::distance(from->position, to.position);
        // Length 10, start 2 and spacing 3 give 3 points, at 2, 5 and 8. With length 11 the
        // tolerance makes sure that the fourth, at 11, is counted.
        const int count = static_cast<int>((length - *start + Tolerance) / spacing) + 1;
        for (int index = 0; index < count; ++index) {
            const float t = (*start + static_cast<float>(index) * spacing) / length;
            // Cloning the end sample supplies what Mix leaves alone, such as the status.
            Mix(PointPool::AppendClone(placed, to), {{*from, 1 - t}, {to, t}});
        }
    }
    return placed;
}

void SplineInterpolator::Describe(Type<SplineInterpolator>& type) {
    type.Base<FilterWithNextNode>().Field("Spacing", &SplineInterpolator::_spacing);
}

bool SplineInterpolator::FilterBody(BrushContext& context) {
    const float spacing = _spacing.GetSpacingValue(context);
    if (!IsUsable(spacing) || context.RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(spacing)) return false;
    const std::size_t count = context.basePoints.size();
    if (count == 0) {
        Log::Warning("No input base points here");
        return false;
    }

    // Where there are fewer than four samples, the oldest stands in for the missing ones.
    const auto back = [&](std::size_t steps) -> Point& {
        // With two samples, back(4), back(3) and back(2) are all the oldest one and back(1) is the
        // newest.
        return *std::prev(context.basePoints.end(), static_cast<std::ptrdiff_t>(std::min(steps, count)));
    };
    Point &p1 = back(4), &p2 = back(3), &p3 = back(2), &p4 = back(1);
    const PointStatus tail = context.IsLastPointInLine() ? PointStatus::ReadyToApply : PointStatus::Temporary;
    p3.status = PointStatus::ReadyToApply;
    // Must come after the line above: with a single sample p3 and p4 are the same point, and the
    // tail status has to win.
    p4.status = tail;

    PointList& points = context.points;
    // The stretch from p2 to p3 now has a sample after it, so its shape is final and it can be
    // painted for good.
    if (count > 2) {
        PointPool::AppendClone(points, p2).status = PointStatus::ReadyToApply;
        AppendCurve(points, p1, p2, p3, p4, PointStatus::ReadyToApply);
    }
    if (count > 1) {
        PointPool::AppendClone(points, p3).status = count > 2 ? PointStatus::ReadyToApply : tail;
        // Nothing follows p4 yet, so it stands in for its own successor. Unless the stroke ends
        // here, this stretch is temporary and is built again next run.
        AppendCurve(points, p2, p3, p4, p4, tail);
    }
    PointPool::AppendClone(points, p4);
    if (count > 1) Resample(points, spacing);
    return true;
}

void SplineInterpolator::FilterFinalizer(BrushContext& context) {
    context.RemoveAllAppliedToCanvasPointsExceptLast();
    // Three samples and the next new one make the four that a curve needs.
    context.RemoveAllBasePointsExceptLast(3);
    context.RemoveAllTempPoints();
}

}  // namespace Morwick::Tintora
