/*
 * Runs a brush as a chain of filters over the points of a stroke. `Brush` links its filters when
 * loaded, and the first one's `Apply` then calls the next from inside itself, which gives bodies
 * in order and finalizers in reverse.
 */
#include "painting/brush.h"

#include "painting/brush_context.h"

namespace Morwick::Tintora {

void FilterWithNextNode::Apply(BrushContext& context) {
    if (context.points.empty() && context.basePoints.empty()) Log::Warning("No points in brush context");
    // With filters A, B and C, a false from B's body skips C, but the finalizers of B and then A
    // still run. Missing points only cause a warning, and the filters run all the same.
    if (FilterBody(context) && _nextFilter) _nextFilter->Apply(context);
    FilterFinalizer(context);
}

void PointFilter::Describe(Type<PointFilter>& type) {
    type.Base<FilterWithNextNode>().Field("PointType", &PointFilter::_pointType);
}

bool PointFilter::FilterBody(BrushContext& context) {
    if (BeginRun(context))
        context.ForEachUncopiedToCanvasPoint(_pointType, [&](Point& point) { Visit(point, context); });
    // A run that `BeginRun` declines skips only this filter's points, and the chain goes on.
    return true;
}

void BrushFloatProperty::Describe(Type<BrushFloatProperty>& type) {
    type.Field("PropertyType", &BrushFloatProperty::propertyType).Field("Value", &BrushFloatProperty::value);
}

float SpacingProperty::GetSpacingValue(const BrushContext& context) const {
    // A fixed property uses the brush's own number, and an adjustable one ignores it for the
    // line's setting.
    return propertyType == BrushPropertyType::Adjustable ? context.GetLineConfig().Spacing() : value;
}

void Brush::Describe(Type<Brush>& type) {
    type.Field("Filters", &Brush::_filters)
        .Field("StartFilter", &Brush::_startFilter)
        .Field("MinSize", &Brush::_minSize)
        .Field("BaseSize", &Brush::_baseSize);
}

void Brush::OnLoaded() {
    // A given start filter means that the links were made in the data, so they are left alone.
    if (_startFilter || _filters.empty()) return;
    _startFilter = _filters.front();
    for (std::size_t next = 1; next < _filters.size(); ++next) {
        // Only a filter that gets a successor needs a link. Of three filters the first two are
        // cast, and the last may be a plain `IFilter`.
        const auto link = std::dynamic_pointer_cast<FilterWithNextNode>(_filters[next - 1]);
        if (!link) throw FormatError("Filters: only the last one may be a filter without a next one");
        link->SetNextFilter(_filters[next]);
    }
}

}  // namespace Morwick::Tintora
