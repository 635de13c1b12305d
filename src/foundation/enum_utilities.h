/*
 * Picks, checks and names members of an enumeration through its table, and offers a list that
 * takes members as indexes. `Caster` compiles for key types that it can't serve and reports them
 * at run time, through the two exception types defined before it.
 */
#pragma once

#include <fmt/core.h>

#include <vector>

#include "foundation/unique_random.h"
#include "runtime/core/enums.h"
#include "runtime/core/errors.h"
#include "runtime/core/type_info.h"

namespace Morwick {

namespace EnumExtension {

/// Whether the number is that of a named member.
template <class Enum>
bool CanConvertTo(int value) {
    return EnumTableOf<Enum>().Find(value) != nullptr;
}

/// The member's name, or the number when it has none.
template <class Enum>
std::string GetString(Enum value) {
    return EnumName(value);
}

// Draws from the table's entries and not from a range of numbers, so gaps do no harm: members 1, 5
// and 9 never yield 3.
template <class Enum>
Enum GetRandom() {
    return static_cast<Enum>(RandomExtension::Random(EnumTableOf<Enum>().entries).value);
}

}  // namespace EnumExtension

template <class Enum>
struct RandomEnum {
    static Enum Get() { return EnumExtension::GetRandom<Enum>(); }
};

struct TypeNotSupportedException : std::runtime_error {
    explicit TypeNotSupportedException(const std::type_info& type)
        : std::runtime_error(fmt::format("The type \"{}\" is not supported in this context.", ShortNameOf(type))) {}

private:
    static std::string ShortNameOf(const std::type_info& type) {
        const std::string name = NameOfType(type);
        // Keeps what follows the last dot. Without a dot `rfind` gives `npos`, and adding 1 wraps
        // to 0, so the whole name stays.
        return name.substr(name.rfind('.') + 1);
    }
};

struct CannotBeIndexerException : std::runtime_error {
    CannotBeIndexerException(const std::type_info& enumUnderlyingType, const std::type_info& indexerType)
        : std::runtime_error(fmt::format(R"(The base type of the enum ("{}") cannot be safely cast to "{}".)",
                                         NameOfType(enumUnderlyingType), NameOfType(indexerType))) {}
};

/// A list that is indexed by the members of an enumeration.
template <class Key, class Value>
class Caster {
public:
    Caster(std::vector<Value> data = {}) : _data(std::move(data)) {
        // The condition is settled at compile time, but the throw happens when an object is
        // constructed.
        if constexpr (!std::is_enum_v<Key>) throw TypeNotSupportedException(typeid(Key));
    }

    const std::vector<Value>& GetData() const { return _data; }
    void SetData(std::vector<Value> data) { _data = std::move(data); }
    operator std::vector<Value>() const { return _data; }

    /// Throws `std::out_of_range` for a member without an entry.
    Value operator[](Key key) const {
        using Underlying = std::underlying_type_t<Key>;
        // Checked on use, not on construction: a `Caster` whose enumeration is based on another
        // type than `int` can still be filled and read as a whole.
        if constexpr (!std::is_same_v<Underlying, int>) throw CannotBeIndexerException(typeid(Underlying), typeid(int));
        // The member's number is the position, so entries must follow the numbering from 0. A
        // negative number becomes a huge index, which `at` rejects too.
        return _data.at(static_cast<std::size_t>(key));
    }

private:
    std::vector<Value> _data;
};

}  // namespace Morwick
