#pragma once

#include "painting/brush_context.h"

namespace Morwick::Tintora {

enum class ChangeType { Red, Green, Blue, Alpha, Hue, Saturation, Value };

struct VelocityScaleProp {
    static void Describe(Type<VelocityScaleProp>& type) {
        type.Field("Scale", &VelocityScaleProp::scale).Field("Velocity", &VelocityScaleProp::velocity);
    }

    float scale = 0, velocity = 0;
};

struct VelocityHueProp {
    static void Describe(Type<VelocityHueProp>& type) {
        type.Field("Hue", &VelocityHueProp::hue).Field("Velocity", &VelocityHueProp::velocity);
    }

    float hue = 0, velocity = 0;
};

/// Paints in the canvas's background colour, as an eraser does.
class BindColorToDefaultCanvasColor final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Paints in the chosen colour.
class BindColorToLineConfig final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Paints at the chosen scale.
class BindScaleToLineConfig final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Sets one channel of a point's colour to its scale. Field: `ChangeType`.
class BindColorToScale final : public PointFilter {
public:
    static void Describe(Type<BindColorToScale>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    ChangeType _changeType = ChangeType::Red;
};

/// Makes the chosen scale follow the finger's speed. Fields: `Min`, `Max`.
class BindScaleToVelocity final : public PointFilter {
public:
    static void Describe(Type<BindScaleToVelocity>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    VelocityScaleProp _min{1, 500};
    VelocityScaleProp _max{0.1F, 10000};
};

/// Shifts the hue with the finger's speed. Fields: `Min`, `Max`.
class BindHueOffsetToVelocity final : public PointFilter {
public:
    static void Describe(Type<BindHueOffsetToVelocity>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    VelocityHueProp _min{0, 500};
    VelocityHueProp _max{0.1F, 1000};
};

/// Sizes each point as the main texture of its material.
class BindSizeToSourceTexture final : public PointFilter {
private:
    void Visit(Point& point, const BrushContext& context) override;
};

/// Takes the scale from a curve over the pressure of the touch whose index is the stroke's line id. Field: `Curve`.
class BindScaleToPressure final : public PointFilter {
public:
    static void Describe(Type<BindScaleToPressure>& type);

private:
    void Visit(Point& point, const BrushContext& context) override;

    Curve _curve;
};

}  // namespace Morwick::Tintora
