#pragma once

#include "runtime/core/math.h"

namespace Morwick::Tintora {

// clang-format off
enum class TweenType {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutInQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseOutInCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseOutInQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseOutInQuint,
    EaseInSine, EaseOutSine, EaseInOutSine, EaseOutInSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseOutInExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseOutInCirc,
    EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseOutInElastic,
    EaseInBack, EaseOutBack, EaseInOutBack, EaseOutInBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseOutInBounce,
};
// clang-format on

/// The value at `time` of a move from `start` by `change` that takes `duration`.
float ChangeFloat(TweenType type, float time, float start, float change, float duration);
Vec3 ChangeVector(TweenType type, float time, Vec3 start, Vec3 change, float duration);

}  // namespace Morwick::Tintora
