/*
 * Searches an enumeration's table, giving null when nothing matches, and builds that table from
 * the compiler's spelling of consecutive values.
 */
#include "runtime/core/enums.h"

#include <algorithm>

namespace Morwick {

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

EnumTable Detail::ParseSpelledValues(std::string_view spelled) {
    // GCC writes "... Values = {(E)-1, E::First, (E)1}]", and Clang "... Values = <-1, E::First, 1>]".
    spelled.remove_prefix(spelled.find("Values = ") + std::string_view("Values = {").size());
    spelled.remove_suffix(2);

    EnumTable table;
    // Values are counted, not parsed: in "(E)-1, E::First, (E)1" the second item is 0, so only
    // First is kept, with value 0.
    for (int value = LowestEnumValue; !spelled.empty(); ++value) {
        const std::string_view item = spelled.substr(0, spelled.find(", "));
        spelled.remove_prefix(std::min(item.size() + 2, spelled.size()));
        // Without a ':' or ')' the search gives `npos`, and adding 1 wraps to 0, keeping the whole
        // item.
        const std::string_view name = item.substr(item.find_last_of(":)") + 1);
        const bool isNumber = name.empty() || name.front() == '-' || (name.front() >= '0' && name.front() <= '9');
        if (!isNumber) table.entries.push_back({std::string(name), value});
    }
    return table;
}

}  // namespace Morwick
