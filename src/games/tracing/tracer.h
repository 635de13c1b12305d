#pragma once

#include "games/tracing/drawer.h"
#include "painting/drawing_input.h"

namespace Morwick::TraceSymbol {

/// The camera that shows the page, and the input through which the drawer paints on it.
/// Further fields: `LineConfig`, `Camera`, `CameraSize`.
class ScreenCamera final : public Tintora::InputController {
public:
    static void Describe(Type<ScreenCamera>& type);

    Tintora::LineConfig& GetLineConfig() const { return *_lineConfig; }
    Camera& GetCamera() const { return *_camera; }

private:
    void OnCreated() override;
    void OnUpdate() override { _cameraSize.ApplySize(); }
    bool DontAllowInteraction(Vec2 /*position*/) const override { return false; }

    void ResetSize();

    Handle<Tintora::LineConfig> _lineConfig;
    Handle<Camera> _camera;
    Tintora::CameraSizeHandler _cameraSize;
};

/// Paints the line behind the drawer, and the rest of a stroke that counts as traced.
class Tracer final : public Component {
public:
    static void Describe(Type<Tracer>& type);

    /// For all tracers together: a stroke has been painted to its end.
    static Event<>& OnShapeComplete();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _fill.Kill(); }

    void BeginLine(Vec2 worldPoint) const;
    void ContinueLine(Vec2 worldPoint) const;
    void EndLine(Vec2 worldPoint) const;
    void Fill(float progress);
    Vec2 OnCanvas(Vec2 worldPoint) const;

    Handle<SceneObject> _drawerTransform;
    Handle<DragEvents> _dragHandler;
    Handle<DrawerDrag> _drawerDrag;
    float _fillDuration = 0.2F;

    Handle<BezierInitializator> _stroke;
    Handle<Camera> _mainCamera;
    Handle<ScreenCamera> _screenCamera;
    Tween _fill;
};

}  // namespace Morwick::TraceSymbol
