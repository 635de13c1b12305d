/*
 * Turns a tween's time into its progress. `Evaluate` settles both ends itself and picks a curve
 * for the time between them, where `Out` and `InOut` build the mirrored forms from an ease-in
 * passed as a function. Nothing here keeps state.
 */
#include "runtime/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Morwick {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158F;  // Goes 10% beyond the end.

// Each family is given by its ease-in; the other two forms are its mirror images.

float Sine(float t) { return 1 - std::cos(t * Pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }
// Below zero until t reaches overshoot / (overshoot + 1), about 0.63 for the plain one: an ease-in
// first pulls back.
float BackBy(float overshoot, float t) { return t * t * ((overshoot + 1) * t - overshoot); }
float Back(float t) { return BackBy(Overshoot, t); }
// `InOut` halves the curve and with it the overshoot; this wider one dips to about -0.2, so that
// 10% remain.
float WideBack(float t) { return BackBy(Overshoot * 1.525F, t); }
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3F); }

float Bounce(float t) {
    // Four parabolas of equal curvature, each a quarter as high as the next.
    const float x = (1 - t) * 2.75F;
    // The pieces meet at zero: at x = 1, both 1 - 1 and 0.25 - 0.25 touch the ground.
    if (x < 1) return 1 - Quad(x);
    if (x < 2) return 0.25F - Quad(x - 1.5F);
    if (x < 2.5F) return 0.0625F - Quad(x - 2.25F);
    return 0.015625F - Quad(x - 2.625F);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Both halves meet at 0.5. For `Quad` at 0.75 this is 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float time) {
    // The ends can't be left to the curves: `Elastic` would start at about -0.0005 rather than 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(time);
        case Ease::OutSine: return Out(Sine, time);
        case Ease::InOutSine: return InOut(Sine, time);
        case Ease::InQuad: return Quad(time);
        case Ease::OutQuad: return Out(Quad, time);
        case Ease::InOutQuad: return InOut(Quad, time);
        case Ease::InCubic: return Cubic(time);
        case Ease::OutCubic: return Out(Cubic, time);
        case Ease::InOutCubic: return InOut(Cubic, time);
        case Ease::InQuart: return Quart(time);
        case Ease::OutQuart: return Out(Quart, time);
        case Ease::InOutQuart: return InOut(Quart, time);
        case Ease::InBack: return Back(time);
        case Ease::OutBack: return Out(Back, time);
        case Ease::InOutBack: return InOut(WideBack, time);
        case Ease::InElastic: return Elastic(time);
        case Ease::OutElastic: return Out(Elastic, time);
        case Ease::InOutElastic: return InOut(Elastic, time);
        case Ease::InBounce: return Bounce(time);
        case Ease::OutBounce: return Out(Bounce, time);
        case Ease::InOutBounce: return InOut(Bounce, time);
    }
    return time;
}

}  // namespace Morwick
