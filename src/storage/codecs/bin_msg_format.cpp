/*
 * Ties the kinds of value to their one-byte codes and moves record fields to and from values, so
 * that the writer and the reader can't disagree about either. A field takes one of three paths in
 * both directions: a direct copy where its C++ type has an entry in the table of exact types, null
 * for an enumeration, and plain data for the rest. The table of enumerations is shared by the
 * whole process and has no lock here. An enumeration must be registered before a message that
 * names it is written or read.
 */
#include "storage/codecs/bin_msg_format.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <typeindex>
#include <unordered_map>

#include "storage/codecs/bin_msg.h"

namespace Morwick::BinMsg {
namespace {

// Lookup takes the first match, so the order of rows matters. `CodeOf` finds 9 for `Int32` and 11
// for `UInt32`, because the rows for 7, 8 and 10 come later and serve only `KindOfCode`.
constexpr auto Codes = std::to_array<std::pair<ValueKind, std::uint8_t>>({
    {ValueKind::Null, 0},
    {ValueKind::Bool, 1},
    {ValueKind::Byte, 3},
    {ValueKind::Char, 4},
    {ValueKind::Int16, 5},
    {ValueKind::UInt16, 6},
    {ValueKind::Int32, 9},
    {ValueKind::UInt32, 11},
    {ValueKind::Int64, 12},
    {ValueKind::UInt64, 13},
    {ValueKind::Float, 14},
    {ValueKind::Double, 15},
    {ValueKind::Date, 16},
    {ValueKind::Vector2, 17},
    {ValueKind::Vector3, 18},
    {ValueKind::Vector4, 19},
    {ValueKind::Color, 20},
    {ValueKind::Color32, 21},
    {ValueKind::Rect, 22},
    {ValueKind::String, 48},
    {ValueKind::Table, 49},
    {ValueKind::List, 52},
    {ValueKind::Queue, 60},
    {ValueKind::Stack, 61},
    // Never written, but understood.
    {ValueKind::Int32, 7},
    {ValueKind::Int32, 8},
    {ValueKind::UInt32, 10},
});

/// Like the type registry, this never changes once it is filled, and so outlives runs.
std::unordered_map<std::string, const std::type_info*>& Enums() {
    static std::unordered_map<std::string, const std::type_info*> enums;
    return enums;
}

// Under the Itanium C++ ABI the type information of an enumeration is an object of this class, so
// the cast succeeds for enumerations alone.
bool IsEnum(const std::type_info& type) { return dynamic_cast<const abi::__enum_type_info*>(&type) != nullptr; }

/// Moves the fields of one C++ type to and from values of exactly that type.
struct ExactField {
    Value (*get)(const void* field);
    void (*set)(void* field, const Value& value);
};
using ExactFields = std::unordered_map<std::type_index, ExactField>;

// Adds entries for `T` and for a vector of `T`. The pointers are cast without a check, so an entry
// may only be used on a field whose type is the key it was found under.
template <class T>
void AddExactFields(ExactFields& fields) {
    fields[typeid(T)] = {
        [](const void* field) { return Value(*static_cast<const T*>(field)); },
        [](void* field, const Value& value) { *static_cast<T*>(field) = value.Get<T>(); },
    };
    fields[typeid(std::vector<T>)] = {
        [](const void* field) { return Value(ValueArray::Of(*static_cast<const std::vector<T>*>(field))); },
        [](void* field, const Value& value) {
            auto& elements = *static_cast<std::vector<T>*>(field);
            elements.clear();
            // A null element becomes `T{}` instead of failing the whole field.
            for (const Value& item : value.Get<ValueArray>().items) {
                elements.push_back(item.IsNull() ? T{} : item.Get<T>());
            }
        },
    };
}

template <class... Types>
ExactFields MakeExactFields() {
    ExactFields fields;
    (AddExactFields<Types>(fields), ...);
    // A field that is itself a `Value` takes whatever was read, null included.
    fields[typeid(Value)] = {
        [](const void* field) { return *static_cast<const Value*>(field); },
        [](void* field, const Value& value) { *static_cast<Value*>(field) = value; },
    };
    return fields;
}

const ExactField* FindExactField(const FieldInfo& field) {
    static const ExactFields fields =
        MakeExactFields<bool, std::uint8_t, char16_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                        std::int64_t, std::uint64_t, float, double, DateTime, Vec2, Vec3, Vec4, Color, Color32, Rect,
                        Quat, std::string>();
    const auto found = fields.find(*field.kind->id);
    return found == fields.end() ? nullptr : &found->second;
}

}  // namespace

std::optional<std::uint8_t> CodeOf(ValueKind kind) {
    const auto* row = std::ranges::find(Codes, kind, [](const auto& candidate) { return candidate.first; });
    return row == std::end(Codes) ? std::nullopt : std::optional(row->second);
}

std::optional<ValueKind> KindOfCode(std::uint8_t code) {
    const auto* row = std::ranges::find(Codes, code, [](const auto& candidate) { return candidate.second; });
    return row == std::end(Codes) ? std::nullopt : std::optional(row->first);
}

// The range check relies on the order of the enumerators in `ValueKind`. A kind inserted between
// `Vector2` and `Color32` would silently become bare for the writer and the reader alike.
bool HasBareElements(ValueKind kind) {
    return kind == ValueKind::Byte || kind == ValueKind::Float ||
           (kind >= ValueKind::Vector2 && kind <= ValueKind::Color32);
}

void RegisterEnum(const std::type_info& type) { Enums()[NameOfType(type)] = &type; }

const std::type_info* FindEnum(const std::string& name) {
    const auto found = Enums().find(name);
    return found == Enums().end() ? nullptr : found->second;
}

Value ValueOfField(const FieldInfo& field, const void* address) {
    if (const ExactField* exact = FindExactField(field)) return exact->get(address);
    return IsEnum(*field.kind->id) ? Value() : FromPlainData(field.kind->write(address));
}

void StoreInField(const FieldInfo& field, void* address, const Value& value) {
    try {
        // Null leaves most fields as they were, so a new record keeps its default there. An
        // enumeration, which is written as null, is read from 0 instead, and a `Value` field falls
        // through to store the null.
        if (value.IsNull() && *field.kind->id != typeid(Value)) {
            if (IsEnum(*field.kind->id)) field.kind->read(0, address, {});
        } else if (const ExactField* exact = FindExactField(field)) {
            exact->set(address, value);
        } else {
            field.kind->read(ToPlainData(value), address, {});
        }
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("The field {} can't hold its value: {}", field.name, error.what()));
    }
}

// Both sums are reduced at each step, so they stay below `MOD_ADLER` and fit 16 bits each. An
// empty range gives 1. The single byte 97 makes both sums 98, which gives 0x00620062. An `end`
// beyond the bytes throws `std::out_of_range`.
std::uint32_t Adler32(std::string_view bytes, std::size_t offset, std::size_t end) {
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (std::size_t i = offset; i < end; ++i) {
        low = (low + static_cast<std::uint8_t>(bytes.at(i))) % MOD_ADLER;
        high = (high + low) % MOD_ADLER;
    }
    return high << 16 | low;
}

}  // namespace Morwick::BinMsg
