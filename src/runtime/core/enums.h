#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Morwick {

/// The names and values of an enumeration, in order of value.
struct EnumTable {
    struct Entry {
        std::string name;
        int value;
    };

    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> entries;
};

namespace Detail {

inline constexpr int LowestEnumValue = -1;
inline constexpr int EnumValueCount = 128;

/// The compiler spells a value that has a name as that name, and any other as a cast.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...> /*offsets*/) {
    return SpellValues<static_cast<Enum>(LowestEnumValue + Offsets)...>();
}

EnumTable ParseSpelledValues(std::string_view spelled);

}  // namespace Detail

/// Works for any `enum class` whose values lie between -1 and 126; nothing needs declaring.
template <class Enum>
requires std::is_enum_v<Enum>
const EnumTable& EnumTableOf() {
    static const EnumTable table =
        Detail::ParseSpelledValues(Detail::SpellEnum<Enum>(std::make_integer_sequence<int, Detail::EnumValueCount>()));
    return table;
}

/// The enumerator's name, or the number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const auto* entry = EnumTableOf<Enum>().Find(static_cast<int>(value));
    return entry ? entry->name : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto* entry = EnumTableOf<Enum>().Find(name);
    return entry ? std::optional(static_cast<Enum>(entry->value)) : std::nullopt;
}

}  // namespace Morwick
