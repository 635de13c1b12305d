#pragma once

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>

namespace Morwick {

/// How a language writes numbers.
struct NumberFormat {
    /// That of the app's current language.
    static NumberFormat Current();

    char decimalSeparator = '.';
    char groupSeparator = ',';
    std::string percentSymbol = "%";
    int decimalDigits = 2;
};

/// A fraction. One made from a number is clamped to [0, 1]; one made from a text is not.
class Percent {
public:
    static const Percent Zero, TenPercent, TwentyPercent, TwentyFivePercent, ThirtyPercent, FortyPercent, FiftyPercent,
        SixtyPercent, SeventyPercent, EightyPercent, NinetyPercent, OneHundredPercent;

    constexpr explicit Percent(float value = 0) : _value(std::clamp(value, 0.0F, 1.0F)) {}
    /// From a text such as "25 %". Throws `FormatError`.
    explicit Percent(std::string_view text, const NumberFormat& culture = NumberFormat::Current());

    constexpr float Value() const { return _value; }
    constexpr bool IsEmpty() const { return _value == 0; }

    /// A double for a double, and a float for a float or a whole number.
    template <class Number>
    constexpr auto PercentageOf(Number whole) const {
        return _value * whole;
    }
    constexpr auto operator*(auto whole) const { return PercentageOf(whole); }
    constexpr Percent Multiply(auto factor) const { return Percent(static_cast<float>(PercentageOf(factor))); }

    /// `format` is a letter, which a number of digits may follow: "P" for the percentage, and for the fraction "F",
    /// "N" (in groups), "E" (with an exponent) or "G" (as short as may be). Or it is a pattern such as "0.#%": a "0" is
    /// a digit, a "#" one that is left out when it is a needless zero, and a "%" shows hundredths. Throws
    /// `FormatError` for another. The text has no spaces.
    std::string ToString(std::string_view format = "P", const NumberFormat& culture = NumberFormat::Current()) const;

    /// Two that are not a number are equal.
    bool operator==(float other) const;
    bool operator==(const Percent& other) const { return *this == other._value; }
    /// Negative, 0 or positive. What is not a number comes first.
    int CompareTo(const Percent& other) const;
    std::weak_ordering operator<=>(const Percent& other) const { return CompareTo(other) <=> 0; }

private:
    float _value;
};

inline constexpr Percent Percent::Zero{0.0F};
inline constexpr Percent Percent::TenPercent{0.1F};
inline constexpr Percent Percent::TwentyPercent{0.2F};
inline constexpr Percent Percent::TwentyFivePercent{0.25F};
inline constexpr Percent Percent::ThirtyPercent{0.3F};
inline constexpr Percent Percent::FortyPercent{0.4F};
inline constexpr Percent Percent::FiftyPercent{0.5F};
inline constexpr Percent Percent::SixtyPercent{0.6F};
inline constexpr Percent Percent::SeventyPercent{0.7F};
inline constexpr Percent Percent::EightyPercent{0.8F};
inline constexpr Percent Percent::NinetyPercent{0.9F};
inline constexpr Percent Percent::OneHundredPercent{1.0F};

}  // namespace Morwick

template <>
struct std::hash<Morwick::Percent> {
    std::size_t operator()(const Morwick::Percent& percent) const { return std::hash<float>()(percent.Value()); }
};
