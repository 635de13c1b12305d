#pragma once

#include "painting/brush_context.h"

namespace Morwick::Tintora {

/// Places points at an even spacing on the straight lines between the samples. Each takes the status of the sample that
/// ends its line. Field: `Spacing`.
class LinearInterpolator final : public FilterWithNextNode {
public:
    static void Describe(Type<LinearInterpolator>& type);

    bool FilterBody(BrushContext& context) override;
    void FilterFinalizer(BrushContext& context) override;

    /// New points along a path, each `spacing` from the one before it, and the first that far from `reference`.
    static PointList GetInterpolatedPoints(const Point& reference, PointList::const_iterator first,
                                           PointList::const_iterator end, float spacing);

private:
    SpacingProperty _spacing;
};

/// Places points at an even spacing on a smooth curve through the samples. The last stretch is temporary until the next
/// sample settles its shape. The points are white, so colour them after it. Field: `Spacing`.
class SplineInterpolator final : public FilterWithNextNode {
public:
    static void Describe(Type<SplineInterpolator>& type);

    bool FilterBody(BrushContext& context) override;
    void FilterFinalizer(BrushContext& context) override;

private:
    SpacingProperty _spacing;
};

}  // namespace Morwick::Tintora
