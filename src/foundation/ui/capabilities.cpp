/*
 * Converts colours to and from hexadecimal text, and tweens a colour through its interface.
 */
#include "foundation/ui/capabilities.h"

#include <fmt/core.h>

#include <charconv>

#include "runtime/core/errors.h"

namespace Morwick::ColorExtension {

std::string ColorToHex(Color32 color) { return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b); }

Color HexToColor(std::string_view hex) {
    // Only the first six digits are read: "FF8000CC" gives 255, 128, 0 and an alpha of 255.
    if (hex.size() < 6) throw ArgumentError(fmt::format("The colour \"{}\" has fewer than six digits", hex), "hex");
    const auto byteAt = [hex](std::size_t index) {
        std::uint8_t value = 0;
        const char* end = hex.data() + index + 2;
        // Parsing "1G" stops after the 1, so the end pointer shows the bad digit.
        if (std::from_chars(hex.data() + index, end, value, 16).ptr != end) {
            throw FormatError(fmt::format("The colour \"{}\" is not hexadecimal", hex));
        }
        return value;
    };
    return ToColor({byteAt(0), byteAt(2), byteAt(4), 255});
}

Tween DOColor(IColor& target, Color endValue, float duration) {
    // The cast throws std::bad_cast if the object is not Tracked.
    return Tweens::To(
        dynamic_cast<Tracked&>(target), [&target] { return target.GetColor(); },
        [&target](Color color) { target.SetColor(color); }, endValue, duration);
}

}  // namespace Morwick::ColorExtension
