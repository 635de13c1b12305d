/*
 * Reads, writes and animates single coordinates of a position. Setting one coordinate fetches the
 * whole current position, replaces that component and puts the result back, so the others keep the
 * values they have at that moment. Scene objects are handled in world space unless a name says
 * local, while rectangles use their anchored position for x and y. Calls that take a direction
 * first reduce it to an axis and then share the code for dimensions.
 */
#include "foundation/transform_extension.h"

#include "runtime/scene/rect_transform.h"

namespace Morwick {

namespace {

// The enum can hold any byte, for instance 3 from a cast, and being unsigned it needs no lower
// check.
bool IsAxis(Dimension dimension) { return dimension <= Dimension::Z; }

// The dimension becomes an index, so callers must pass a real axis. The vector is a copy: (1, 2,
// 3) with `Y` and 5 gives (1, 5, 3).
Vec3 With(Vec3 vector, Dimension dimension, float value) {
    vector[static_cast<int>(dimension)] = value;
    return vector;
}

// None for a value outside the enum, which `Add` ignores and `GetValue` turns into an exception.
std::optional<Dimension> AxisOf(DirectionByDimension direction) {
    using enum DirectionByDimension;
    if (direction == Left || direction == Right) return Dimension::X;
    if (direction == Up || direction == Down) return Dimension::Y;
    if (direction == Forward || direction == Backward) return Dimension::Z;
    return std::nullopt;
}

}  // namespace

// Throws where `GetPositionByDimension` for scene objects answers 0, since that one tests the axis
// before calling here.
float CoordinateExtension::GetValue(Vec3 vector, CoordinateType coordinateType) {
    if (!IsAxis(coordinateType)) throw ArgumentError("The coordinate is out of range", "coordinateType");
    return vector[static_cast<int>(coordinateType)];
}

namespace TransformExtension {

void SetX(SceneObject& object, float newValue) { SetPositionByDimension(object, Dimension::X, newValue); }
void SetY(SceneObject& object, float newValue) { SetPositionByDimension(object, Dimension::Y, newValue); }
void SetZ(SceneObject& object, float newValue) { SetPositionByDimension(object, Dimension::Z, newValue); }

void AddX(SceneObject& object, float additionalValue) { SetX(object, object.Position().x + additionalValue); }
void AddY(SceneObject& object, float additionalValue) { SetY(object, object.Position().y + additionalValue); }
void AddZ(SceneObject& object, float additionalValue) { SetZ(object, object.Position().z + additionalValue); }

void SetXY(SceneObject& object, Vec2 newXY) { object.SetPosition({newXY, object.Position().z}); }
void SetXY(SceneObject& object, const SceneObject& from) { SetXY(object, Vec2(from.Position())); }

void SetLocalX(SceneObject& object, float newValue) {
    object.SetLocalPosition(With(object.LocalPosition(), Dimension::X, newValue));
}

void SetLocalY(SceneObject& object, float newValue) {
    object.SetLocalPosition(With(object.LocalPosition(), Dimension::Y, newValue));
}

void SetLocalZ(SceneObject& object, float newValue) {
    object.SetLocalPosition(With(object.LocalPosition(), Dimension::Z, newValue));
}

void SetX(RectTransform& rect, float newValue) { rect.SetAnchoredPosition({newValue, rect.AnchoredPosition().y}); }
void SetY(RectTransform& rect, float newValue) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, newValue}); }

void SetLeft(RectTransform& rect, float left) { rect.SetOffsets({left, rect.OffsetMin().y}, rect.OffsetMax()); }
// The upper offset grows outwards, hence the minus here and in `SetTop`: a `right` of 10 stores
// -10, which puts the edge 10 inside its anchor. The lower offset already grows inwards and is
// stored as it is.
void SetRight(RectTransform& rect, float right) { rect.SetOffsets(rect.OffsetMin(), {-right, rect.OffsetMax().y}); }
void SetTop(RectTransform& rect, float top) { rect.SetOffsets(rect.OffsetMin(), {rect.OffsetMax().x, -top}); }
void SetBottom(RectTransform& rect, float bottom) { rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax()); }

// A dimension that is no axis changes nothing.
void SetPositionByDimension(SceneObject& object, Dimension dimension, float newValue) {
    if (IsAxis(dimension)) object.SetPosition(With(object.Position(), dimension, newValue));
}

float GetPositionByDimension(const SceneObject& object, Dimension dimension) {
    return IsAxis(dimension) ? CoordinateExtension::GetValue(object.Position(), dimension) : 0;
}

// The three cases don't share a space: x and y are anchored, z is the world position of the
// rectangle's object. Only x and y can be read back through the matching getter.
void SetPositionByDimension(RectTransform& rect, Dimension dimension, float newValue) {
    switch (dimension) {
        case Dimension::X: return SetX(rect, newValue);
        case Dimension::Y: return SetY(rect, newValue);
        case Dimension::Z: return SetZ(rect.Object(), newValue);
    }
}

float GetPositionByDimension(const RectTransform& rect, Dimension dimension) {
    if (dimension == Dimension::X) return rect.AnchoredPosition().x;
    if (dimension == Dimension::Y) return rect.AnchoredPosition().y;
    throw ArgumentError("Dimension Z for RectTransfrom is invalid");
}

// A dimension that is no axis gives an empty tween. The setter fetches the position again at each
// step, so tweens on different axes of one object can run together without undoing each other.
// Both lambdas hold the object by reference, so it must outlive their use.
Tween DOMove(SceneObject& object, Dimension dimension, float targetValue, float duration) {
    if (!IsAxis(dimension)) return {};
    return Tweens::To(
        object, [&object, dimension] { return GetPositionByDimension(object, dimension); },
        [&object, dimension](float value) { SetPositionByDimension(object, dimension, value); }, targetValue, duration);
}

// From x = 5, adding 2 with `Left` gives 7, not 3. An unknown direction does nothing, as the axis
// is tested before `GetValue` could throw.
void Add(SceneObject& object, DirectionByDimension direction, float value) {
    if (const auto axis = AxisOf(direction)) SetPositionByDimension(object, *axis, GetValue(object, direction) + value);
}

float GetValue(const SceneObject& object, DirectionByDimension direction) {
    const auto axis = AxisOf(direction);
    if (!axis) throw ArgumentError("The direction is out of range", "direction");
    return GetPositionByDimension(object, *axis);
}

}  // namespace TransformExtension

}  // namespace Morwick
