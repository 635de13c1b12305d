/*
 * Paints strokes from pointer samples or from a moving object. A line id goes through `BeginLine`,
 * `ContinueLine` and `EndLine`; its brush context stays in a map from the first sample to the
 * last, and the undo snapshot waits until that map is empty. Lines that leave the input rectangle
 * wait in a second map until they return or end. The screen camera feeds this from presses and
 * updates, converting screen points to world positions, and also handles zoom and a command list
 * that it empties at the end of each frame.
 */
#include "painting/drawing_input.h"

#include "runtime/core/screen.h"
#include "runtime/input/input.h"

namespace Morwick::Tintora {
namespace {

struct DrawingSignal : Signal<Vec2> {};
struct DrawEndSignal : Signal<Vec2> {};

/// World units for one notch of the wheel.
constexpr float ZoomPerNotch = 10;
constexpr int FirstFrameOfObjectDrawing = 20;

}  // namespace

void InputController::Describe(Type<InputController>& type) {
    type.Field("Canvas", &InputController::_canvas)
        .Field("paintingType", &InputController::_paintingType)
        .Field("_automakeSnapshotOnLineEnd", &InputController::_automakeSnapshotOnLineEnd);
}

Event<Vec2>& InputController::OnDrawing() { return SignalOf<DrawingSignal>(); }

Event<Vec2>& InputController::OnDrawEnd() { return SignalOf<DrawEndSignal>(); }

// Sets the band of screen pixels in which `EndLine` raises `OnDrawEnd`. Without this call both
// borders stay 0, no pointer lies between them, and the event is never raised.
void InputController::OnCreated() {
    const Vec2 screen = Screen::Size();
    if (_paintingType == PaintingType::GlowPainting) {
        _rightBorder = screen.x;
        return;
    }
    // The band is as wide as the screen is high. At 1920 by 1080, `DefaultPaint` has its centre at
    // 145.92 + 704.64 = 850.56 and so spans 310.56 to 1390.56; the types that use the screen's
    // middle span 420 to 1500.
    const float centre =
        _paintingType == PaintingType::DefaultPaint ? 0.076F * screen.x + (1 - 0.266F) * screen.x / 2 : screen.x / 2;
    _leftBorder = centre - screen.y / 2;
    _rightBorder = centre + screen.y / 2;
}

bool InputController::MayBegin(Vec2 position, bool checkInteraction) const {
    if (!Input::IsEnabled()) {
        Log::Error("you have to add event system to the scene, and enable its SceneInput");
        return false;
    }
    return _canvas && _canvas->IsReady() && !(checkInteraction && DontAllowInteraction(position));
}

void InputController::BeginLine(LineConfig& lineConfig, int lineId, Vec2 position, bool checkInteraction) {
    if (!MayBegin(position, checkInteraction)) return;
    _canvas->FinishLoading();
    // Clears the id from both maps, so a new stroke can't inherit an old one or a line still
    // waiting outside.
    EndLine(lineId, position);
    const auto context = std::make_shared<BrushContext>(*_canvas, lineConfig, *this);
    context->ResetBrushContext();
    context->AddPoint(position);
    // The entry is made after the first sample, so if adding that sample throws, no open stroke is
    // left to hold back snapshots.
    _contextByLineId[lineId] = context;
    context->ApplyFilters(false);
}

void InputController::ContinueLine(int lineId, Vec2 position, bool checkInputRect) {
    const auto isOutside = [&] { return checkInputRect && !_canvas->IsWithinInputRect(position); };
    if (const auto line = _linesOutside.find(lineId); line != _linesOutside.end()) {
        // The interaction check was for the first press and isn't repeated. If the canvas refuses,
        // the entry stays and the next sample inside tries again.
        if (!isOutside()) BeginLine(*line->second, lineId, position, false);
        return;
    }
    const auto line = _contextByLineId.find(lineId);
    if (line == _contextByLineId.end()) return;
    const std::shared_ptr<BrushContext> context = line->second;  // A listener may end the line.
    if (isOutside()) {
        // Ends at the last sample inside, so nothing is painted towards the outside point. With
        // samples A and B inside, C outside and D inside, one stroke ends at B and another begins
        // at D, with no line between them.
        EndLine(lineId, context->LastSample());
        // Has to follow `EndLine`, which erases the id's entry here.
        _linesOutside[lineId] = context->GetLineConfig();
        return;
    }
    context->AddPoint(position);
    OnDrawing().Raise(position);
    // If a listener has ended the line, `Finish` has already made the last filter pass and reset
    // the context.
    if (context->LineId()) context->ApplyFilters(false);
}

void InputController::EndLine(int lineId, Vec2 position) {
    // Comes before the lookup, because a line waiting outside has no context, and ending it must
    // stop it from coming back.
    _linesOutside.erase(lineId);
    const auto line = _contextByLineId.find(lineId);
    if (line == _contextByLineId.end()) return;
    // This copy keeps the context alive while `Finish` erases the map's own.
    const std::shared_ptr<BrushContext> context = line->second;
    // The borders are in screen pixels and `position` is in the canvas's world, so the pointer
    // itself is compared.
    const float pointerX = Input::MousePosition().x;
    if (pointerX > _leftBorder && pointerX < _rightBorder && _paintingType != PaintingType::NumberPainting) {
        OnDrawEnd().Raise(position);
    }
    Finish(*context, position);
}

void InputController::MakeSingleDot(LineConfig& lineConfig, Vec2 position, bool checkInteraction) {
    if (!MayBegin(position, checkInteraction)) return;
    _canvas->FinishLoading();
    // This context never enters the map. A dot made during a stroke therefore takes no snapshot of
    // its own and falls into that stroke's history step.
    BrushContext context(*_canvas, lineConfig, *this);
    context.ResetBrushContext();
    Finish(context, position);
}

void InputController::Rehearse(LineConfig& lineConfig) {
    if (!_canvas || !_canvas->IsReady() || !_canvas->GetPageConfig()) return;
    // Declared before the context, so it outlives it and the scratch picture is in place for the
    // whole rehearsal. `Finish` is not used, as it would take a snapshot.
    const BackLayerController::Rehearsal rehearsal(_canvas->BackLayer());
    BrushContext context(*_canvas, lineConfig, *this);
    context.ResetBrushContext();
    context.rehearsal = true;
    RunGuarded(Object().Name(), [&] {
        context.AddPoint(_canvas->WorldRect().Center());
        context.ApplyFilters(true);
    });
    context.Reset();
}

void InputController::Finish(BrushContext& context, Vec2 position) {
    // A faulty brush must not leave the stroke open, or no snapshot would ever be taken again.
    RunGuarded(Object().Name(), [&] {
        context.AddPoint(position);
        context.ApplyFilters(true);
    });
    context.Reset();
    if (const auto lineId = context.LineId()) _contextByLineId.erase(*lineId);
    if (_contextByLineId.empty()) _canvas->GetUndoManager()->AddSnapshotOf(_canvas->BackLayer());
}

void ScreenCameraController::Describe(Type<ScreenCameraController>& type) {
    type.Base<InputController>()
        .Field("LineConfig", &ScreenCameraController::_lineConfig)
        .Field("ZoomOnMouseScroll", &ScreenCameraController::_zoomOnMouseScroll)
        .Field("CameraSize", &ScreenCameraController::_cameraSize);
}

void ScreenCameraController::OnEnabled() { _emptying = EmptyCommandsEachFrame(); }

void ScreenCameraController::OnStart() {
    if (!GetCanvas()) return Log::Error("you have to provide link to the Canvas for this component");
    // Set only after the canvas check, so the methods that test `_camera` first can go on to use
    // the canvas.
    _camera = Find<Camera>();
    if (!_camera) return Log::Message("you have to add camera component to this object");
    _cameraSize.Init(*_camera, *GetCanvas(), GetPaintingType());
    _camera->AddCommands(_commandBuffer);
    // The brush that a page opens with is rehearsed as one chosen later is, so that its first stroke doesn't wait.
    GetCanvas()->OnPageChange.Add(*this, [this] {
        _cameraSize.SetupCameraViewPort(GetPaintingType());
        if (_lineConfig) Rehearse(*_lineConfig);
    });
    // Covers a page that is already open; without one, `Rehearse` returns by itself.
    if (_lineConfig) Rehearse(*_lineConfig);
}

void ScreenCameraController::OnUpdate() {
    if (!_camera) return;
    PointerEvent& pointer = Input::Pointer();
    if (_drawingPointer && !pointer.used) {
        pointer.used = true;
        ContinueLine(*_drawingPointer, _camera->ScreenToWorld(pointer.position), true);
    }
    HandleZoomOnScroll();
    _cameraSize.ApplySize();
}

void ScreenCameraController::OnDisabled() {
    _emptying.Stop();
    // The step that empties the list has just been stopped, so what is left in it has to go here.
    _commandBuffer->Clear();
    // No release reaches a disabled component.
    if (!IsDestroyed() && !Object().IsDestroyed() && GetCanvas()) StopDrawing(Input::Pointer().position);
}

Step ScreenCameraController::EmptyCommandsEachFrame() {
    while (true) {
        co_await EndOfFrame();
        _commandBuffer->Clear();
    }
}

std::optional<Vec2> ScreenCameraController::DrawablePosition(const PointerEvent& event) const {
    if (!_camera) return std::nullopt;
    const Vec2 position = _camera->ScreenToWorld(event.position);
    return GetCanvas()->IsWithinInputRect(position) ? std::optional(position) : std::nullopt;
}

void ScreenCameraController::OnPointerDown(PointerEvent& event) {
    const auto position = DrawablePosition(event);
    if (event.used || !position) return;
    // Kept even if `BeginLine` refuses: `ContinueLine` and `EndLine` ignore an id that has not
    // begun, and `StopDrawing` still has the focus and the interface to restore.
    _drawingPointer = event.id;
    BeginLine(*_lineConfig, event.id, *position, true);
    Input::SetFocus(&GetCanvas()->Object());
    event.used = true;
    Rays::IgnoreInterface(*this);
}

void ScreenCameraController::OnPointerUp(PointerEvent& event) {
    StopDrawing(event.position);
    event.used = true;
}

void ScreenCameraController::OnPointerClick(PointerEvent& event) {
    const auto position = DrawablePosition(event);
    if (event.used || Input::Focus() || !position) return;
    MakeSingleDot(*_lineConfig, *position, true);
    event.used = true;
}

void ScreenCameraController::StopDrawing(Vec2 screenPoint) {
    // Taking the id out first makes a second call harmless, as when the component is disabled
    // after the release. It also pairs each `RestoreInterface` with a press that drew.
    const std::optional<int> lineId = std::exchange(_drawingPointer, std::nullopt);
    if (!lineId) return;
    Input::SetFocus(nullptr);
    Rays::RestoreInterface();
    EndLine(*lineId, _camera->ScreenToWorld(screenPoint));
}

void ScreenCameraController::HandleZoomOnScroll() {
    if (!_zoomOnMouseScroll || Input::Wheel() == 0 || !_camera->PixelRect().Contains(Input::MousePosition())) return;
    // Turning the wheel up makes the view smaller and so magnifies: from size 100, one notch gives
    // 90 and one notch back the other way 110.
    _cameraSize.SetCameraNewOrthoSize(_camera->Size() - Input::Wheel() * ZoomPerNotch);
    _cameraSize.CheckBounds();
}

void TintoraRaycaster::Describe(Type<TintoraRaycaster>& type) {
    type.Field("_canvasController", &TintoraRaycaster::_canvasController);
}

std::optional<RayHit> TintoraRaycaster::Cast(Vec2 screenPoint) {
    const auto* camera = Find<Camera>();
    if (!camera || !_canvasController) return std::nullopt;
    // Whatever the point, this is a hit; `DrawablePosition` later turns away those outside the
    // input rectangle.
    return RayHit{Object(), Vec3(camera->ScreenToWorld(screenPoint), Object().Position().z)};
}

void DrawingSceneObjectController::Describe(Type<DrawingSceneObjectController>& type) {
    type.Field("LineId", &DrawingSceneObjectController::_lineId)
        .Field("LineConfig", &DrawingSceneObjectController::_lineConfig)
        .Field("ScreenCameraController", &DrawingSceneObjectController::_input)
        .Field("IsEnabled", &DrawingSceneObjectController::_isDrawing)
        .Method("SetStatus", &DrawingSceneObjectController::SetStatus);
}

void DrawingSceneObjectController::OnUpdate() {
    // Returns before the flags are exchanged, so an object that is drawing from the start begins
    // its stroke at frame 20.
    if (Time::Frame() < FirstFrameOfObjectDrawing) return;
    const Vec2 position = Object().Position();
    // Comparing the flag with its last value finds the turning points: off, on, on, off gives
    // nothing, begin, continue, end.
    const bool wasDrawing = std::exchange(_wasDrawing, _isDrawing);
    if (_isDrawing && wasDrawing) {
        _input->ContinueLine(_lineId, position, true);
    } else if (_isDrawing) {
        _input->BeginLine(*_lineConfig, _lineId, position, false);
    } else if (wasDrawing) {
        _input->EndLine(_lineId, position);
    }
}

}  // namespace Morwick::Tintora
