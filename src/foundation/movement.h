#pragma once

#include "foundation/transform_extension.h"
#include "runtime/scene/component.h"

namespace Morwick {

class Camera;
class PointerHoverHandler;

/// Slides a camera sideways at a steady pace.
class CameraAlignment final : public Component {
public:
    static void Describe(Type<CameraAlignment>& type);

    /// Only x moves, but the whole distance decides the duration.
    Tween Align(Vec2 toPosition);

private:
    void OnDisabled() override { _moveTween.Kill(); }

    Handle<SceneObject> _cameraTransform;
    float _movementSpeed = 1;  ///< In world units a second.
    Tween _moveTween;
};

/// Zooms a camera between two sizes.
class CameraZoom final : public Component {
public:
    static void Describe(Type<CameraZoom>& type);

    void Zoom(bool zoomOut);

private:
    Handle<Camera> _camera;
    float _zoomInSize = 6;
    float _zoomOutSize = 9;
    float _duration = 0.3F;
    Tween _cameraZoomTweener;
};

/// The span between two markers, less half the camera's width at each end, whichever the axis.
class ItemMovementBorder final : public Component {
public:
    static void Describe(Type<ItemMovementBorder>& type);

    bool IsInside(Vec3 position) const {
        return IsInside(CoordinateExtension::GetValue(position, _borderByCoordinate));
    }
    bool IsInside(float value) const { return _minBorderValue <= value && value <= _maxBorderValue; }

private:
    void OnCreated() override;

    Handle<SceneObject> _firstBorder;
    Handle<SceneObject> _secondBorder;
    Handle<Camera> _camera;
    CoordinateType _borderByCoordinate = CoordinateType::X;
    float _minBorderValue = 0;
    float _maxBorderValue = 0;
};

/// Moves an item one step in every frame in which the pointer hovers over an area, up to a border.
class ItemMovementInArea final : public Component {
public:
    static void Describe(Type<ItemMovementInArea>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void Move();

    Handle<SceneObject> _itemToMove;
    float _moveAmount = 10;  ///< In world units a second, at the frame rate of its creation.
    DirectionByDimension _direction = DirectionByDimension::Left;
    Handle<PointerHoverHandler> _pointerHoverHandler;
    Handle<ItemMovementBorder> _movementBorder;
    float _moveStep = 0;
};

}  // namespace Morwick
