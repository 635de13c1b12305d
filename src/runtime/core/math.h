#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Morwick {

// y is up and angles are degrees, counter-clockwise. Default-constructed vectors are zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The screen that scenes are authored for, in reference pixels, and how many of those make a world unit.
inline constexpr float ReferenceWidth = 1920;
inline constexpr float ReferenceHeight = 1080;
inline constexpr float PixelsPerUnit = 108;

/// A colour with straight alpha; channels run from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// A colour of four bytes, as pictures store it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

/// Clamps and rounds each channel.
Color32 ToColor32(Color color);
Color ToColor(Color32 color);

/// An axis-aligned rectangle, given by its bottom-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// The smallest rectangle that holds both.
inline Rect Union(Rect a, Rect b) { return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max())); }

constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);

/// Interpolates with `t` clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the bounds, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Wraps `value` into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Rounds halves to the even neighbour; NaN gives 0 and values out of range saturate.
int RoundToInt(float value);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

/// A function of time through keys, joined by cubic segments and constant beyond the ends.
struct Curve {
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };

    /// Joins the (time, value) points with straight lines.
    static Curve Through(const std::vector<Vec2>& points);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    std::vector<Key> keys;  ///< In order of time.
};

}  // namespace Morwick
