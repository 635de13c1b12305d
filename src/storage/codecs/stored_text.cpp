/*
 * Converts text between UTF-8 and UTF-16 units, and remembers recent strings by how far back they
 * were entered. `ToUnits` and `FromUnits` split and rejoin surrogate pairs, and `Ring` measures
 * with `ToUnits`, so its limits count units and not bytes.
 */
#include "storage/codecs/stored_text.h"
#include "runtime/text/words.h"

#include <algorithm>

namespace Morwick::StoredText {
namespace {

constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;

bool IsIn(char32_t surrogates, char32_t unit) { return unit >= surrogates && unit < surrogates + 0x400; }

}  // namespace

std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    for (const char32_t point : DecodeUtf8(text)) {
        if (point < FirstPaired) {
            units.push_back(static_cast<char16_t>(point));
        } else {
            // U+1F600 gives 0xF600 >> 10 = 0x3D and so 0xD83D, then 0x200 and so 0xDE00. The low
            // ten bits need no subtraction, since 0x10000 has none of them set.
            units.push_back(static_cast<char16_t>(HighSurrogates + ((point - FirstPaired) >> 10)));
            units.push_back(static_cast<char16_t>(LowSurrogates + (point & 0x3FF)));
        }
    }
    return units;
}

std::string FromUnits(std::u16string_view units) {
    std::u32string points;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (IsIn(HighSurrogates, point) && i + 1 < units.size() && IsIn(LowSurrogates, units[i + 1])) {
            point = FirstPaired + ((point - HighSurrogates) << 10) + (char32_t{units[++i]} - LowSurrogates);
        }
        points += point;
    }
    return EncodeUtf8(points);
}

bool IsAscii(std::string_view text) {
    return std::ranges::none_of(text, [](char byte) { return (byte & 0x80) != 0; });
}

std::string FromAscii(std::string_view bytes) {
    std::string text(bytes);
    std::ranges::replace_if(
        text, [](char byte) { return (byte & 0x80) != 0; }, '?');
    return text;
}

void Ring::Enter(const Value& text) {
    const std::size_t length = ToUnits(text.Get<std::string>()).size();
    // `_position` counts entries and isn't reduced, so the 257th overwrites the first.
    if (length >= 2 && length <= 63) _slots[_position++ % _slots.size()] = text;
}

std::optional<int> Ring::DistanceTo(const Value& text) const {
    // Slots fill in order, so the first null one ends the search. The nearest match wins.
    for (int distance = 1; distance < std::ssize(_slots) && !Back(distance).IsNull(); ++distance) {
        if (Back(distance) == text) return distance;
    }
    return std::nullopt;
}

}  // namespace Morwick::StoredText
