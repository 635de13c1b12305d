/*
 * Reads percentages from text and writes them back with a culture's separators. Reading strips the
 * text to a plain number, takes its sign off and stores a hundredth of the rest. Writing treats
 * the format as a letter or a pattern; patterns and the fixed letters meet in one routine that
 * rounds and groups, while the others go through fmt and have their separators swapped afterwards.
 */
#include "foundation/percent.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/utility.h"
#include "runtime/core/errors.h"
#include "runtime/services/localization.h"

namespace Morwick {

namespace {

template <class Number>
Number ParseWhole(std::string_view text, std::string_view kind) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails, as does an empty text or a number too big
    // for the type.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
    }
    return value;
}

/// How to write a number without an exponent.
struct FixedForm {
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    std::size_t leastWholeDigits = 1;
    bool isGrouped = false;
};

std::string WriteFixed(double value, FixedForm form, const NumberFormat& culture) {
    // Rounded here, because a half goes away from zero rather than to the even neighbour.
    const double scaled = std::round(std::abs(value) * std::pow(10, form.mostDecimals));
    // Zero starts out empty, so that the form alone decides how many zeros are shown.
    std::string whole = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
    const std::size_t length = form.leastWholeDigits + form.mostDecimals;
    // Makes sure there are enough digits to cut: 0.05 with two decimals is "5", padded to "005"
    // and written "0.05".
    if (whole.size() < length) whole.insert(0, length - whole.size(), '0');

    std::string decimals = whole.substr(whole.size() - form.mostDecimals);
    whole.resize(whole.size() - form.mostDecimals);
    while (decimals.size() > form.leastDecimals && decimals.back() == '0') decimals.pop_back();
    // Goes from right to left, so an insertion doesn't shift the places still to come. The index
    // is signed because it ends at or below zero: for "1234567" it is 4, 1 and then -2.
    for (auto at = std::ssize(whole) - 3; form.isGrouped && at > 0; at -= 3)
        whole.insert(at, 1, culture.groupSeparator);
    // A negative value that rounds to zero loses its minus: -0.001 with two decimals is "0.00".
    return (value < 0 && scaled != 0 ? "-" : "") + whole +
           (decimals.empty() ? "" : culture.decimalSeparator + decimals);
}

std::string WriteByLetter(float value, char letter, std::optional<std::size_t> digits, const NumberFormat& culture) {
    const std::size_t decimals = digits.value_or(culture.decimalDigits);
    std::string text;
    switch (std::toupper(letter)) {
        case 'P': return WriteFixed(value * 100.0, {decimals, decimals, 1, true}, culture) + culture.percentSymbol;
        case 'N': return WriteFixed(value, {decimals, decimals, 1, true}, culture);
        case 'F': return WriteFixed(value, {decimals, decimals}, culture);
        case 'E': text = fmt::format("{:.{}e}", value, digits.value_or(6)); break;
        // A count of 0 means the same as none: the shortest text that reads back as the same
        // float.
        case 'G': text = digits > 0U ? fmt::format("{:.{}g}", value, *digits) : fmt::format("{}", value); break;
        default: throw FormatError(fmt::format("\"{}\" is not a format for a percentage", letter));
    }
    std::ranges::replace(text, '.', culture.decimalSeparator);
    if (std::isupper(letter)) std::ranges::replace(text, 'e', 'E');
    return text;
}

std::string WriteByPattern(double value, std::string_view pattern, const NumberFormat& culture) {
    const std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatError(fmt::format("The format \"{}\" has no digit", pattern));
    const std::string_view number = pattern.substr(first, pattern.find_first_not_of("0#.,", first) - first);
    const std::string_view whole = number.substr(0, number.find('.'));
    // Without a point there is nothing after the whole part, and the minimum keeps the start
    // within the text.
    const std::string_view decimals = number.substr(std::min(whole.size() + 1, number.size()));
    // For "0.0#" the decimals are "0#", so one is required and two are allowed: 0.5 gives "0.5"
    // and 0.126 gives "0.13". With no "0" among them, `rfind` gives `npos`, and adding 1 wraps it
    // to 0.
    const FixedForm form{
        .leastDecimals = decimals.rfind('0') + 1,
        .mostDecimals = decimals.size(),
        .leastWholeDigits = static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '0')),
        .isGrouped = whole.find(',') != std::string_view::npos,
    };
    // Also changes `value`: each percent sign multiplies it by 100.
    const auto literal = [&](std::string_view characters) {
        std::string text;
        for (const char character : characters) {
            if (character == '%') value *= 100;
            text += character == '%' ? culture.percentSymbol : std::string(1, character);
        }
        return text;
    };
    // Both literals must be done before the number is written, because the sign may stand on
    // either side. With "0.#%", 0.125 becomes 12.5 while the end is read.
    const std::string before = literal(pattern.substr(0, first));
    const std::string after = literal(pattern.substr(first + number.size()));
    return before + WriteFixed(value, form, culture) + after;
}

}  // namespace

NumberFormat NumberFormat::Current() {
    // All of the app's other languages write a decimal comma.
    return Localization::CurrentLanguage() == "English" ? NumberFormat{} : NumberFormat{',', '.'};
}

Percent::Percent(std::string_view text, const NumberFormat& culture) {
    std::string number(text);
    const std::string& symbol = culture.percentSymbol;
    // An empty symbol would be found at 0 for ever, so it skips the loop.
    for (std::size_t at = 0; !symbol.empty() && (at = number.find(symbol)) != std::string::npos;) {
        number.erase(at, symbol.size());
    }
    // Must come before the decimal separator turns into a point, or a culture that groups with
    // points would lose it: "1.234,5" becomes "1234,5" and then "1234.5".
    std::erase(number, culture.groupSeparator);
    std::ranges::replace(number, culture.decimalSeparator, '.');

    std::string_view digits = Utility::Trim(number);
    float sign = 1;
    // Brackets mean a negative number, so "(5)" is read as -0.05.
    if (digits.starts_with('(') && digits.ends_with(')')) {
        sign = -1;
        digits = digits.substr(1, digits.size() - 2);
    } else if (digits.starts_with('+') || digits.starts_with('-')) {
        sign = digits.front() == '-' ? -1 : 1;
        digits.remove_prefix(1);
    } else if (digits.ends_with('+') || digits.ends_with('-')) {
        sign = digits.back() == '-' ? -1 : 1;
        digits.remove_suffix(1);
    }
    // `from_chars` takes a minus itself, so "--5" or "(-5)" would otherwise pass.
    if (digits.starts_with('-')) throw FormatError(fmt::format("\"{}\" has two signs", text));
    _value = sign * ParseWhole<float>(digits, "a number") * 0.01F;
}

std::string Percent::ToString(std::string_view format, const NumberFormat& culture) const {
    // These ignore both the format and the culture.
    if (!std::isfinite(_value)) return std::isnan(_value) ? "NaN" : _value < 0 ? "-Infinity" : "Infinity";
    if (format.empty()) format = "G";
    const std::string_view digits = format.substr(1);
    const bool isLetter = std::isalpha(static_cast<unsigned char>(format.front())) != 0 &&
                          digits.find_first_not_of("0123456789") == std::string_view::npos;
    std::optional<std::size_t> count;
    // Read as one byte, so "P255" is the highest count and "P256" throws.
    if (isLetter && !digits.empty()) count = ParseWhole<std::uint8_t>(digits, "a number of digits");
    std::string text =
        isLetter ? WriteByLetter(_value, format.front(), count, culture) : WriteByPattern(_value, format, culture);
    std::erase(text, ' ');
    return text;
}

int Percent::CompareTo(const Percent& other) const {
    if (*this == other) return 0;
    // The two differ here, so at most one is not a number. If it is the other one, the comparison
    // is false and the answer is 1.
    return std::isnan(_value) || _value < other._value ? -1 : 1;
}

bool Percent::operator==(float other) const { return _value == other || (std::isnan(_value) && std::isnan(other)); }

}  // namespace Morwick
