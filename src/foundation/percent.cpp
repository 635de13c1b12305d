#include "foundation/percent.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "foundation/utility.h"
#include "runtime/core/errors.h"
#include "runtime/services/localization.h"

namespace Morwick {

namespace {

template <class Number>
Number ParseWhole(std::string_view text, std::string_view kind) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
    }
    return value;
}

}  // namespace

NumberFormat NumberFormat::Current() {
    // All of the app's other languages write a decimal comma.
    return Localization::CurrentLanguage() == "English" ? NumberFormat{} : NumberFormat{',', '.'};
}

Percent::Percent(std::string_view text, const NumberFormat& culture) {
    std::string number(text);
    const std::string& symbol = culture.percentSymbol;
    for (std::size_t at = 0; !symbol.empty() && (at = number.find(symbol)) != std::string::npos;) {
        number.erase(at, symbol.size());
    }
    std::erase(number, culture.groupSeparator);
    std::replace(number.begin(), number.end(), culture.decimalSeparator, '.');

    std::string_view digits = Utility::Trim(number);
    float sign = 1;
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
    if (digits.starts_with('-')) throw FormatError(fmt::format("\"{}\" has two signs", text));
    _value = sign * ParseWhole<float>(digits, "a number") * 0.01F;
}

std::string Percent::ToString(std::string_view format, const NumberFormat& culture) const {
    const bool asPercentage = format.starts_with('P') || format.starts_with('p');
    if (!asPercentage && !format.starts_with('F') && !format.starts_with('f')) {
        throw FormatError(fmt::format("\"{}\" is not a format for a percentage", format));
    }
    const int decimals =
        format.size() > 1 ? ParseWhole<std::uint8_t>(format.substr(1), "a number of decimals") : culture.decimalDigits;
    std::string text = fmt::format("{:.{}f}", asPercentage ? _value * 100.0 : _value, decimals);
    std::replace(text.begin(), text.end(), '.', culture.decimalSeparator);
    return asPercentage ? text + culture.percentSymbol : text;
}

bool Percent::operator==(float other) const { return _value == other || (std::isnan(_value) && std::isnan(other)); }

}  // namespace Morwick
