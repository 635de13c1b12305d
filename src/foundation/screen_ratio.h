#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

enum class RatioType { None, SD, HD, HDPlus };

/// Tells how wide the screen is for its height.
class ScreenRatioType final : public Component {
public:
    static constexpr float HDRatio = 1.7F;
    static constexpr float HDPlusRatio = 2.1F;

    /// Worked out at the first call, and then kept.
    RatioType GetRatioType();

private:
    RatioType _ratioType = RatioType::None;
};

/// A value for one class of screens.
template <class T>
class RatioTypeData {
public:
    static void Describe(Type<RatioTypeData>& type) {
        type.Field("_ratioType", &RatioTypeData::_ratioType).Field("_value", &RatioTypeData::_value);
    }

    RatioType GetRatioType() const { return _ratioType; }
    const T& Value() const { return _value; }

private:
    RatioType _ratioType = RatioType::None;
    T _value{};
};

using RatioTypeVectorData = RatioTypeData<Vec3>;

}  // namespace Morwick
