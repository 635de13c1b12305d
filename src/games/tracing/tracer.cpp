/*
 * Paints on the page along the path of the drawer, then fills in what is left of a stroke once it
 * counts as traced. `Tracer` listens to the drag events and the drawer, moves each point from the
 * main camera's world to the page camera's, and hands it to `ScreenCamera` as a line.
 * `ScreenCamera` refuses direct interaction, so the paint here comes from those calls. When the
 * filling ends, a signal shared by all tracers is raised.
 */
#include "games/tracing/tracer.h"

#include "runtime/scene/scenes.h"

namespace Morwick::TraceSymbol {

namespace {

struct ShapeCompleteSignal : Signal<> {};

// One id serves both the dragged line and the filling, so `ContinueLine` and `EndLine` act on
// whichever was begun last.
constexpr int LineId = 0;

}  // namespace

void ScreenCamera::Describe(Type<ScreenCamera>& type) {
    type.Base<InputController>()
        .Field("LineConfig", &ScreenCamera::_lineConfig)
        .Field("Camera", &ScreenCamera::_camera)
        .Field("CameraSize", &ScreenCamera::_cameraSize);
}

// The base class is set up first, and the size handler gets its camera and canvas before
// `ResetSize` can be called by a page change.
void ScreenCamera::OnCreated() {
    InputController::OnCreated();
    _cameraSize.Init(*_camera, *GetCanvas(), GetPaintingType());
    // With nothing cleared, this camera leaves the picture drawn before it in place.
    _camera->SetClear(CameraClear::Nothing);
    GetCanvas()->OnPageChange.Add(*this, &ScreenCamera::ResetSize);
}

// The handler sets its size first, and the main camera's size then replaces it.
void ScreenCamera::ResetSize() {
    _cameraSize.ResetSize(GetPaintingType());
    // The strokes are in the main camera's world, so a page that was fitted to the screen would not lie under them.
    _camera->SetSize(Camera::Main()->Size() * PixelsPerUnit);
}

void Tracer::Describe(Type<Tracer>& type) {
    type.Field("_drawerTransform", &Tracer::_drawerTransform)
        .Field("_dragHandler", &Tracer::_dragHandler)
        .Field("_drawerDrag", &Tracer::_drawerDrag)
        .Field("_fillDuration", &Tracer::_fillDuration);
}

Event<>& Tracer::OnShapeComplete() { return SignalOf<ShapeCompleteSignal>(); }

void Tracer::OnCreated() {
    _stroke = Scenes::Find<BezierInitializator>();
    _mainCamera = Camera::Main();
    _screenCamera = Scenes::Find<ScreenCamera>();
}

// The points are read from the drawer and not from the finger, so the paint stays with the drawer
// where the two part.
void Tracer::OnEnabled() {
    ListenWhileEnabled(_dragHandler->OnDragBegin, [this] { BeginLine(_drawerTransform->Position()); });
    ListenWhileEnabled(_dragHandler->OnDragging, [this] { ContinueLine(_drawerTransform->Position()); });
    ListenWhileEnabled(_drawerDrag->OnTraceEnd, [this] { EndLine(_drawerTransform->Position()); });
    ListenWhileEnabled(_drawerDrag->OnTraceComplete, &Tracer::Fill);
}

void Tracer::BeginLine(Vec2 worldPoint) const {
    _screenCamera->BeginLine(_screenCamera->GetLineConfig(), LineId, OnCanvas(worldPoint), true);
}

void Tracer::ContinueLine(Vec2 worldPoint) const { _screenCamera->ContinueLine(LineId, OnCanvas(worldPoint), true); }

void Tracer::EndLine(Vec2 worldPoint) const { _screenCamera->EndLine(LineId, OnCanvas(worldPoint)); }

// Begins a line at the progress reached and runs it to 1. The time is `_fillDuration` whatever is
// left, so the last tenth and the last half of a stroke both take 0.2 seconds by default.
void Tracer::Fill(float progress) {
    BeginLine(_stroke->PointAt(progress));
    _fill =
        Tweens::Value(*this, progress, 1, _fillDuration, [this](float now) { ContinueLine(_stroke->PointAt(now)); });
    _fill.SetEase(Ease::Linear).OnComplete(*this, [this] {
        // The line is closed at the exact end before the signal, so listeners find the stroke
        // finished.
        EndLine(_stroke->PointAt(1));
        OnShapeComplete().Raise();
    });
}

// Screen coordinates are the common ground of the two cameras: out of one world, then into the
// other.
Vec2 Tracer::OnCanvas(Vec2 worldPoint) const {
    return _screenCamera->GetCamera().ScreenToWorld(_mainCamera->WorldToScreen(worldPoint));
}

}  // namespace Morwick::TraceSymbol
