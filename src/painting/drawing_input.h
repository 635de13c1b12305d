#pragma once

#include <map>

#include "painting/brush_context.h"
#include "painting/camera_size.h"
#include "runtime/input/rays.h"

namespace Morwick::Tintora {

/// Turns samples into strokes on a canvas, one for each line id. Strokes that overlap in time are one step of the
/// history. Positions are in the canvas's world. Fields: `Canvas`, `paintingType`.
class InputController : public Component {
public:
    using Contexts = std::map<int, std::shared_ptr<BrushContext>>;

    static void Describe(Type<InputController>& type);

    /// For all inputs together: each sample after a stroke's first, and the end of a stroke while the pointer is over
    /// the page's band of the screen.
    static Event<Vec2>& OnDrawing();
    static Event<Vec2>& OnDrawEnd();

    /// Ends the id's present stroke first, if it has one.
    void BeginLine(LineConfig& lineConfig, int lineId, Vec2 position, bool checkInteraction);
    /// With `checkInputRect`, a line ends where it leaves the canvas's input rectangle and begins anew where it comes
    /// back. Does nothing for an id that has not begun, as does `EndLine`.
    void ContinueLine(int lineId, Vec2 position, bool checkInputRect);
    void EndLine(int lineId, Vec2 position);
    void MakeSingleDot(LineConfig& lineConfig, Vec2 position, bool checkInteraction);
    /// Paints a dot of the line's brush at the page's centre into a scratch picture, leaving the painting and its
    /// history as they are. A software renderer compiles the programs that a brush draws with when it first draws,
    /// which added about 8 ms to the frame of the first bucket fill; rehearsing as the brush is chosen moves that to
    /// the tap.
    void Rehearse(LineConfig& lineConfig);

    const Contexts& ContextByLineId() const { return _contextByLineId; }
    const Handle<CanvasController>& GetCanvas() const { return _canvas; }
    PaintingType GetPaintingType() const { return _paintingType; }

protected:
    /// A class that overrides this calls it too.
    void OnCreated() override;
    virtual bool DontAllowInteraction(Vec2 position) const = 0;

private:
    bool MayBegin(Vec2 position, bool checkInteraction) const;
    /// Paints a stroke's last sample, and takes the snapshot if no other stroke is going on.
    void Finish(BrushContext& context, Vec2 position);

    Handle<CanvasController> _canvas;
    PaintingType _paintingType = PaintingType::None;
    bool _automakeSnapshotOnLineEnd = true;  ///< Not consulted.
    Contexts _contextByLineId;
    std::map<int, Handle<LineConfig>> _linesOutside;  ///< Those that have left the input rectangle and may come back.
    float _leftBorder = 0;
    float _rightBorder = 0;
};

/// The camera of a painting scene, which draws where the pointer is. It needs a `TintoraRaycaster` on its object.
/// Further fields: `LineConfig`, `ZoomOnMouseScroll`, `CameraSize`.
class ScreenCameraController final : public InputController, public IPressReceiver, public IClickReceiver {
public:
    static void Describe(Type<ScreenCameraController>& type);

    Camera& GetCamera() const { return *_camera; }
    CameraSizeHandler& CameraSize() { return _cameraSize; }
    /// Drawn over the camera's picture, and emptied at the end of every frame.
    CommandList& CommandBuffer() const { return *_commandBuffer; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override;
    bool DontAllowInteraction(Vec2 /*position*/) const override { return false; }

    Step EmptyCommandsEachFrame();
    /// None outside the input rectangle.
    std::optional<Vec2> DrawablePosition(const PointerEvent& event) const;
    void StopDrawing(Vec2 screenPoint);
    void HandleZoomOnScroll();

    Handle<LineConfig> _lineConfig;
    bool _zoomOnMouseScroll = false;
    CameraSizeHandler _cameraSize;

    Handle<Camera> _camera;
    std::shared_ptr<CommandList> _commandBuffer = std::make_shared<CommandList>();
    Step _emptying;
    std::optional<int> _drawingPointer;
};

/// Gives every ray that meets nothing else to its own object, which has the camera. Field: `_canvasController`.
class TintoraRaycaster final : public Raycaster {
public:
    static void Describe(Type<TintoraRaycaster>& type);

    std::optional<RayHit> Cast(Vec2 screenPoint) override;

private:
    Handle<CanvasController> _canvasController;
};

/// Draws a stroke that follows its object. Fields: `LineId`, `LineConfig`, `ScreenCameraController`, `IsEnabled`.
class DrawingSceneObjectController final : public Component {
public:
    static void Describe(Type<DrawingSceneObjectController>& type);

    void SetStatus(bool drawing) { _isDrawing = drawing; }

private:
    void OnUpdate() override;

    int _lineId = 0;
    Handle<LineConfig> _lineConfig;
    Handle<ScreenCameraController> _input;
    bool _isDrawing = true;
    bool _wasDrawing = false;
};

}  // namespace Morwick::Tintora
