#include "foundation/screen_ratio.h"

#include "runtime/core/screen.h"

namespace Morwick {

RatioType ScreenRatioType::GetRatioType() {
    if (_ratioType == RatioType::None) {
        const float ratio = Screen::Aspect();
        _ratioType = ratio >= HDPlusRatio ? RatioType::HDPlus : ratio >= HDRatio ? RatioType::HD : RatioType::SD;
    }
    return _ratioType;
}

}  // namespace Morwick
