#pragma once

#include <string>

#include "runtime/core/codecs.h"
#include "runtime/graphics/material.h"

namespace Morwick::Tintora {

/// Hue, saturation and value, each from 0 to 1. Black has the hue -1.
struct Hsv {
    float h = 0, s = 0, v = 0;

    bool operator==(const Hsv&) const = default;
};

namespace ColorUtil {

Hsv RgbToHsv(Color color);
/// Opaque. A hue of 1 is red again; one far outside the range gives black.
Color HsvToRgb(Hsv hsv);

}  // namespace ColorUtil

/// A colour that is kept as both RGBA and HSV: changing a channel of one works out the other. Written as a colour.
class PointColor {
public:
    PointColor() = default;
    explicit PointColor(Color color) { SetColor(color); }
    static PointColor White() { return PointColor(Color::White); }

    Color GetColor() const { return _rgba; }
    void SetColor(Color color);

    float Alpha() const { return _rgba.a; }
    float R() const { return _rgba.r; }
    float G() const { return _rgba.g; }
    float B() const { return _rgba.b; }
    float H() const { return _hsv.h; }
    float S() const { return _hsv.s; }
    float V() const { return _hsv.v; }
    void SetAlpha(float alpha) { _rgba.a = alpha; }
    void SetR(float value) { SetRgbChannel(_rgba.r, value); }
    void SetG(float value) { SetRgbChannel(_rgba.g, value); }
    void SetB(float value) { SetRgbChannel(_rgba.b, value); }
    void SetH(float value) { SetHsvChannel(_hsv.h, value); }
    void SetS(float value) { SetHsvChannel(_hsv.s, value); }
    void SetV(float value) { SetHsvChannel(_hsv.v, value); }

    void UpdateHSVBaseOnRGB() { _hsv = ColorUtil::RgbToHsv(_rgba); }
    void UpdateRGBBaseOnHSV() { _rgba = ColorUtil::HsvToRgb(_hsv).WithAlpha(_rgba.a); }

private:
    void SetRgbChannel(float& channel, float value);
    void SetHsvChannel(float& channel, float value);

    Color _rgba = Color::White;
    Hsv _hsv{0.5F, 0.97F, 0.97F};
};

enum class PointStatus {
    NotSet = 0,
    PositionSet = 2,
    Temporary = 4,     ///< Shown for this frame only.
    ReadyToApply = 8,  ///< To be stamped into the painting, once.
    NotCopiedToCanvas = 14,
    CopiedToCanvas = 16,
};

/// Which of a stroke's two lists a filter works on.
enum class PointType { BasePoint = 1, InterpolatedPoint = 2, Both = 3 };

/// For the enumerations whose values are sets of bits.
template <class Flags>
constexpr bool HasFlag(Flags flags, Flags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// An input sample (a base point), or a place at which a swatch is stamped. Lengths are world units.
struct Point {
    Vec2 FinalPosition() const { return position + offset; }
    int BasePointId() const { return isBasePoint ? basePointId : -1; }
    bool IsFirstBasePointFromInput() const { return BasePointId() == 0; }
    bool IsCopied() const { return status == PointStatus::CopiedToCanvas; }

    /// Keeps only the position and the size.
    void Reset() { *this = {.position = position, .size = size}; }
    void CopyAllExceptPosition(const Point& other);
    std::string ToString() const;

    Vec2 position{0};
    Vec2 size{0};  ///< Before `scale`.
    Vec2 offset{0};
    float velocity = 0;  ///< Of the input, in units a second.
    float rotation = 0;
    float scale = 1;
    float time = 0;  ///< Seconds since the stroke began.
    PointStatus status = PointStatus::NotSet;
    Asset<Material> material;
    int basePointId = 0;  ///< The running number of the input sample.
    bool isBasePoint = false;
    /// Lies wholly in the area where its stroke began, so that a renderer may leave out the region test.
    bool withinArea = false;
    PointColor color = PointColor::White();
};

}  // namespace Morwick::Tintora

template <>
struct Morwick::Codec<Morwick::Tintora::PointColor> {
    static void Read(const Data& data, Tintora::PointColor& value, const ReadContext& context) {
        value.SetColor(FromData<Color>(data, context));
    }
    static Data Write(const Tintora::PointColor& value) { return ToData(value.GetColor()); }
};
