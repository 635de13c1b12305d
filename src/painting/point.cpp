/*
 * Colour conversion comes first, and PointColor builds on it to keep its RGBA and HSV forms in
 * step: a change to one form recomputes the other. Point adds a copy that spares the position and
 * a text form.
 */
#include "painting/point.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Morwick::Tintora {

Hsv ColorUtil::RgbToHsv(Color color) {
    const float max = std::max({color.r, color.g, color.b});
    // Leaves before the division by `max` below; the next test does the same for greys, whose
    // spread is zero.
    if (max == 0) return {-1, 0, 0};
    const float spread = max - std::min({color.r, color.g, color.b});
    if (spread == 0) return {0, 0, max};
    // Sectors run from red at 0 through green at 2 to blue at 4. For (1, 0, 0.5) this gives -0.5,
    // which wraps to 5.5 and a hue of about 0.917.
    const float sector = max == color.r   ? (color.g - color.b) / spread
                         : max == color.g ? 2 + (color.b - color.r) / spread
                                          : 4 + (color.r - color.g) / spread;
    return {(sector < 0 ? sector + 6 : sector) / 6, spread / max, max};
}

Color ColorUtil::HsvToRgb(Hsv hsv) {
    const auto [h, s, v] = hsv;
    const float sector = std::trunc(h * 6);
    // Written as a negation so that NaN fails it too. Black's hue of -1 gives sector -6 and ends
    // here.
    if (!(sector >= 0 && sector <= 6)) return Color::Black;
    const float f = h * 6 - sector;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const std::array<Color, 6> bySector{{{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
    // A hue of 1 gives sector 6, which wraps to 0 with `f` at 0, hence red.
    return bySector[static_cast<int>(sector) % 6];
}

void PointColor::SetColor(Color color) {
    _rgba = color;
    UpdateHSVBaseOnRGB();
}

void PointColor::SetRgbChannel(float& channel, float value) {
    if (std::exchange(channel, value) != value) UpdateHSVBaseOnRGB();
}

void PointColor::SetHsvChannel(float& channel, float value) {
    // The HSV side isn't recomputed from the result, so the hue survives a saturation of 0 and
    // returns when that is raised again.
    if (std::exchange(channel, value) != value) UpdateRGBBaseOnHSV();
}

void Point::CopyAllExceptPosition(const Point& other) {
    const Vec2 kept = position;
    *this = other;
    position = kept;
}

std::string Point::ToString() const {
    const auto vector = [](Vec2 value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); };
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    // An interpolated point shows its stored number as basePointId but -1 as BasePointId.
    // Material, colour and `withinArea` are left out.
    return fmt::format(
        "[Point: Pos={}, Sz={}, Vlcty={}, Rot={}, Scale={}, Time={}, Status={}, basePointId={}, IsBasePoint={}, "
        "BasePointId={}, IsFirstBasePointFromInput={}, Offset={}]",
        vector(position), vector(size), velocity, rotation, scale, time, EnumName(status), basePointId,
        flag(isBasePoint), BasePointId(), flag(IsFirstBasePointFromInput()), vector(offset));
}

}  // namespace Morwick::Tintora
