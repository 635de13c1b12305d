#pragma once

#include <string>
#include <string_view>

#include "storage/value.h"

/// A compact little-endian format with one-byte item headers, in which a recent short string is repeated by reference.
///
/// It holds tables, lists, strings, 32-bit integers, floats, doubles, booleans, dates, vectors, byte colours, and
/// arrays of booleans, bytes, integers, floats, vectors and byte colours. An array of strings reads back as a list,
/// and anything else as null.
namespace Morwick::BOR {

/// Throws `FormatError` for a cycle, an array of more than 4,194,303 elements, or a date before 1980 or after
/// February 2116.
std::string Encode(const Value& value);

/// Null for no bytes. Throws `FormatError` for a malformed message.
Value Decode(std::string_view bytes);

}  // namespace Morwick::BOR
