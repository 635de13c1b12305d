#include "storage/codecs/stored_text.h"

#include <algorithm>
#include <bit>

namespace Morwick::StoredText {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size()) return Replacement;
    char32_t point = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return Replacement;
        point = point << 6 | (byte & 0x3F);
    }
    constexpr char32_t lowest[] = {0x80, 0x800, FirstPaired};
    if (point < lowest[following - 1] || point > 0x10FFFF) return Replacement;
    text.remove_prefix(following);
    return point;
}

void AppendCodePoint(std::string& text, char32_t point) {
    if (point < 0x80) return text.push_back(static_cast<char>(point));
    const int following = point < 0x800 ? 1 : point < FirstPaired ? 2 : 3;
    text.push_back(static_cast<char>((0xFF80 >> following) | (point >> 6 * following)));
    for (int i = following - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (point >> 6 * i & 0x3F)));
}

bool IsIn(char32_t surrogates, char32_t unit) { return unit >= surrogates && unit < surrogates + 0x400; }

}  // namespace

std::u16string ToUnits(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t point = TakeCodePoint(text);
        if (point < FirstPaired) {
            units.push_back(static_cast<char16_t>(point));
        } else {
            units.push_back(static_cast<char16_t>(HighSurrogates + ((point - FirstPaired) >> 10)));
            units.push_back(static_cast<char16_t>(LowSurrogates + (point & 0x3FF)));
        }
    }
    return units;
}

std::string FromUnits(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t point = units[i];
        if (IsIn(HighSurrogates, point) && i + 1 < units.size() && IsIn(LowSurrogates, units[i + 1])) {
            point = FirstPaired + ((point - HighSurrogates) << 10) + (units[++i] - LowSurrogates);
        }
        AppendCodePoint(text, point);
    }
    return text;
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
    if (length >= 2 && length <= 63) _slots[_position++ % _slots.size()] = text;
}

std::optional<int> Ring::DistanceTo(const Value& text) const {
    for (int distance = 1; distance < std::ssize(_slots) && !Back(distance).IsNull(); ++distance) {
        if (Back(distance) == text) return distance;
    }
    return std::nullopt;
}

}  // namespace Morwick::StoredText
