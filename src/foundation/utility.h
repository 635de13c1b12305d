#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/task.h"

/// Delayed actions, and small helpers for numbers and text.
namespace Morwick::Utility {

inline constexpr Wait WAIT_FOR_END_OF_FRAME = EndOfFrame();

/// Runs `action`, which may be empty, after `seconds` of game time and never inside this call. It is dropped when the
/// owner's object is deactivated or destroyed first.
void Timeout(Component& owner, float seconds, std::function<void()> action);
/// The same, with a handle to stop it.
Step TimeStep(Component& owner, float seconds, std::function<void()> action);

constexpr bool IsEven(int number) { return (number & 1) == 0; }

/// The bounds are included.
constexpr bool IsNearlyEqual(float self, float number, float epsilon = 0.1F) {
    return number - epsilon <= self && self <= number + epsilon;
}

/// The bounds may come in either order; widened by `epsilon`, they are excluded.
bool IsInAreaApproximately(float value, float lowerBound, float upperBound, float epsilon = 0.1F);

/// A decimal number that fits an `int`, which may have a sign, and white space round it.
std::optional<int> TryParseInt(std::string_view text);
/// The largest of the texts that are whole numbers, and at least -1.
int TryFindMaxNumber(const std::vector<std::string>& numbers);

/// The pieces between the signs + - * / and =, empty ones included.
std::vector<std::string> ParseMathExpression(std::string_view mathExpression);

/// The pieces between any of the `separators`, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
/// Without the white space at either end.
std::string_view Trim(std::string_view text);

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace Morwick::Utility
