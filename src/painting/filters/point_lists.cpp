/*
 * Filters that tidy the stroke's lists and decide which points are ready to paint and which are
 * temporary. Most of them look only at the newest sample or at the ends of a list. The result of
 * FilterBody tells whether the chain goes on, and only the spacing filter here ever returns false.
 * Status filters must run before a step that clones samples, since a clone takes over the status.
 */
#include "painting/filters/point_lists.h"

namespace Morwick::Tintora {

void IgnorePositionsCloseThanSpacing::Describe(Type<IgnorePositionsCloseThanSpacing>& type) {
    type.Base<FilterWithNextNode>().Field("Spacing", &IgnorePositionsCloseThanSpacing::_spacing);
}

bool IgnorePositionsCloseThanSpacing::FilterBody(BrushContext& context) {
    // True from the call means that the newest sample was removed, so there is nothing new for
    // later filters to work on.
    return !context.RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(_spacing.GetSpacingValue(context));
}

bool RemoveAllTempPoints::FilterBody(BrushContext& context) {
    context.RemoveAllTempPoints();
    return true;
}

void RemoveAppliedPointsExceptLast::Describe(Type<RemoveAppliedPointsExceptLast>& type) {
    type.Base<FilterWithNextNode>().Field("PointType", &RemoveAppliedPointsExceptLast::_pointType);
}

bool RemoveAppliedPointsExceptLast::FilterBody(BrushContext& context) {
    context.RemoveAllAppliedToCanvasPointsExceptLast(_pointType);
    return true;
}

bool RemoveDuplicateLastInputPositions::FilterBody(BrushContext& context) {
    const PointList& samples = context.basePoints;
    // The size test comes first because the second sample from the end is read next. Unlike the
    // spacing filter, this one lets the chain go on after a removal.
    if (samples.size() > 1 && glm::distance(samples.back().position, std::prev(samples.end(), 2)->position) < 1e-5F) {
        context.RemoveLastBaseNodePointAndReturnToPull();
    }
    return true;
}

bool CloneLastBasePointToPoints::FilterBody(BrushContext& context) {
    if (!context.basePoints.empty()) PointPool::AppendClone(context.points, context.basePoints.back());
    return true;
}

bool DrawFirstPoint::FilterBody(BrushContext& context) {
    if (context.basePoints.empty()) return true;
    Point& first = context.basePoints.front();
    // A first sample that is already on the canvas keeps its status. Until then it is temporary
    // while alone, as in a tap, and ready once the stroke has moved on.
    if (first.IsFirstBasePointFromInput() && !first.IsCopied()) {
        first.status = context.basePoints.size() > 1 ? PointStatus::ReadyToApply : PointStatus::Temporary;
    }
    return true;
}

void SetFixedAlpha::Describe(Type<SetFixedAlpha>& type) {
    type.Base<PointFilter>().Field("Alpha", &SetFixedAlpha::_alpha);
}

void SetFixedAlpha::Visit(Point& point, const BrushContext& /*context*/) { point.color.SetAlpha(_alpha); }

void SetLastBasePointStatus::Describe(Type<SetLastBasePointStatus>& type) {
    type.Base<FilterWithNextNode>()
        .Field("PointStatus", &SetLastBasePointStatus::_pointStatus)
        .Field("PointState", &SetLastBasePointStatus::_pointState);
}

bool SetLastBasePointStatus::FilterBody(BrushContext& context) {
    const bool first = context.IsFirstPointInLine(), last = context.IsLastPointInLine();
    // A stroke of a single run is first and last at once, so either flag chooses it, while
    // MiddlePoints alone does not.
    const bool chosen = (first && HasFlag(_pointState, PointState::FirstPoint)) ||
                        (last && HasFlag(_pointState, PointState::LastPoint)) ||
                        (!first && !last && HasFlag(_pointState, PointState::MiddlePoints));
    if (chosen && !context.basePoints.empty()) context.basePoints.back().status = _pointStatus;
    return true;
}

bool SetLastPointReadyToApply::FilterBody(BrushContext& context) {
    if (!context.basePoints.empty()) context.basePoints.back().status = PointStatus::ReadyToApply;
    return true;
}

bool SetReadyAllPointsExceptLast::FilterBody(BrushContext& context) {
    // Only interpolated points are asked for, so the samples keep their own status.
    context.ForEachUncopiedToCanvasPoint(PointType::InterpolatedPoint,
                                         [](Point& point) { point.status = PointStatus::ReadyToApply; });
    return true;
}

void AlignAlongPath::Describe(Type<AlignAlongPath>& type) {
    type.Base<FilterWithNextNode>()
        .Field("PointType", &AlignAlongPath::_pointType)
        .Field("AngleAdd", &AlignAlongPath::_angleAdd);
}

bool AlignAlongPath::FilterBody(BrushContext& context) {
    context.ForEachList(_pointType, [this](PointList& list) {
        // A direction needs two points, and a newest point already on the canvas means that
        // nothing was added.
        if (list.size() < 2 || list.back().IsCopied()) return;
        // Goes back from the newest point and stops at the first one on the canvas. With A painted
        // and B and C new, B is turned towards C and A towards B, then the walk ends.
        for (auto newer = list.rbegin(); std::next(newer) != list.rend() && !newer->IsCopied(); ++newer) {
            Point& older = *std::next(newer);
            const Vec2 way = newer->position - older.position;
            // The angle is in degrees, anticlockwise from the x axis where y points up: a way of
            // (0, 5) gives 90 before the added angle.
            older.rotation = glm::degrees(glm::atan(way.y, way.x)) + _angleAdd;
        }
        // The newest point has no next one to face, so it takes the angle of the point before it.
        list.back().rotation = std::next(list.rbegin())->rotation;
    });
    return true;
}

}  // namespace Morwick::Tintora
