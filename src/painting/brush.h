#pragma once

#include "painting/point.h"
#include "runtime/core/reflection.h"

namespace Morwick::Tintora {

class BrushContext;

/// One step of a brush. It runs after every input sample of a stroke.
class IFilter : public Resource {
public:
    virtual void Apply(BrushContext& context) = 0;
};

/// A filter in a chain. The bodies run in order, and then the finalizers in reverse. Field: `NextFilter`.
class FilterWithNextNode : public IFilter {
public:
    static void Describe(Type<FilterWithNextNode>& type) { type.Field("NextFilter", &FilterWithNextNode::_nextFilter); }

    void Apply(BrushContext& context) final;
    void SetNextFilter(Asset<IFilter> filter) { _nextFilter = std::move(filter); }

    /// Answers whether the chain goes on.
    virtual bool FilterBody(BrushContext& context) = 0;
    /// Runs whatever the body answered.
    virtual void FilterFinalizer(BrushContext& /*context*/) {}

private:
    Asset<IFilter> _nextFilter;
};

/// A filter that changes each point that is not on the canvas yet, newest first. Field: `PointType`.
class PointFilter : public FilterWithNextNode {
public:
    static void Describe(Type<PointFilter>& type);

    bool FilterBody(BrushContext& context) override;

protected:
    /// Answers whether this run visits the points.
    virtual bool BeginRun(BrushContext& /*context*/) { return true; }
    virtual void Visit(Point& point, const BrushContext& context) = 0;

private:
    PointType _pointType = PointType::Both;
};

enum class BrushPropertyType { Fixed, Adjustable };

/// A number that a brush either fixes or leaves to the line settings. Fields: `PropertyType`, `Value`.
struct BrushFloatProperty {
    static void Describe(Type<BrushFloatProperty>& type);

    BrushPropertyType propertyType = BrushPropertyType::Fixed;
    float value = 0;
};

struct SpacingProperty : BrushFloatProperty {
    float GetSpacingValue(const BrushContext& context) const;
};

/// A chain of filters and the size of its swatches. Fields: `Filters`, `StartFilter`, `MinSize`, `BaseSize`. Without a
/// `StartFilter`, the `Filters` are chained in their order when it is loaded.
class Brush final : public Resource {
public:
    static void Describe(Type<Brush>& type);

    const Asset<IFilter>& StartFilter() const { return _startFilter; }
    Vec2 MinSize() const { return _minSize; }
    Vec2 BaseSize() const { return _baseSize; }

    void OnLoaded() override;

private:
    std::vector<Asset<IFilter>> _filters;
    Asset<IFilter> _startFilter;
    Vec2 _minSize{1};
    Vec2 _baseSize{100};
};

}  // namespace Morwick::Tintora
