#pragma once

#include "painting/drawing_input.h"

namespace Morwick::Tintora {

/// Chooses between two chains by whether the canvas is opaque. Fields: `Yes`, `No`.
class IsDefaultColorOpaque final : public IFilter {
public:
    static void Describe(Type<IsDefaultColorOpaque>& type);

    void Apply(BrushContext& context) override;

private:
    Asset<IFilter> _yes;
    Asset<IFilter> _no;
};

/// Makes swatches when the finger lifts: over the squares of the page that the area where the line began reaches into,
/// or else one over the whole page. Only the renderer's region material confines them to the area, and a swatch that
/// lies wholly inside it needs none.
class FloodFillFilter final : public FilterWithNextNode {
public:
    bool FilterBody(BrushContext& context) override;
};

/// Pans the screen camera with the fingers, and zooms it with the lines 0 and 1. Field:
/// `ScreenMagnitudeToCameraStepRatio`.
class CameraControllFilter final : public FilterWithNextNode {
public:
    static void Describe(Type<CameraControllFilter>& type);

    bool FilterBody(BrushContext& context) override;

private:
    struct WSPosition {
        Vec2 worldPosition, screenPosition;
    };
    using Positions = std::map<int, WSPosition>;

    void Zoom(ScreenCameraController& input, const Positions& current) const;
    void Pan(ScreenCameraController& input, const Positions& current) const;

    float _screenMagnitudeToCameraStepRatio = 0.5F;  ///< Not consulted.
    Vec2 _startCamSize{0};
    Positions _startPositions;
};

}  // namespace Morwick::Tintora
