#pragma once

#include "runtime/tween/tween.h"

namespace Morwick {

namespace TweenerExtension {

/// Replaces the tween's completion with `action`, which may be empty, followed by killing the tween.
inline Tween OnCompleteWithKill(const Tween& tween, const Tracked& owner, Tween::Callback action = {}) {
    return tween.OnComplete(owner, [tween, action = std::move(action)] {
        if (action) action();
        tween.Kill();
    });
}

}  // namespace TweenerExtension

namespace TweenExtension = TweenerExtension;

}  // namespace Morwick
