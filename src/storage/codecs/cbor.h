#pragma once

#include <string>
#include <string_view>

#include "storage/value.h"

/// RFC 8949 for tables, lists, strings, 32-bit integers, floats and booleans; anything else is written as null.
/// ASCII text is written as a byte string, and a double as a float.
namespace Morwick::CBOR {

/// With `stringReferences`, a recent short ASCII string is repeated as a simple value: an extension of our own, which
/// other readers don't understand. Throws `FormatError` for a cycle.
std::string Encode(const Value& value, bool stringReferences);

/// Null for no bytes. An integer keeps its low 32 bits, and a tagged item reads as null. Throws `FormatError` for a
/// malformed item or a key that is no string.
Value Decode(std::string_view bytes);

}  // namespace Morwick::CBOR
