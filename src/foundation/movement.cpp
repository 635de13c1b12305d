/*
 * Slides and zooms a camera with tweens, and steps an item along one axis between limits. Each
 * camera component kills its last tween before it starts another, so its own tweens don't compete
 * for one value. The border works out its limits on creation, and the item mover asks it before
 * each step.
 */
#include "foundation/movement.h"

#include "foundation/ui/touch.h"
#include "runtime/graphics/camera.h"

namespace Morwick {

void CameraAlignment::Describe(Type<CameraAlignment>& type) {
    type.Field("_cameraTransform", &CameraAlignment::_cameraTransform)
        .Field("_movementSpeed", &CameraAlignment::_movementSpeed)
        .Method("Align", &CameraAlignment::Align);
}

Tween CameraAlignment::Align(Vec2 toPosition) {
    // From (0, 0) to (3, 4) at speed 2 the slide takes 2.5 seconds, though x travels only 3.
    const float distance = glm::distance(Vec2(_cameraTransform->Position()), toPosition);
    _moveTween.Kill();
    _moveTween = Tweens::MoveX(*_cameraTransform, toPosition.x, distance == 0 ? 0 : distance / _movementSpeed);
    return _moveTween;
}

void CameraZoom::Describe(Type<CameraZoom>& type) {
    type.Field("_camera", &CameraZoom::_camera)
        .Field("_zoomInSize", &CameraZoom::_zoomInSize)
        .Field("_zoomOutSize", &CameraZoom::_zoomOutSize)
        .Field("_duration", &CameraZoom::_duration)
        .Method("Zoom", &CameraZoom::Zoom);
}

void CameraZoom::Zoom(bool zoomOut) {
    Camera& camera = *_camera;
    _cameraZoomTweener.Kill();
    // A zoom that is reversed half way still gets the whole duration.
    _cameraZoomTweener = Tweens::To(
        camera, [&camera] { return camera.Size(); }, [&camera](float size) { camera.SetSize(size); },
        zoomOut ? _zoomOutSize : _zoomInSize, _duration);
}

void ItemMovementBorder::Describe(Type<ItemMovementBorder>& type) {
    type.Field("_firstBorder", &ItemMovementBorder::_firstBorder)
        .Field("_secondBorder", &ItemMovementBorder::_secondBorder)
        .Field("_camera", &ItemMovementBorder::_camera)
        .Field("_borderByCoordinate", &ItemMovementBorder::_borderByCoordinate);
}

void ItemMovementBorder::OnCreated() {
    const float first = CoordinateExtension::GetValue(_firstBorder->Position(), _borderByCoordinate);
    const float second = CoordinateExtension::GetValue(_secondBorder->Position(), _borderByCoordinate);
    // With size 6 and aspect 1.5, markers at -20 and 20 leave -11 to 11. A later zoom doesn't
    // change these limits.
    const float halfWidth = _camera->Size() * _camera->Aspect();
    _minBorderValue = std::min(first, second) + halfWidth;
    _maxBorderValue = std::max(first, second) - halfWidth;
}

void ItemMovementInArea::Describe(Type<ItemMovementInArea>& type) {
    type.Field("_itemToMove", &ItemMovementInArea::_itemToMove)
        .Field("_moveAmount", &ItemMovementInArea::_moveAmount)
        .Field("_direction", &ItemMovementInArea::_direction)
        .Field("_pointerHoverHandler", &ItemMovementInArea::_pointerHoverHandler)
        .Field("_movementBorder", &ItemMovementInArea::_movementBorder);
}

void ItemMovementInArea::OnCreated() {
    _moveStep = Time::Delta() * _moveAmount * static_cast<float>(DirectionExtension::Sign(_direction));
}

void ItemMovementInArea::OnEnabled() {
    ListenWhileEnabled(_pointerHoverHandler->OnPointerHovered, &ItemMovementInArea::Move);
}

void ItemMovementInArea::Move() {
    // Tests the place after the step: with a limit of 11 and a step of 0.3, an item at 10.8 stays
    // there. The direction and the border must use the same axis, since only bare numbers are
    // compared.
    if (_movementBorder->IsInside(TransformExtension::GetValue(*_itemToMove, _direction) + _moveStep)) {
        TransformExtension::Add(*_itemToMove, _direction, _moveStep);
    }
}

}  // namespace Morwick
