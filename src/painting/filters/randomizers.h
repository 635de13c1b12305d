#pragma once

#include "painting/brush_context.h"

namespace Morwick::Tintora {

/// Gives each point an opaque colour of its own.
class RandomColor final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Gives each point a hue of its own.
class RandomHue final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Turns each point by an angle of its own. Fields: `MinAngle`, `MaxAngle`.
class RandomRotation final : public PointFilter {
public:
    static void Describe(Type<RandomRotation>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    float _minAngle = 0;
    float _maxAngle = 360;
};

/// Gives each point a share of the chosen scale. Fields: `ScaleMax`, `ScaleMin`.
class RandomScale final : public PointFilter {
public:
    static void Describe(Type<RandomScale>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    float _scaleMax = 1;
    float _scaleMin = 0.1F;
};

/// Multiplies the scale that each point has already. Fields: `ScaleMax`, `ScaleMin`.
class JitterScale final : public PointFilter {
public:
    static void Describe(Type<JitterScale>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    float _scaleMax = 1;
    float _scaleMin = 0.1F;
};

/// Sets each point's offset to anywhere within a radius. Field: `Offset`.
class JitterPosition final : public PointFilter {
public:
    static void Describe(Type<JitterPosition>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    float _offset = 5;
};

/// Adds to each point's offset. Fields: `Radius`, `MultiplyToBrushSize`.
class MoveToRandomOffset final : public PointFilter {
public:
    static void Describe(Type<MoveToRandomOffset>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    float _radius = 50;
    bool _multiplyToBrushSize = false;
};

/// Gives each stroke its own part of the grain, which drifts slowly, so that going over a place again fills it in.
class RandomClippingMaskOnBegining final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;

private:
    Vec2 _baseVector{0};
};

/// Shifts the pattern at the start of each stroke.
class RandomTileTexOffsetOnBegining final : public PointFilter {
private:
    bool BeginRun(BrushContext& context) override;
    void Visit(Point& point, const BrushContext& context) override;

    Vec2 _offset{0};
};

}  // namespace Morwick::Tintora
