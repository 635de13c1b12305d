/*
 * Writes a value as a tree of CBOR items and reads one back, both by recursion over lists and
 * tables. An item starts with a head byte, whose top three bits choose the type and whose low five
 * hold a small argument or say how wide the argument after it is. Writer and reader each keep a
 * ring of recent ASCII strings, and a reference is only a distance into it. The two rings must
 * therefore be fed the same strings in the same order, or references would resolve to the wrong
 * text. Each recursive step also opens a nesting level, which turns a cycle or excessive depth
 * into an error.
 */
#include "storage/codecs/cbor.h"

#include <cmath>

#include "storage/codecs/bytes.h"
#include "storage/codecs/nesting.h"
#include "storage/codecs/stored_text.h"

namespace Morwick::CBOR {
namespace {

/// The top three bits of a head.
namespace Major {
enum : std::uint8_t {
    Positive = 0x00,
    Negative = 0x20,
    Bytes = 0x40,
    Text = 0x60,
    Array = 0x80,
    Map = 0xA0,
    Tag = 0xC0,
    Simple = 0xE0,
};
}

/// Whole heads of the major type `Simple`. Those below `False` are references to recent strings.
namespace Head {
enum : std::uint8_t {
    False = 0xF4,
    True = 0xF5,
    Null = 0xF6,
    FarStringReference = 0xF8,
    Half = 0xF9,
    Float = 0xFA,
    Double = 0xFB,
    Break = 0xFF,
};
}

/// The low five bits of a head whose argument is in the next byte; the three after it mean 2, 4 and 8 bytes.
constexpr std::uint8_t FirstWideArgument = 24;
// Stands in place of a length: the items or chunks that follow run until a Break byte.
constexpr std::uint8_t Indefinite = 31;

float FromHalf(std::uint64_t half) {
    const auto exponent = static_cast<int>(half >> 10 & 0x1F);
    const auto mantissa = static_cast<float>(half & 0x3FF);
    float size = mantissa == 0 ? INFINITY : NAN;
    // Exponent 31 keeps the infinity or NaN chosen above. Otherwise the mantissa is scaled as a
    // whole number: 0x3C00 has exponent 15 and mantissa 0, so 1024 times 2 to the power -10 gives
    // 1. Exponent 0 lacks the implied 1024, so 0x0001 is 2 to the power -24.
    if (exponent < 31) size = exponent == 0 ? std::ldexp(mantissa, -24) : std::ldexp(mantissa + 1024, exponent - 25);
    return half & 0x8000 ? -size : size;
}

class Writer {
public:
    explicit Writer(bool stringReferences) : _stringReferences(stringReferences) {}

    std::string Encode(const Value& value) {
        Add(value);
        return std::move(_out.bytes);
    }

private:
    void Add(const Value& value) {
        const Nesting::Level level(_nesting);
        switch (value.Kind()) {
            case ValueKind::String: return AddString(value);
            case ValueKind::Int32: return AddInt(value.Get<int>());
            case ValueKind::Bool: return _out.Byte(value.Get<bool>() ? Head::True : Head::False);
            case ValueKind::Float: return AddFloat(value.Get<float>());
            case ValueKind::Double: return AddFloat(static_cast<float>(value.Get<double>()));
            case ValueKind::Table: return AddTable(value.Get<Hashtable>());
            case ValueKind::List: return AddList(value.Get<ArrayList>());
            default: return _out.Byte(Head::Null);
        }
    }

    void AddHead(std::uint8_t major, std::uint64_t argument) {
        if (argument < FirstWideArgument) return _out.Byte(major | argument);
        // Picks the narrowest width that holds the argument. 500 is above 0xFF, so the form is 1:
        // the low bits become 25 and two bytes follow, 01 F4.
        const int form = argument <= 0xFF ? 0 : argument <= 0xFFFF ? 1 : argument <= 0xFFFF'FFFF ? 2 : 3;
        _out.Byte(major | (FirstWideArgument + form));
        _out.Number(argument, 1 << form);
    }

    // A negative number n is stored as -1 - n, which is what the complement yields: -1 becomes 0
    // and -500 becomes 499. Unlike negation, this can't overflow for the lowest integer.
    void AddInt(int number) { number < 0 ? AddHead(Major::Negative, ~number) : AddHead(Major::Positive, number); }

    void AddFloat(float number) {
        _out.Byte(Head::Float);
        _out.Raw(number);
    }

    void AddString(const Value& value) {
        // With references switched off nothing ever enters the ring, so this finds no match and
        // each string is written in full.
        if (const auto distance = _ring.DistanceTo(value)) {
            // Distances up to 19 fit into the head itself, from 0xE0 to 0xF3, just below False. A
            // longer one takes a second byte.
            if (Major::Simple + *distance < Head::False) return _out.Byte(Major::Simple + *distance);
            _out.Byte(Head::FarStringReference);
            return _out.Byte(*distance);
        }
        const auto& text = value.Get<std::string>();
        const bool isAscii = StoredText::IsAscii(text);
        AddHead(isAscii ? Major::Bytes : Major::Text, text.size());
        _out.bytes += text;
        // Only strings written as Bytes may enter, because those are the ones the reader enters
        // into its own ring.
        if (isAscii && _stringReferences) _ring.Enter(value);
    }

    void AddList(const ArrayList& list) {
        AddHead(Major::Array, list.size());
        for (const Value& item : list) Add(item);
    }

    void AddTable(const Hashtable& table) {
        AddHead(Major::Map, table.size());
        for (const auto& [key, value] : table) {
            Add(key);
            Add(value);
        }
    }

    ByteWriter _out{std::endian::big};
    Nesting _nesting;
    StoredText::Ring _ring;
    bool _stringReferences;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : _in(bytes, std::endian::big) {}

    Value Get() {
        const Nesting::Level level(_nesting);
        const std::uint8_t head = _in.Byte();
        switch (head & 0xE0) {
            case Major::Positive: return static_cast<int>(GetArgument(head));
            // The complement undoes the writer's: 499 becomes -500.
            case Major::Negative: return ~static_cast<int>(GetArgument(head));
            case Major::Bytes: {
                Value text = StoredText::FromAscii(GetChunks(head));
                // Done for each byte string, whether or not the message uses references, since
                // nothing in it tells the reader which was chosen.
                _ring.Enter(text);
                return text;
            }
            case Major::Text: return StoredText::FromUtf8(GetChunks(head));
            case Major::Array: return GetList(head);
            case Major::Map: return GetTable(head);
            case Major::Tag:
                // The content goes with its tag; left behind, it would be taken for the next item.
                GetArgument(head);
                // The content is decoded in full, not skipped by length, so byte strings inside it
                // still enter the ring.
                Get();
                return {};
            default: return GetSimple(head);
        }
    }

private:
    std::uint64_t GetArgument(std::uint8_t head) {
        const auto low = static_cast<std::uint8_t>(head & 0x1F);
        if (low < FirstWideArgument) return low;
        // Low bits 24 to 27 mean 1, 2, 4 and 8 bytes. 28 to 30 have no width, and 31 is valid only
        // where the caller has already handled an indefinite length.
        if (low > FirstWideArgument + 3) throw FormatError("An item has no argument where it needs one");
        return _in.Number(1U << (low - FirstWideArgument));
    }

    /// Calls `read` as often as the head says, or else until the break.
    template <class Read>
    void ForEachItem(std::uint8_t head, Read read) {
        if ((head & 0x1F) == Indefinite) {
            while (_in.Peek() != Head::Break) read();
            _in.Byte();
        } else {
            // An item takes at least one byte, so a count larger than the bytes left is refused
            // before the loop starts.
            for (std::size_t count = _in.Checked(GetArgument(head)); count > 0; --count) read();
        }
    }

    std::string GetChunks(std::uint8_t head) {
        if ((head & 0x1F) != Indefinite) return std::string(_in.Take(GetArgument(head)));
        std::string bytes;
        ForEachItem(head, [&] {
            const std::uint8_t chunk = _in.Byte();
            if ((chunk & 0xE0) != (head & 0xE0)) throw FormatError("A string has a chunk of another type");
            // A chunk must have a definite length: for one marked indefinite, GetArgument throws,
            // so chunks can't nest.
            bytes += _in.Take(GetArgument(chunk));
        });
        return bytes;
    }

    ArrayList GetList(std::uint8_t head) {
        ArrayList list;
        ForEachItem(head, [&] { list.push_back(Get()); });
        return list;
    }

    Hashtable GetTable(std::uint8_t head) {
        Hashtable table;
        ForEachItem(head, [&] {
            // The key is read in a statement of its own, because it precedes its value in the
            // message and function arguments have no fixed order of evaluation. It may be a
            // reference, which Get has already resolved to a string here.
            Value key = Get();
            if (key.Kind() != ValueKind::String) throw FormatError("A table has a key that is no string");
            table.Set(std::move(key), Get());
        });
        return table;
    }

    Value GetSimple(std::uint8_t head) {
        if (head < Head::False) return _ring.Back(head - Major::Simple);
        switch (head) {
            case Head::False: return false;
            case Head::True: return true;
            // A far reference whose distance byte is cut off by the end of the message gives null
            // instead of throwing.
            case Head::FarStringReference: return _in.Remaining() > 0 ? _ring.Back(_in.Byte()) : Value();
            case Head::Half: return FromHalf(_in.Number(2));
            case Head::Float: return _in.Raw(ValueKind::Float);
            case Head::Double: return _in.Raw(ValueKind::Double);
            // Null arrives here, together with the simple heads that have no case of their own.
            default: return {};
        }
    }

    ByteReader _in;
    Nesting _nesting;
    StoredText::Ring _ring;
};

}  // namespace

std::string Encode(const Value& value, bool stringReferences) { return Writer(stringReferences).Encode(value); }

// Reads a single item; bytes after it are ignored.
Value Decode(std::string_view bytes) { return bytes.empty() ? Value() : Reader(bytes).Get(); }

}  // namespace Morwick::CBOR
