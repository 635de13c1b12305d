#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "storage/value.h"

// What the writer and the reader of `BinMsg` agree on.

namespace Morwick::BinMsg {

inline constexpr std::size_t HeaderSize = 6;
inline constexpr std::size_t LongestEnteredString = 255;
inline constexpr std::size_t MostEnteredStrings = 65536;
inline constexpr int HighestRank = 4;
/// All classes of the app are in one module.
inline constexpr std::string_view ModuleName = "PimbleAcademy";

/// The first byte of a value. From `Ascii` on, its low five bits begin a count.
namespace Tag {
enum : std::uint8_t {
    Null = 0,
    True = 1,
    False = 2,
    Char = 4,
    Int16 = 5,
    UInt16 = 6,
    Int32InOneByte = 7,
    Int32InTwoBytes = 8,
    Int32 = 9,
    UInt32InTwoBytes = 10,
    UInt32 = 11,
    Int64 = 12,
    UInt64 = 13,
    Compound = 23,
    RecordReference = 24,
    Record = 25,
    Unused = 26,
    FarStringReference = 27,
    NearStringReference = 0x1C,
    Ascii = 0x20,
    Unicode = 0x40,
    Array = 0x60,
    List = 0x80,
    Table = 0xC0,
};
}

/// The byte after `Tag::Compound`.
enum CompoundKind : std::uint8_t { CompoundBox, CompoundQuaternion };

/// The bytes that follow an array's count, or describe a type, besides those of `CodeOf`.
namespace Code {
enum : std::uint8_t {
    Named = 31,
    RankBase = 31,  ///< Plus a rank from 2 to 4.
    FirstReserved = 36,
    Queue = 39,
    Stack = 40,
    LastReserved = 47,
    ArrayLevelBase = 55,  ///< Plus a rank from 1 to 4.
};
}

/// The one-byte descriptor of a kind. That of a kind with a fixed payload is also its tag.
std::optional<std::uint8_t> CodeOf(ValueKind kind);
std::optional<ValueKind> KindOfCode(std::uint8_t code);

/// Whether an array of one dimension holds its elements of this kind as bare payloads.
bool HasBareElements(ValueKind kind);

const std::type_info* FindEnum(const std::string& name);

/// The value that stands for a field in a record. A field of a registered class is not handled here.
Value ValueOfField(const FieldInfo& field, const void* address);
/// Throws `FormatError` when the field can't hold the value.
void StoreInField(const FieldInfo& field, void* address, const Value& value);

}  // namespace Morwick::BinMsg
