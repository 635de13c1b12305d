/*
 * Turns elapsed time into an eased value. Time over duration is clamped to 0..1, bent by the
 * chosen curve, then used to scale the change. Curves other than Linear and EaseInOutBack are
 * built from a table of ten ease-ins.
 */
#include "painting/easing.h"

#include <array>
#include <cmath>

#include "runtime/tween/ease.h"

namespace Morwick::Tintora {
namespace {

template <Ease EaseIn>
float Known(float t) {
    return Evaluate(EaseIn, t);
}

float Quint(float t) { return t * t * t * t * t; }
// Without the test, t = 0 would give 2^-10, about 0.001, and the move would not begin exactly at
// its start.
float Expo(float t) { return t > 0 ? std::exp2(10 * (t - 1)) : 0; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

/// The ease-in of each family, in the order of `TweenType`.
constexpr std::array<float (*)(float), 10> Families{
    Known<Ease::InQuad>,    Known<Ease::InCubic>, Known<Ease::InQuart>, Quint, Known<Ease::InSine>, Expo, Circ,
    Known<Ease::InElastic>, Known<Ease::InBack>,  Known<Ease::InBounce>};

float Progress(TweenType type, float t) {
    if (type == TweenType::Linear) return t;
    if (type == TweenType::EaseInOutBack) return Evaluate(Ease::InOutBack, t);
    // Each family takes four values after Linear, so enum and table must keep the same order:
    // EaseOutCubic is 6, giving index 5, family 1, variant 1.
    const auto index = static_cast<std::size_t>(type) - 1;
    const auto in = Families.at(index / 4);
    const auto out = [in](float x) { return 1 - in(1 - x); };
    switch (index % 4) {
        case 0: return in(t);
        case 1: return out(t);
        case 2: return t < 0.5F ? in(2 * t) / 2 : (1 + out(2 * t - 1)) / 2;
        default: return t < 0.5F ? out(2 * t) / 2 : (1 + in(2 * t - 1)) / 2;
    }
}

}  // namespace

float ChangeFloat(TweenType type, float time, float start, float change, float duration) {
    // A duration of zero or less counts as finished and gives start + change.
    return start + change * Progress(type, duration > 0 ? Clamp01(time / duration) : 1);
}

Vec3 ChangeVector(TweenType type, float time, Vec3 start, Vec3 change, float duration) {
    return start + change * ChangeFloat(type, time, 0, 1, duration);
}

}  // namespace Morwick::Tintora
