/*
 * Encodes a value as one leading byte and a tree of items, and decodes it again. An item starts
 * with a header whose top three bits give its class and whose low five give a small argument or
 * the width of a larger one. Kinds of fixed layout and packed arrays are driven by one table that
 * both directions search. Recent strings are kept in a ring on each side, and a repeat is written
 * as a distance back into it. The two rings must receive the same strings in the same order, or
 * the distances no longer fit. A kind without a form is written as null, not refused.
 */
#include "storage/codecs/bor.h"

#include <algorithm>
#include <array>

#include "storage/codecs/bytes.h"
#include "storage/codecs/nesting.h"
#include "storage/codecs/stored_text.h"

namespace Morwick::BOR {
namespace {

/// The top three bits of a header.
namespace Major {
enum : std::uint8_t {
    Positive = 0x00,
    Negative = 0x20,
    Ascii = 0x40,
    Utf8 = 0x60,
    StringReference = 0x80,
    List = 0xA0,
    Table = 0xC0,
    Fixed = 0xE0,
};
}

/// The low five bits of a header whose argument is in the next byte; the three after it mean 2, 4 and 8 bytes.
constexpr std::uint8_t FirstWideArgument = 28;
constexpr std::uint8_t NullItem = 0xF8;
constexpr std::uint8_t FalseItem = 0xF9;
constexpr std::uint8_t TrueItem = 0xFA;

struct FixedKind {
    std::uint8_t header;
    ValueKind kind;
    bool isArray = false;
};

// The writer searches by kind and by whether the value is an array, the reader by header. A new
// row therefore serves both directions, provided that its header is unique.
constexpr auto FixedKinds = std::to_array<FixedKind>({
    {0xE3, ValueKind::Date},
    {0xE4, ValueKind::Vector2},
    {0xE5, ValueKind::Vector3},
    {0xE6, ValueKind::Vector4},
    {0xE7, ValueKind::Color32},
    {0xE8, ValueKind::Bool, true},
    {0xE9, ValueKind::Byte, true},
    {0xEA, ValueKind::Int32, true},
    {0xEB, ValueKind::Float, true},
    {0xEC, ValueKind::Vector2, true},
    {0xED, ValueKind::Vector3, true},
    {0xEE, ValueKind::Vector4, true},
    {0xEF, ValueKind::Color32, true},
    {0xFE, ValueKind::Float},
    {0xFF, ValueKind::Double},
});

class Writer {
public:
    std::string Encode(const Value& value) {
        _out.Byte(0);
        Add(value);
        return std::move(_out.bytes);
    }

private:
    void Add(const Value& value) {
        const Nesting::Level level(_nesting);
        if (value.Kind() == ValueKind::String) return AddString(value);
        if (const auto* number = value.Find<int>()) return AddInt(*number);
        if (const auto* truth = value.Find<bool>()) return _out.Byte(*truth ? TrueItem : FalseItem);
        if (const auto* table = value.Find<Hashtable>()) return AddTable(*table);
        if (const auto* list = value.Find<ArrayList>()) return AddList(*list);

        const auto* array = value.Find<ValueArray>();
        // Written as an ordinary list, so an array of strings comes back as an `ArrayList`.
        if (array && array->IsVectorOf(ValueKind::String)) return AddList(array->items);
        for (const FixedKind& fixed : FixedKinds) {
            // A row for arrays needs an array of exactly its kind, and any other row the kind
            // itself. An array of doubles matches no row and ends up as null.
            if (fixed.isArray ? !array || !array->IsVectorOf(fixed.kind) : fixed.kind != value.Kind()) continue;
            _out.Byte(fixed.header);
            return array ? AddArray(*array) : _out.Raw(value);
        }
        _out.Byte(NullItem);
    }

    /// In the shortest form that could hold `room`.
    void AddHeader(std::uint8_t major, std::size_t argument, std::size_t room) {
        // A list of 27 items fits its count in the header. One of 28 needs a byte more, and one of
        // 300 is written as BD 2C 01.
        if (room < FirstWideArgument) return _out.Byte(major | argument);
        const int form = room <= 0xFF ? 0 : room <= 0xFFFF ? 1 : 2;
        _out.Byte(major | (FirstWideArgument + form));
        _out.Number(argument, 1 << form);
    }
    void AddHeader(std::uint8_t major, std::size_t argument) { AddHeader(major, argument, argument); }

    // The complement makes negative numbers start from 0: -1 becomes 0x20, and -29 becomes 3C 1C.
    // It also holds for the lowest `int`, whose negation would overflow.
    void AddInt(int number) { number < 0 ? AddHeader(Major::Negative, ~number) : AddHeader(Major::Positive, number); }

    void AddString(const Value& value) {
        if (const auto distance = _ring.DistanceTo(value)) return AddHeader(Major::StringReference, *distance);
        const auto& text = value.Get<std::string>();
        if (StoredText::IsAscii(text)) {
            AddHeader(Major::Ascii, text.size());
        } else {
            // The width is chosen for four bytes per UTF-16 unit, not for the real size. Seven
            // units of two bytes each reserve 28, so the length 14 goes into a byte of its own, as
            // 7C 0E, although the header could hold it.
            AddHeader(Major::Utf8, text.size(), 4 * StoredText::ToUnits(text).size());
        }
        _out.bytes += text;
        // Entered only when written in full, not for a reference. The reader does the same in
        // `Entered`.
        _ring.Enter(value);
    }

    void AddList(const std::vector<Value>& items) {
        AddHeader(Major::List, items.size());
        for (const Value& item : items) Add(item);
    }

    void AddTable(const Hashtable& table) {
        AddHeader(Major::Table, table.size());
        for (const auto& [key, value] : table) {
            Add(key);
            Add(value);
        }
    }

    // Has its own form, unlike other counts: the leading bits 0, 10 or 11 mean one, two or three
    // bytes, the highest first. The count 300 becomes 81 2C, and 4,194,303 is the largest.
    void AddArrayCount(std::size_t count) {
        if (count < 0x80) return _out.Byte(count);
        if (count < 0x4000) return _out.Number(0x8000 | count, 2, std::endian::big);
        if (count < 0x400000) return _out.Number(0xC00000 | count, 3, std::endian::big);
        throw FormatError("The array is too long to be written");
    }

    void AddArray(const ValueArray& array) {
        RequireWellFormed(array);
        AddArrayCount(array.items.size());
        for (std::size_t i = 0; i < array.items.size(); ++i) {
            const Value& item = array.items[i];
            if (const auto* truth = item.Find<bool>()) {
                // Booleans are packed eight to a byte from the highest bit down, with a zero byte
                // begun for every eighth one. True, false, true gives 0xA0. An empty array adds
                // nothing after its count.
                if (i % 8 == 0) _out.Byte(0);
                if (*truth) _out.bytes.back() = static_cast<char>(_out.bytes.back() | 0x80 >> i % 8);
            } else if (const auto* number = item.Find<int>()) {
                // Integers keep their own headers, so small ones take a single byte each, without
                // a nesting level.
                AddInt(*number);
            } else {
                _out.Raw(item);
            }
        }
    }

    ByteWriter _out{std::endian::little};
    Nesting _nesting;
    StoredText::Ring _ring;
};

class Reader {
public:
    explicit Reader(std::string_view item) : _in(item, std::endian::little) {}

    Value Get() {
        const Nesting::Level level(_nesting);
        const std::uint8_t header = _in.Byte();
        switch (header & 0xE0) {
            case Major::Ascii: return Entered(StoredText::FromAscii(_in.Take(GetArgument(header))));
            case Major::Utf8: return Entered(StoredText::FromUtf8(_in.Take(GetArgument(header))));
            case Major::StringReference: return _ring.Back(GetArgument(header));
            case Major::List: return GetList(_in.Checked(GetArgument(header)));
            case Major::Table: return GetTable(_in.Checked(GetArgument(header), 2));
            case Major::Fixed: return GetFixed(header);
            default: return GetInt(header);
        }
    }

private:
    std::uint64_t GetArgument(std::uint8_t header) {
        const auto low = static_cast<std::uint8_t>(header & 0x1F);
        // The low bits 28 to 31 stand for 1, 2, 4 and 8 bytes, and lower ones are the argument
        // itself.
        return low < FirstWideArgument ? low : _in.Number(1U << (low - FirstWideArgument));
    }

    int GetInt(std::uint8_t header) {
        const auto argument = static_cast<int>(GetArgument(header));
        return (header & 0xE0) == Major::Negative ? ~argument : argument;
    }

    Value Entered(Value text) {
        _ring.Enter(text);
        return text;
    }

    ArrayList GetList(std::size_t count) {
        ArrayList list;
        for (; count > 0; --count) list.push_back(Get());
        return list;
    }

    Hashtable GetTable(std::size_t count) {
        Hashtable table;
        for (; count > 0; --count) {
            Value key = Get();
            SetDecodedEntry(table, std::move(key), Get());
        }
        return table;
    }

    Value GetFixed(std::uint8_t header) {
        // The two truth values have no row in the table, so they must be handled before the
        // search.
        if (header == TrueItem || header == FalseItem) return header == TrueItem;
        const auto* fixed = std::ranges::find(FixedKinds, header, &FixedKind::header);
        // `NullItem` has no row and is read through this line, together with the headers that
        // nothing defines.
        if (fixed == std::end(FixedKinds)) return {};
        return fixed->isArray ? GetArray(fixed->kind, GetArrayCount()) : _in.Raw(fixed->kind);
    }

    std::size_t GetArrayCount() {
        const std::size_t first = _in.Byte();
        if (first < 0x80) return first;
        if (first < 0xC0) return (first & 0x3F) << 8 | _in.Byte();
        // The mask strips the two marker bits, so C0 40 00 is 0x4000, the first count that needs
        // three bytes.
        return (first & 0x3F) << 16 | _in.Number(2, std::endian::big);
    }

    ValueArray GetArray(ValueKind kind, std::size_t count) {
        ValueArray array{{kind}, {count}};
        if (kind == ValueKind::Bool) {
            // Rounds up to whole bytes: nine booleans take two, and the unused low bits of the
            // last are ignored.
            const std::string_view bits = _in.Take((count + 7) / 8);
            for (std::size_t i = 0; i < count; ++i) array.items.emplace_back((bits[i / 8] & 0x80 >> i % 8) != 0);
            return array;
        }
        for (count = _in.Checked(count); count > 0; --count) {
            array.items.push_back(kind == ValueKind::Int32 ? GetInt(_in.Byte()) : _in.Raw(kind));
        }
        return array;
    }

    ByteReader _in;
    Nesting _nesting;
    StoredText::Ring _ring;
};

}  // namespace

std::string Encode(const Value& value) { return Writer().Encode(value); }

// The first byte is dropped without being looked at. The test for an empty input is needed because
// `substr(1)` would throw on it.
Value Decode(std::string_view bytes) { return bytes.empty() ? Value() : Reader(bytes.substr(1)).Get(); }

}  // namespace Morwick::BOR
