#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/reflection.h"
#include "storage/date_time.h"

namespace Morwick {

class Hashtable;
struct ArrayList;
struct ValueStack;
struct ValueQueue;
struct ValueArray;

struct AxisAlignedBox {
    Vec3 center, size;

    bool operator==(const AxisAlignedBox&) const = default;
};

/// A value of any enumeration. No codec has a form for it.
struct EnumValue {
    const std::type_info* type = nullptr;
    std::int64_t number = 0;

    bool operator==(const EnumValue&) const = default;
};

/// An object of a described class. Records are equal when they are the same object.
struct Record {
    const TypeInfo* type = nullptr;
    std::shared_ptr<void> object;

    /// The object as one of this class; null unless that is its own or one of its bases.
    const void* As(const TypeInfo& wanted) const;
    bool operator==(const Record&) const = default;
};

// clang-format off
enum class ValueKind {
    Null, Bool, Byte, Char, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double, Date,
    Vector2, Vector3, Vector4, Color, Color32, Rect, Box, Quaternion, Enum,
    String, Table, List, Stack, Queue, Array, Record
};
// clang-format on

namespace Detail {

template <class T>
concept PlainValue = OneOf<T, bool, std::uint8_t, char16_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                           std::int64_t, std::uint64_t, float, double, DateTime, Vec2, Vec3, Vec4, Color, Color32, Rect,
                           AxisAlignedBox, Quat, EnumValue, Record>;

template <class T>
concept SharedValue = OneOf<T, std::string, Hashtable, ArrayList, ValueStack, ValueQueue, ValueArray>;

}  // namespace Detail

/// Anything that preference files and the codecs hold. Types are exact: a bool is no integer, nor is a byte.
/// Copies share their containers and records. Strings are UTF-8.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}

    template <Detail::PlainValue T>
    Value(T value) : _held(std::in_place_type<T>, std::move(value)) {}

    template <Detail::SharedValue T>
    Value(T value) : _held(std::make_shared<T>(std::move(value))) {}

    template <class T>
    requires std::is_enum_v<T> Value(T value) : _held(EnumValue{&typeid(T), static_cast<std::int64_t>(value)}) {}

    /// Shares a container or an object of a described class. An empty pointer gives null.
    template <class T>
    Value(std::shared_ptr<T> object) {
        if (!object) return;
        if constexpr (Detail::SharedValue<T>) {
            _held = std::move(object);
        } else {
            _held = Record{&TypeOf<T>(), std::move(object)};
        }
    }

    /// Also takes an object of a described class, and makes a record of a copy of it.
    template <class T>
    static Value Of(const T& value) {
        if constexpr (Described<T>) {
            return std::make_shared<T>(value);
        } else {
            return value;
        }
    }

    /// All zero bits for a plain kind, and null for the others.
    static Value ZeroOf(ValueKind kind);

    ValueKind Kind() const { return static_cast<ValueKind>(_held.index()); }
    bool IsNull() const { return Kind() == ValueKind::Null; }

    /// Null unless the value is exactly a `T`, or a record of a class derived from `T`.
    template <class T>
    const T* Find() const {
        if constexpr (Detail::PlainValue<T>) {
            return std::get_if<T>(&_held);
        } else if constexpr (Detail::SharedValue<T>) {
            const auto* shared = std::get_if<std::shared_ptr<T>>(&_held);
            return shared ? shared->get() : nullptr;
        } else {
            const auto* record = std::get_if<Record>(&_held);
            return record ? static_cast<const T*>(record->As(TypeOf<T>())) : nullptr;
        }
    }

    /// Throws `CastError` where `Find` answers null.
    template <class T>
    const T& Get() const {
        if (const T* value = Find<T>()) return *value;
        ThrowWrongType(typeid(T));
    }

    /// None for null; otherwise as `Get`.
    template <class T>
    std::optional<T> GetOptional() const {
        return IsNull() ? std::nullopt : std::optional(Get<T>());
    }

    /// A string or a number as text, and anything else as the name of its type.
    std::string ToString() const;

    /// Compares containers by their contents.
    bool operator==(const Value& other) const;

    /// Orders the keys of a table: plain values and strings by their bytes, containers and records by identity.
    struct KeyOrder {
        bool operator()(const Value& left, const Value& right) const;
    };

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;
    std::string_view KeyBytes() const;

    // In the order of `ValueKind`.
    std::variant<std::monostate, bool, std::uint8_t, char16_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                 std::int64_t, std::uint64_t, float, double, DateTime, Vec2, Vec3, Vec4, Color, Color32, Rect,
                 AxisAlignedBox, Quat, EnumValue, std::shared_ptr<std::string>, std::shared_ptr<Hashtable>,
                 std::shared_ptr<ArrayList>, std::shared_ptr<ValueStack>, std::shared_ptr<ValueQueue>,
                 std::shared_ptr<ValueArray>, Record>
        _held;
};

/// A map from any value but null to any value. It keeps the order of insertion, so that files are reproducible.
class Hashtable {
public:
    using value_type = std::pair<Value, Value>;

    Hashtable() = default;
    Hashtable(std::initializer_list<value_type> entries);

    /// Replaces the value of an equal key. Throws `ArgumentNullError` for a null key, as do `Find` and `Remove`.
    void Set(Value key, Value value);
    /// Null when the key is absent.
    const Value* Find(const Value& key) const;
    void Remove(const Value& key);

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Whatever the order of the entries.
    bool operator==(const Hashtable& other) const;

private:
    std::vector<value_type> _entries;
    std::map<Value, std::size_t, Value::KeyOrder> _positions;
};

struct ArrayList : std::vector<Value> {
    using vector::vector;
};

/// The last item is the top.
struct ValueStack : std::vector<Value> {
    using vector::vector;
};

/// The first item is the next to leave.
struct ValueQueue : std::vector<Value> {
    using vector::vector;
};

/// What the elements of an array are.
struct ElementType {
    ValueKind kind = ValueKind::Null;       ///< `Null` stands for any value.
    const std::type_info* named = nullptr;  ///< The class of a `Record`, or the enumeration of an `Enum`.
    std::vector<int> ranks;  ///< For elements that are arrays of `kind`: each level's rank, outermost first.

    /// Whether an element can hold the value. Null fits only where it is the zero value.
    bool Admits(const Value& value) const;
    Value Zero() const;

    bool operator==(const ElementType&) const = default;
};

/// An array with one type of element and any number of dimensions.
struct ValueArray {
    /// An array of one dimension.
    template <class T>
    static ValueArray Of(const std::vector<T>& elements) {
        return {{Value(T{}).Kind()}, {elements.size()}, {elements.begin(), elements.end()}};
    }

    /// Whether this has one dimension and elements of this kind.
    bool IsVectorOf(ValueKind kind) const { return lengths.size() == 1 && type.kind == kind && type.ranks.empty(); }

    bool operator==(const ValueArray&) const = default;

    ElementType type;
    std::vector<std::size_t> lengths;
    std::vector<Value> items;  ///< The last index varies fastest.
};

/// The member that names a record's class in JSON.
inline constexpr std::string_view TypeNameMember = "$type";

/// A field of this type holds anything. A record in it is written with the name of its class, which must be
/// registered; a value that JSON has no form for reads back as the nearest that it has.
template <>
struct Codec<Value> {
    static void Read(const Data& data, Value& value, const ReadContext& context);
    static Data Write(const Value& value);
};

/// The same conversions without records: `ToPlainData` throws `FormatError` on one.
Value FromPlainData(const Data& data);
Data ToPlainData(const Value& value);

/// A new object of a registered class, by its full name. Throws `FormatError`.
Record CreateRecord(const std::string& typeName);

}  // namespace Morwick
