/*
 * Converts colours between floats and bytes, wraps and rounds numbers, turns Euler angles into
 * rotations and back, and evaluates keyed curves. DeltaAngle and ToEuler rely on Repeat for their
 * ranges. Curve::Through sets the slopes that Curve::Evaluate later blends.
 */
#include "runtime/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Morwick {

Color32 ToColor32(Color color) {
    // NaN becomes 0, since it fails Clamp01's first comparison; 0.5 gives 127.5, which rounds to
    // 128.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color ToColor(Color32 color) {
    const auto toFloat = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {toFloat(color.r), toFloat(color.g), toFloat(color.b), toFloat(color.a)};
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value such as -1e-9 with length 360 rounds up to 360 itself, which must
    // become 0; NaN ends as 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamps as double because the largest int has no exact float, and casting an out-of-range
    // value is undefined.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    const Quat aboutZ = glm::angleAxis(angles.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return aboutZ;
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
    Vec3 angles(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // At the poles y and z turn about the same axis, so y takes it all.
    if (std::abs(sinX) > 0.99999F) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    angles = glm::degrees(angles);
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Curve Curve::Through(const std::vector<Vec2>& points) {
    Curve curve;
    for (const Vec2 point : points) {
        Key key{point.x, point.y};
        // Equal times leave the slopes at 0 and make a jump. The points must already be in time
        // order, as nothing sorts them.
        if (!curve.keys.empty() && key.time > curve.keys.back().time) {
            Key& previous = curve.keys.back();
            key.slopeIn = previous.slopeOut = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // With both slopes equal to the chord's, this reduces to a straight line; with both 0, going
    // from 0 to 10 gives 1.5625 at t = 0.25.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slopeOut * rest - next->slopeIn * t);
}

}  // namespace Morwick
