/*
 * Turns values into JSON-like data and back, and gives them their text, their equality and their
 * order as keys. The codec and the plain conversions both end in DataToValue and ValueToData,
 * which call themselves for nested items and differ only in how they take records. A round trip
 * doesn't keep every kind: reading makes no stack, for one, so a stack comes back as a list.
 * Hashtable pairs a vector, which holds the entries in order, with a map from key to index, and
 * Set and Remove keep the two in step.
 */
#include "storage/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/reflection_utilities.h"
#include "storage/codecs/nesting.h"

namespace Morwick {
namespace {

// True for what the variant holds through a pointer of its own: strings and containers. A Record
// is false here although it has a shared pointer inside, so it is compared as a whole.
template <class T>
constexpr bool IsShared = false;
template <class T>
constexpr bool IsShared<std::shared_ptr<T>> = true;

// The view points into the argument itself, so it must not outlive it.
template <class T>
std::string_view BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Builds one default of each listed alternative on the first call and hands out copies. The index
// must be below the number of indices.
template <class Variant, std::size_t... Indices>
Variant DefaultAt(std::size_t index, std::index_sequence<Indices...> /*indices*/) {
    static const std::array<Variant, sizeof...(Indices)> defaults{Variant(std::in_place_index<Indices>)...};
    return defaults[index];
}

void RequireKey(const Value& key) {
    if (key.IsNull()) throw ArgumentNullError("A table's key can't be null", "key");
}

// Climbs the chain of bases until it meets the wanted class. A null type, or a chain that runs
// out, gives false.
bool IsOrDerivesFrom(const TypeInfo* type, const std::type_info& wanted) {
    while (type && *type->id != wanted) type = type->base;
    return type != nullptr;
}

enum class Records { Refused, Named };

Value DataToValue(const Data& data, Records records, const ReadContext& context) {
    if (data.IsNull()) return {};
    if (data.IsBool()) return data.AsBool();
    if (data.IsString()) return data.AsString();
    if (data.IsInteger()) {
        // The width isn't stored, so the number decides it: 5 becomes an Int32 even if it was
        // written from an Int64, while 3000000000 doesn't fit an int and becomes an Int64.
        const std::int64_t number = data.AsInteger();
        return std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value(number);
    }
    if (data.IsNumber()) return data.AsNumber();
    if (data.IsList()) {
        ArrayList list;
        for (const Data& item : data.AsList()) list.push_back(DataToValue(item, records, context));
        return list;
    }
    // Where records are refused, a map with this member is no error: it becomes a table with the
    // member as an ordinary entry.
    if (const Data* typeName = data.Find(TypeNameMember); typeName && records == Records::Named) {
        Record record = CreateRecord(typeName->AsString());
        record.type->Read(data, record.object.get(), context, TypeNameMember);
        return record;
    }
    Hashtable table;
    for (const auto& [key, item] : data.AsMap()) table.Set(key, DataToValue(item, records, context));
    return table;
}

Data RecordToData(const Record& record) {
    // Reading finds a class by its name in the registry, so a record of an unregistered class
    // could be written but never read back. It fails here instead.
    if (!TypeRegistry::Instance().Find(*record.type->id)) {
        throw FormatError(fmt::format("The type {} is not registered", record.type->name));
    }
    Data::Map members = record.type->Write(record.object.get()).AsMap();
    // The name goes ahead of the object's own members.
    members.emplace(members.begin(), std::string(TypeNameMember), record.type->name);
    return members;
}

Data ValueToData(const Value& value, Records records) {
    // A record's fields come back here through its description, which can't carry the depth along.
    thread_local Nesting nesting;
    const Nesting::Level level(nesting);
    // Stacks, queues and lists are all vectors of values, so one conversion serves them, and their
    // kind is lost. An array loses its lengths too: one of 2 by 3 becomes a flat list of six
    // items.
    const auto list = [records](const std::vector<Value>& items) {
        Data::List converted;
        for (const Value& item : items) converted.push_back(ValueToData(item, records));
        return converted;
    };

    switch (value.Kind()) {
        case ValueKind::Null: return {};
        case ValueKind::Bool: return value.Get<bool>();
        case ValueKind::Byte: return ToData(value.Get<std::uint8_t>());
        case ValueKind::Char: return ToData(value.Get<char16_t>());
        case ValueKind::Int16: return ToData(value.Get<std::int16_t>());
        case ValueKind::UInt16: return ToData(value.Get<std::uint16_t>());
        case ValueKind::Int32: return value.Get<int>();
        case ValueKind::UInt32: return ToData(value.Get<std::uint32_t>());
        case ValueKind::Int64: return value.Get<std::int64_t>();
        case ValueKind::UInt64: return ToData(value.Get<std::uint64_t>());
        case ValueKind::Float: return value.Get<float>();
        case ValueKind::Double: return value.Get<double>();
        case ValueKind::Date: return ToData(value.Get<DateTime>());
        case ValueKind::Vector2: return ToData(value.Get<Vec2>());
        case ValueKind::Vector3: return ToData(value.Get<Vec3>());
        case ValueKind::Vector4: return ToData(value.Get<Vec4>());
        case ValueKind::Color: return ToData(value.Get<Color>());
        case ValueKind::Color32: return ToData(value.Get<Color32>());
        case ValueKind::Rect: return ToData(value.Get<Rect>());
        case ValueKind::Box: return list({value.Get<AxisAlignedBox>().center, value.Get<AxisAlignedBox>().size});
        case ValueKind::Quaternion: return ToData(value.Get<Quat>());
        // Only the number is kept, so an enumeration value reads back as an integer.
        case ValueKind::Enum: return value.Get<EnumValue>().number;
        case ValueKind::String: return value.Get<std::string>();
        case ValueKind::List: return list(value.Get<ArrayList>());
        case ValueKind::Stack: return list(value.Get<ValueStack>());
        case ValueKind::Queue: return list(value.Get<ValueQueue>());
        case ValueKind::Array: return list(value.Get<ValueArray>().items);
        case ValueKind::Table: {
            Data::Map members;
            for (const auto& [key, item] : value.Get<Hashtable>()) {
                // Member names are text, so the int key 1 reads back as the string "1".
                members.emplace_back(key.ToString(), ValueToData(item, records));
            }
            return members;
        }
        case ValueKind::Record: break;
    }
    // Only a record leaves the switch without returning.
    if (records == Records::Refused) throw FormatError("A record stands where a plain value belongs");
    return RecordToData(value.Get<Record>());
}

}  // namespace

const void* Record::As(const TypeInfo& wanted) const { return type ? PartOf(*type, object.get(), wanted) : nullptr; }

Value Value::ZeroOf(ValueKind kind) {
    // Relies on Enum being the first kind after the plain ones: the kinds before it are the
    // variant's indices 0 to 20, and it and all after it give null.
    if (kind >= ValueKind::Enum) return {};
    // Color and Quaternion are given outright, so their zeros don't depend on their default
    // constructors.
    if (kind == ValueKind::Color) return Color::Clear;
    if (kind == ValueKind::Quaternion) return Quat(0, 0, 0, 0);
    constexpr auto plainKinds = std::make_index_sequence<static_cast<std::size_t>(ValueKind::Enum)>();
    Value zero;
    zero._held = DefaultAt<decltype(_held)>(static_cast<std::size_t>(kind), plainKinds);
    return zero;
}

std::string Value::ToString() const {
    const auto text = []<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
            return "null";
        } else if constexpr (std::is_arithmetic_v<T>) {
            // A char16_t goes through int to come out as its code: u'A' gives "65".
            return fmt::to_string(static_cast<std::conditional_t<std::same_as<T, char16_t>, int, T>>(held));
        } else if constexpr (std::same_as<T, DateTime>) {
            return ToIso8601(held);
        } else if constexpr (std::same_as<T, std::shared_ptr<std::string>>) {
            return *held;
        } else if constexpr (std::same_as<T, Record>) {
            return held.type->name;
        } else if constexpr (IsShared<T>) {
            return NameOfType(typeid(typename T::element_type));
        } else {
            return NameOfType(typeid(T));
        }
    };
    return std::visit(text, _held);
}

bool Value::operator==(const Value& other) const {
    const auto equalsOther = [&other]<class T>(const T& held) {
        if constexpr (IsShared<T>) {
            // Compares what the pointers lead to, so two separate lists with equal items are
            // equal.
            return *held == *std::get<T>(other._held);
        } else {
            return held == std::get<T>(other._held);
        }
    };
    // The kinds are compared first because std::get throws on another alternative. An Int32 of 1
    // and an Int64 of 1 are therefore unequal.
    return Kind() == other.Kind() && std::visit(equalsOther, _held);
}

// The order serves lookup alone and isn't numeric: on a little-endian machine the int 256 comes
// before 1, as its first byte is 0. Walking a table follows the vector of entries instead.
bool Value::KeyOrder::operator()(const Value& left, const Value& right) const {
    return left.Kind() != right.Kind() ? left.Kind() < right.Kind() : left.KeyBytes() < right.KeyBytes();
}

std::string_view Value::KeyBytes() const {
    // A string is ordered by its text, since the bytes of its pointer would make equal strings
    // different keys. Containers do go by their pointer: two equal lists are two keys, though
    // operator== finds them equal.
    if (const auto* text = Find<std::string>()) return *text;
    return std::visit([](const auto& held) { return BytesOf(held); }, _held);
}

void Value::ThrowWrongType(const std::type_info& wanted) const {
    throw CastError(fmt::format("The value {} is not of the type {}", ToString(), NameOfType(wanted)));
}

// Of entries with equal keys, the last gives the value and the first gives the place.
Hashtable::Hashtable(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void Hashtable::Set(Value key, Value value) {
    RequireKey(key);
    // The map takes a copy of the key, which leaves the original to be moved into the entry below.
    // The size is the index that a new entry is about to get.
    const auto [position, isNew] = _positions.try_emplace(key, _entries.size());
    if (isNew) _entries.emplace_back(std::move(key), nullptr);
    // An existing key keeps its place: after setting a, b and a again, the order is still a, b.
    _entries[position->second].second = std::move(value);
}

const Value* Hashtable::Find(const Value& key) const {
    RequireKey(key);
    const auto position = _positions.find(key);
    // The pointer leads into the vector, so adding or removing entries can invalidate it.
    return position == _positions.end() ? nullptr : &_entries[position->second].second;
}

void Hashtable::Remove(const Value& key) {
    RequireKey(key);
    // Extracting keeps the index at hand after the key has left the map. The key isn't used after
    // this, so it may be a reference into this table's own entries.
    const auto removed = _positions.extract(key);
    if (!removed) return;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    // Entries behind the gap have moved down by one: when index 1 of three goes, the entry at 2 is
    // now at 1. This makes removal linear in the size.
    for (auto& [other, position] : _positions) {
        if (position > removed.mapped()) --position;
    }
}

bool Hashtable::operator==(const Hashtable& other) const {
    // Keys are unique, so with equal sizes it is enough to look up each entry of one table in the
    // other.
    return size() == other.size() && std::ranges::all_of(*this, [&other](const value_type& entry) {
               const Value* value = other.Find(entry.first);
               return value && *value == entry.second;
           });
}

bool ElementType::Admits(const Value& value) const {
    // A string, a container, a record or a nested array may be null; an Int32 or an Enum may not,
    // since its zero is a value.
    if (value.IsNull()) return Zero().IsNull();
    // The first rank belongs to the element itself and the rest to its own elements. With Int32
    // and ranks {1, 2}, an element must be an array of one dimension whose type is Int32 with
    // ranks {2}.
    if (!ranks.empty()) {
        const auto* array = value.Find<ValueArray>();
        return array != nullptr && std::ssize(array->lengths) == ranks.front() &&
               array->type == ElementType{kind, named, {ranks.begin() + 1, ranks.end()}};
    }
    if (kind == ValueKind::Null) return true;
    if (kind != value.Kind()) return false;
    // A record of a derived class fits too. Without a named class no record fits.
    return kind != ValueKind::Record || (named != nullptr && IsOrDerivesFrom(value.Get<Record>().type, *named));
}

Value ElementType::Zero() const {
    if (!ranks.empty()) return {};
    // The zero of an enumeration keeps its type, which the kind alone can't supply.
    return kind == ValueKind::Enum ? EnumValue{named, 0} : Value::ZeroOf(kind);
}

void Codec<Value>::Read(const Data& data, Value& value, const ReadContext& context) {
    value = DataToValue(data, Records::Named, context);
}

Data Codec<Value>::Write(const Value& value) { return ValueToData(value, Records::Named); }

Value FromPlainData(const Data& data) { return DataToValue(data, Records::Refused, {}); }

Data ToPlainData(const Value& value) { return ValueToData(value, Records::Refused); }

Record CreateRecord(const std::string& typeName) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    // A registered class may still lack a way to create its objects, and fails like an unknown
    // name.
    if (!type || !type->create) throw FormatError(fmt::format("No record of the type '{}' can be made", typeName));
    return {type, type->create()};
}

}  // namespace Morwick
