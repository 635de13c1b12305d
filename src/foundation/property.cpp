/*
 * Copies an object's pose into properties that tell their listeners, skipping frames in which the
 * object reports no change. Differences too small to matter are held back.
 */
#include "foundation/property.h"

namespace Morwick {

namespace {

constexpr float SmallestMove = 1e-5F;
constexpr float SameRotationDot = 0.999999F;

void Follow(Property<Vec3>& property, Vec3 value) {
    const Vec3 change = value - property.Value();
    // Compares with the last value told, not the last frame's, so a slow drift adds up until it is
    // reported.
    if (glm::dot(change, change) >= SmallestMove * SmallestMove) property.SetValue(value);
}

}  // namespace

Property<Vec3>& TransformProperty::PositionProperty() {
    return _positionProperty ? *_positionProperty : _positionProperty.emplace(Object().Position());
}

Property<Vec3>& TransformProperty::ScaleProperty() {
    return _scaleProperty ? *_scaleProperty : _scaleProperty.emplace(Object().LocalScale());
}

Property<Quat>& TransformProperty::RotationProperty() {
    return _rotationProperty ? *_rotationProperty : _rotationProperty.emplace(Object().Rotation());
}

void TransformProperty::OnUpdate() {
    if (!Object().HasChanged()) return;
    Follow(PositionProperty(), Object().Position());
    const Quat rotation = Object().Rotation();
    // The dot product of two unit quaternions nears 1 as the rotations come together.
    if (glm::dot(CurrentRotation(), rotation) <= SameRotationDot) RotationProperty().SetValue(rotation);
    Follow(ScaleProperty(), Object().LocalScale());
    Object().ClearChanged();
}

}  // namespace Morwick
