#pragma once

#include <cstdint>

#include "runtime/core/math.h"
#include "runtime/tween/tween.h"

namespace Morwick {

enum class Dimension : std::uint8_t { X, Y, Z };
using CoordinateType = Dimension;
enum class DirectionByDimension { Left, Up, Right, Down, Forward, Backward };
enum class Direction { Backward = -1, None, Forward };
enum class XorYDirection : std::uint8_t { LeftOrUp, RightOrDown };

namespace CoordinateExtension {
float GetValue(Vec3 vector, CoordinateType coordinateType);
}

namespace DirectionExtension {

constexpr int Sign(DirectionByDimension direction) {
    return direction == DirectionByDimension::Left || direction == DirectionByDimension::Down ? -1 : 1;
}
constexpr int Sign(Direction direction) { return direction == Direction::Backward ? -1 : 1; }

}  // namespace DirectionExtension

/// Single coordinates of an object's world position, or of a rectangle's anchored one. The others are kept.
namespace TransformExtension {

inline constexpr Vec2 Vector2Pivot{0.5F, 0.5F};

void SetX(SceneObject& object, float newValue);
void SetY(SceneObject& object, float newValue);
void SetZ(SceneObject& object, float newValue);
void AddX(SceneObject& object, float additionalValue);
void AddY(SceneObject& object, float additionalValue);
void AddZ(SceneObject& object, float additionalValue);
void SetXY(SceneObject& object, Vec2 newXY);
void SetXY(SceneObject& object, const SceneObject& from);
inline void SetPositionXY(SceneObject& object, Vec2 newXY) { SetXY(object, newXY); }
inline void ZeroXY(SceneObject& object) { SetXY(object, Vec2(0)); }

void SetLocalX(SceneObject& object, float newValue);
void SetLocalY(SceneObject& object, float newValue);
void SetLocalZ(SceneObject& object, float newValue);

void SetX(RectTransform& rect, float newValue);
void SetY(RectTransform& rect, float newValue);

// How far one edge lies inside its anchor.
void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);
void SetTop(RectTransform& rect, float top);
void SetBottom(RectTransform& rect, float bottom);

void SetPositionByDimension(SceneObject& object, Dimension dimension, float newValue);
float GetPositionByDimension(const SceneObject& object, Dimension dimension);
/// `Z` sets the world z.
void SetPositionByDimension(RectTransform& rect, Dimension dimension, float newValue);
/// `Z` throws `ArgumentError`.
float GetPositionByDimension(const RectTransform& rect, Dimension dimension);

Tween DOMove(SceneObject& object, Dimension dimension, float targetValue, float duration);

/// The direction only picks the axis: the value brings its own sign.
void Add(SceneObject& object, DirectionByDimension direction, float value);
float GetValue(const SceneObject& object, DirectionByDimension direction);

}  // namespace TransformExtension

}  // namespace Morwick
