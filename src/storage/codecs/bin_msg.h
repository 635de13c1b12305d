#pragma once

#include <string>
#include <string_view>

#include "storage/value.h"

/// The compact binary format of the preference files: six header bytes and one value, with repeated strings and
/// records written once. It holds every kind of value but enumerations, which read back as null.
///
/// The class of a record must be in the `TypeRegistry`. Its fields keep their exact types where those are kinds of
/// value, vectors of them, `Value` or registered classes; any other field is written as the lists and tables of its
/// JSON form.
namespace Morwick::BinMsg {

inline constexpr std::size_t AVG_SIZE = 6144;
inline constexpr std::uint32_t MOD_ADLER = 65521;

/// Throws `FormatError` for what has no form: a cycle, an unregistered class, an array of more than four dimensions,
/// a count above 67,108,863, a date before 1980 or after February 2116.
std::string Encode(const Value& value, std::size_t estimateSize = AVG_SIZE);

/// Null for fewer than seven bytes. Throws `FormatError` for a malformed message.
Value Decode(std::string_view bytes);

/// What could be read of a message that should hold a table.
struct ReadTable {
    /// The entries that read whole before any damage, but for those whose value reads as null: zeroed bytes read so,
    /// and for every getter a null value is as good as an absent key.
    Hashtable table;
    /// Empty when the whole message read as a table; otherwise what is wrong with it.
    std::string problem;
};

/// Never throws. A message whose header is not one that a writer gives, such as random bytes, keeps no entry.
ReadTable DecodeTable(std::string_view bytes);

/// Lets arrays have this enumeration as their element type.
void RegisterEnum(const std::type_info& type);

/// The checksum of the bytes from the index `offset` up to the index `end`.
std::uint32_t Adler32(std::string_view bytes, std::size_t offset, std::size_t end);

}  // namespace Morwick::BinMsg
