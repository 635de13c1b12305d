#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/value.h"

// What the codecs share. A message is a string of bytes.

namespace Morwick {

/// Builds a message whose numbers have one byte order.
class ByteWriter {
public:
    explicit ByteWriter(std::endian order) : _order(order) {}

    /// These take the low bytes of their argument.
    void Byte(std::uint64_t value) { bytes.push_back(static_cast<char>(value & 0xFF)); }
    void Number(std::uint64_t value, int size) { Number(value, size, _order); }
    void Number(std::uint64_t value, int size, std::endian order);

    /// The bare payload of a float, a double, a vector, a colour, a rectangle, a box, a rotation or a byte; of a date,
    /// four bytes of whole seconds since 1980. Throws `FormatError` for a date that doesn't fit.
    void Raw(const Value& value);

    std::string bytes;

private:
    void Floats(std::initializer_list<float> values);

    std::endian _order;
};

/// Walks a message that is not trusted: whatever would pass its end throws `FormatError`.
class ByteReader {
public:
    ByteReader(std::string_view bytes, std::endian order) : _rest(bytes), _order(order) {}

    std::size_t Remaining() const { return _rest.size(); }
    /// Refuses a count of items that can't all be there, before anything is allocated for them.
    std::size_t Checked(std::uint64_t count, std::size_t leastItemSize = 1) const;

    std::uint8_t Peek() const;
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
    std::string_view Take(std::uint64_t count);
    /// Of a number longer than eight bytes, only the low eight count.
    std::uint64_t Number(std::size_t size) { return Number(size, _order); }
    std::uint64_t Number(std::size_t size, std::endian order);

    /// The counterpart of `ByteWriter::Raw`.
    Value Raw(ValueKind kind);

private:
    float Float() { return std::bit_cast<float>(static_cast<std::uint32_t>(Number(4))); }
    Vec3 Vector3() { return Vec3{Float(), Float(), Float()}; }

    std::string_view _rest;
    std::endian _order;
};

/// Truncates toward zero; NaN and whatever is out of range give the lowest integer.
std::int32_t TruncateToInt(double value);

/// Stores an entry that was read from a message. Throws `FormatError` for a null key.
void SetDecodedEntry(Hashtable& table, Value key, Value value);

/// Throws `FormatError` unless the items fill the dimensions and fit the element type.
void RequireWellFormed(const ValueArray& array);

}  // namespace Morwick
