#pragma once

#include "painting/canvas.h"
#include "painting/easing.h"
#include "runtime/graphics/camera.h"

namespace Morwick::Tintora {

/// The kind of painting scene, which decides where on the screen the page lies.
enum class PaintingType { None, DefaultPaint, NumberPainting, GlowPainting, WaterPainting, ColorsPainting };

enum class CameraOrientation { Horizontal, Horizontal180, Vertical90, VerticalMinus90 };

/// Where a painting of the type shows on a screen of this size in pixels, in fractions of the screen.
Rect ViewportFor(PaintingType type, Vec2 screen);

/// Fits a camera to the canvas, limits its zoom, and eases it back when it has left the page.
class CameraSizeHandler {
public:
    /// In screen pixels.
    struct Margins {
        static void Describe(Type<Margins>& type);

        float left = 0, right = 0, top = 0, bottom = 0;
    };

    /// Fields: `Orientation`, `BackgroundColor`, `ViewPortRect`, `ViewPortOffset`, `CanvasMargin`, `MaxSpeed`,
    /// `MovementTime`, `MovementType`.
    static void Describe(Type<CameraSizeHandler>& type);

    void Init(Camera& camera, CanvasController& canvas, PaintingType type);
    /// Puts the camera at its parent's origin and makes it draw over the cameras before it.
    void SetupCameraParameters(PaintingType type);
    void SetupCameraViewPort(PaintingType type);
    void ResetSize(PaintingType type) { SetupCameraViewPort(type); }
    Rect ViewPortRect() const { return _viewPortRect; }

    /// Clamped between the deepest zoom and the fitted size.
    void SetCameraNewOrthoSize(float size);
    /// Starts a move to the nearest place from which the view stays on the page.
    void CheckBounds();
    /// One step of that move; its owner calls it every frame.
    void ApplySize();
    void ForceDisableMove() { _moving = false; }

private:
    /// The camera size at which the whole page shows, as large as the viewport allows.
    float FittedSize() const;

    CameraOrientation _orientation = CameraOrientation::Horizontal;
    Color _backgroundColor{0.5F, 0.5F, 0.5F, 1};  ///< Not consulted.
    Rect _viewPortRect{0, 0, 1, 1};
    Margins _viewPortOffset;
    Vec2 _canvasMargin{22};  ///< How far the view may go beyond the page.
    float _maxSpeed = 1000;  ///< Not consulted.
    float _movementTime = 0.3F;
    TweenType _movementType = TweenType::EaseInQuad;

    Handle<CanvasController> _canvas;
    Handle<Camera> _camera;
    bool _moving = false;
    Vec3 _startPosition{0};
    Vec3 _cameraMoveVector{0};
    float _easeTime = 0;
};

}  // namespace Morwick::Tintora
