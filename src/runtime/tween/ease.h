#pragma once

namespace Morwick {

/// How a tween's progress follows its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The progress at `time` in [0, 1]: exactly 0 and 1 at the ends, and beyond them in between for some eases.
float Evaluate(Ease ease, float time);

}  // namespace Morwick
