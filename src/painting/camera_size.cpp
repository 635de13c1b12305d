#include "painting/camera_size.h"

#include <algorithm>
#include <array>

#include "runtime/core/screen.h"

namespace Morwick::Tintora {
namespace {

constexpr std::array<float, 4> RotationByOrientation{0, 180, 90, -90};
constexpr float WaterPaintingSize = 1024;

}  // namespace

Rect ViewportFor(PaintingType type, Vec2 screen) {
    if (type == PaintingType::WaterPainting) return {0.05F, 0.05F, 0.9F, 0.9F};
    if (type != PaintingType::DefaultPaint) return {0, 0, 1, 1};
    // A square between the buttons down the left side and the brushes, centred a little left of the middle: as tall
    // as the screen, but no wider than two thirds of it, or on a screen narrower than 3:2 the brushes would cover it.
    const float side = std::min(screen.y, screen.x * 2 / 3);
    const Vec2 share = Vec2(side) / screen;
    return {0.44F - share.x / 2, (1 - share.y) / 2, share.x, share.y};
}

void CameraSizeHandler::Margins::Describe(Type<Margins>& type) {
    type.Field("left", &Margins::left)
        .Field("right", &Margins::right)
        .Field("top", &Margins::top)
        .Field("bottom", &Margins::bottom);
}

void CameraSizeHandler::Describe(Type<CameraSizeHandler>& type) {
    type.Field("Orientation", &CameraSizeHandler::_orientation)
        .Field("BackgroundColor", &CameraSizeHandler::_backgroundColor)
        .Field("ViewPortRect", &CameraSizeHandler::_viewPortRect)
        .Field("ViewPortOffset", &CameraSizeHandler::_viewPortOffset)
        .Field("CanvasMargin", &CameraSizeHandler::_canvasMargin)
        .Field("MaxSpeed", &CameraSizeHandler::_maxSpeed)
        .Field("MovementTime", &CameraSizeHandler::_movementTime)
        .Field("MovementType", &CameraSizeHandler::_movementType);
}

void CameraSizeHandler::Init(Camera& camera, CanvasController& canvas, PaintingType type) {
    _camera = camera;
    _canvas = canvas;
    SetupCameraParameters(type);
}

void CameraSizeHandler::SetupCameraParameters(PaintingType type) {
    _camera->Object().SetLocalPosition({0, 0, 0});
    _camera->Object().SetEuler({0, 0, RotationByOrientation.at(static_cast<std::size_t>(_orientation))});
    _camera->SetAspect(std::nullopt);
    _camera->SetClear(CameraClear::Nothing);
    SetupCameraViewPort(type);
}

void CameraSizeHandler::SetupCameraViewPort(PaintingType type) {
    _viewPortRect = ViewportFor(type, Screen::Size());
    _camera->SetViewport(_viewPortRect);
    const Rect pixels = _camera->PixelRect();
    const auto [left, right, top, bottom] = _viewPortOffset;
    _camera->SetPixelRect(Rect::Between(pixels.Min() + Vec2(left, bottom), pixels.Max() - Vec2(right, top)));
    // Fitted only now, to the shape of the viewport just set: that of the whole screen is wider on a 4:3 one.
    if (type == PaintingType::WaterPainting) {
        _camera->SetSize(WaterPaintingSize);
    } else if (_canvas->IsReady()) {
        _camera->SetSize(FittedSize());
    }
}

float CameraSizeHandler::FittedSize() const {
    const bool upright =
        _orientation == CameraOrientation::Vertical90 || _orientation == CameraOrientation::VerticalMinus90;
    // Along the view's height lies the page's height, or its width when the camera is turned a quarter.
    const Vec2 page = upright ? Vec2(_canvas->Height(), _canvas->Width()) : _canvas->Size();
    return std::max(page.y, page.x / _camera->Aspect()) / 2;
}

void CameraSizeHandler::SetCameraNewOrthoSize(float size) {
    const float fitted = FittedSize();
    _camera->SetSize(std::min(std::max(size, fitted / (_canvas->CamMaxZoomInPercent() / 100)), fitted));
}

void CameraSizeHandler::CheckBounds() {
    const Vec2 centre = _canvas->Object().Position();
    const Vec2 spare = (_canvas->Size() - _camera->View().Size()) / 2.0F;
    _startPosition = _camera->Object().Position();
    _cameraMoveVector = {};
    for (const int axis : {0, 1}) {
        const float reach = spare[axis] > 0 ? std::abs(spare[axis] + _canvasMargin[axis]) : 0;
        const float target = std::clamp(_startPosition[axis], centre[axis] - reach, centre[axis] + reach);
        _cameraMoveVector[axis] = target - _startPosition[axis];
    }
    _easeTime = 0;
    _moving = _cameraMoveVector != Vec3(0);
}

void CameraSizeHandler::ApplySize() {
    if (!_moving) return;
    _camera->Object().SetPosition(
        ChangeVector(_movementType, _easeTime, _startPosition, _cameraMoveVector, _movementTime));
    _moving = _easeTime <= _movementTime;
    _easeTime += Time::Delta();
}

}  // namespace Morwick::Tintora
