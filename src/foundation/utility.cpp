/*
 * Delays an action by means of a coroutine, and provides number and text helpers that build on
 * each other: finding a maximum relies on parsing, parsing on trimming, and expression parsing on
 * splitting.
 */
#include "foundation/utility.h"

#include <algorithm>
#include <charconv>

#include "runtime/scene/component.h"

namespace Morwick::Utility {

void Timeout(Component& owner, float seconds, std::function<void()> action) {
    TimeStep(owner, seconds, std::move(action));
}

Step TimeStep(Component& /*owner*/, float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

bool IsInAreaApproximately(float value, float lowerBound, float upperBound, float epsilon) {
    if (lowerBound > upperBound) std::swap(lowerBound, upperBound);
    return lowerBound - epsilon < value && value < upperBound + epsilon;
}

std::optional<int> TryParseInt(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus
    // and so is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The end is compared too, so "12a" is refused instead of giving 12. A number too large for
    // `int` sets the error.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

int TryFindMaxNumber(const std::vector<std::string>& numbers) {
    int max = -1;
    // Text that is no number falls back to the maximum so far: "3", "x", "7" gives 3, 3, 7.
    for (const std::string& number : numbers) max = std::max(max, TryParseInt(number).value_or(max));
    return max;
}

std::vector<std::string> ParseMathExpression(std::string_view mathExpression) { return Split(mathExpression, "+-*/="); }

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    // Starts with one empty piece, so empty text gives one piece and "3+4=" gives "3", "4" and "".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (separators.find(character) == std::string_view::npos) {
            pieces.back() += character;
        } else {
            pieces.emplace_back();
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

}  // namespace Morwick::Utility
