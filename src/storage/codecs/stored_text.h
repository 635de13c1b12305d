#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/value.h"

/// The stored formats measure strings in UTF-16 units, while the app keeps them in UTF-8.
namespace Morwick::StoredText {

/// Malformed bytes become U+FFFD. A surrogate without its partner survives both conversions.
std::u16string ToUnits(std::string_view text);
std::string FromUnits(std::u16string_view units);

bool IsAscii(std::string_view text);
/// Each byte above 127 becomes a question mark.
std::string FromAscii(std::string_view bytes);
/// Malformed bytes become U+FFFD.
inline std::string FromUtf8(std::string_view bytes) { return FromUnits(ToUnits(bytes)); }

/// The last strings of 2 to 63 units that were written or read in full, so that a repeat can be a distance back.
class Ring {
public:
    /// Passes over a string of another length.
    void Enter(const Value& text);
    /// From 1, for the most recent, to 255.
    std::optional<int> DistanceTo(const Value& text) const;
    /// Null for a slot that was never filled.
    const Value& Back(std::uint64_t distance) const { return _slots[(_position - distance) % _slots.size()]; }

private:
    std::array<Value, 256> _slots;
    std::size_t _position = 0;
};

}  // namespace Morwick::StoredText
