/*
 * Converts values to and from binary property lists, in which numbered objects refer to one
 * another by number and a table at the end gives each object's offset. The writer first walks the
 * whole value to reject cycles and fix the width of references, then appends children before their
 * parents, and finally the offset table and the trailer. Reading goes the other way: the
 * constructor takes the trailer and the offsets, and objects are decoded only on demand, starting
 * from a number. Decoded values are cached by offset, so shared objects are decoded once. The
 * keyed getters work on a dictionary whose keys are decoded but whose values are still object
 * numbers.
 */
#include "storage/codecs/plist.h"

#include <algorithm>
#include <cmath>

#include "storage/codecs/stored_text.h"

namespace Morwick {
namespace {

/// The high four bits of an object's first byte.
namespace Kind {
enum : std::uint8_t {
    Simple = 0x00,
    Integer = 0x10,
    Real = 0x20,
    Date = 0x30,
    Bytes = 0x40,
    Ascii = 0x50,
    Utf16 = 0x60,
    Array = 0xA0,
    Dictionary = 0xD0,
};
}

constexpr std::uint8_t NullMarker = 0x00;
constexpr std::uint8_t FalseMarker = 0x08;
constexpr std::uint8_t TrueMarker = 0x09;
// The low four bits of a marker.
constexpr std::uint8_t FourBytes = 2;
constexpr std::uint8_t EightBytes = 3;
constexpr std::uint8_t CountFollows = 15;

constexpr std::size_t TrailerSize = 32;
// The padding, two size bytes and three eight-byte numbers make up the 32 bytes of the trailer.
constexpr int TrailerPadding = 6;
constexpr DateTime Start2001 = std::chrono::sys_days(std::chrono::year(2001) / 1 / 1);

/// The fewest bytes that hold the number.
int SizeOf(std::uint64_t number) { return std::max(1, static_cast<int>(std::bit_width(number) + 7) / 8); }

// Good for one value only: Encode moves the bytes out at the end, while the offsets and known
// strings stay behind.
class Writer {
public:
    std::string Encode(const Value& value) {
        // References are written while objects are still being added, so their width must be
        // settled beforehand. The estimate is never too low: it counts nulls that will be dropped
        // and repeated strings that will be shared. An estimate of 300 gives two-byte references.
        _referenceSize = SizeOf(EstimateObjects(value));
        _out.bytes = "bplist00";
        const std::size_t top = Add(value);

        const std::size_t tablePosition = _out.bytes.size();
        // Each object starts before the table does, so the width of the table's position is enough
        // for all the offsets.
        for (const std::size_t offset : _offsets) _out.Number(offset, SizeOf(tablePosition));
        _out.Number(0, TrailerPadding);
        _out.Byte(SizeOf(tablePosition));
        _out.Byte(_referenceSize);
        // The constructor of Plist reads these in the same order: object count, root object,
        // position of the offset table.
        for (const std::size_t number : {_offsets.size(), top, tablePosition}) _out.Number(number, 8);
        return std::move(_out.bytes);
    }

private:
    /// Also finds cycles, before anything is written.
    std::size_t EstimateObjects(const Value& value) {
        // Add opens no level of its own and relies on this walk having come first; without it, a
        // cycle would recurse without end.
        const Nesting::Level level(_nesting);
        std::size_t count = 1;
        if (const auto* list = value.Find<ArrayList>()) {
            for (const Value& item : *list) count += EstimateObjects(item);
        } else if (const auto* table = value.Find<Hashtable>()) {
            // The extra one is for the key.
            for (const auto& entry : *table) count += 1 + EstimateObjects(entry.second);
        }
        return count;
    }

    /// Answers the object's number.
    std::size_t Add(const Value& value) {
        if (const auto* text = value.Find<std::string>()) return AddString(*text);
        if (const auto* list = value.Find<ArrayList>()) return AddList(*list);
        if (const auto* table = value.Find<Hashtable>()) return AddTable(*table);
        const std::size_t object = BeginObject();
        WriteScalar(value);
        return object;
    }

    std::size_t BeginObject() {
        // An object starts at the current end of the output, so its bytes must follow at once,
        // with no other object begun in between.
        _offsets.push_back(_out.bytes.size());
        return _offsets.size() - 1;
    }

    void WriteScalar(const Value& value) {
        if (value.IsNull()) return _out.Byte(NullMarker);
        if (const auto* truth = value.Find<bool>()) return _out.Byte(*truth ? TrueMarker : FalseMarker);
        if (const auto* number = value.Find<int>()) return WriteInteger(*number);
        if (const auto* number = value.Find<float>()) return WriteDouble(Kind::Real, *number);
        if (const auto* number = value.Find<double>()) return WriteDouble(Kind::Real, *number);
        if (const auto* date = value.Find<DateTime>()) {
            // Rounds down, also before 2001: half a second before the start becomes -1, not 0.
            // Fractions of a second are lost.
            const auto seconds = std::chrono::floor<std::chrono::seconds>(*date - Start2001);
            return WriteDouble(Kind::Date, static_cast<double>(seconds.count()));
        }
        const auto* array = value.Find<ValueArray>();
        // Of all arrays, only a one-dimensional one of bytes has a form here; any other value that
        // gets this far is refused.
        if (!array || !array->IsVectorOf(ValueKind::Byte)) throw FormatError("Not found type for: " + value.ToString());
        RequireWellFormed(*array);
        WriteMarker(Kind::Bytes, array->items.size());
        for (const Value& byte : array->items) _out.Raw(byte);
    }

    void WriteInteger(std::int64_t number) {
        // Widths are powers of two, and the marker holds the exponent. 300 needs 2 bytes, so the
        // marker is 0x11; 70000 needs 3, which is rounded up to 4, so it is 0x12. A negative
        // number turns into a huge unsigned one and takes 8 bytes.
        const auto size = std::bit_ceil<unsigned>(SizeOf(number));
        _out.Byte(Kind::Integer | std::countr_zero(size));
        _out.Number(number, static_cast<int>(size));
    }

    void WriteDouble(std::uint8_t kind, double number) {
        // A float was widened to a double by the call, so both kinds of number are written with
        // eight bytes.
        _out.Byte(kind | EightBytes);
        _out.Raw(number);
    }

    void WriteMarker(std::uint8_t kind, std::size_t count) {
        // A count below 15 sits in the marker itself. For 20 the low bits are 15 and an integer
        // follows, 10 14. Exactly 15 needs the integer too, because 15 in the marker is the signal
        // for it.
        _out.Byte(kind | std::min<std::size_t>(count, CountFollows));
        if (count >= CountFollows) WriteInteger(static_cast<std::int64_t>(count));
    }

    std::size_t AddString(const std::string& text) {
        // A string that was written before is answered with its old number, so equal keys in many
        // tables share one object.
        if (const auto written = _strings.find(text); written != _strings.end()) return written->second;
        const std::size_t object = BeginObject();
        const std::u16string units = StoredText::ToUnits(text);
        const bool isAscii = StoredText::IsAscii(text);
        // The count is in UTF-16 units, not in bytes of the text. For ASCII the two agree, and
        // each unit fits in one byte.
        WriteMarker(isAscii ? Kind::Ascii : Kind::Utf16, units.size());
        for (const char16_t unit : units) _out.Number(unit, isAscii ? 1 : 2);
        // Long strings aren't remembered, so a repeated one is written again as a new object.
        if (units.size() < 256) _strings.emplace(text, object);
        return object;
    }

    std::size_t AddList(const ArrayList& list) {
        std::vector<std::size_t> items;
        for (const Value& item : list) {
            // Nulls are left out, so a list that holds some reads back shorter and later items
            // move forward.
            if (!item.IsNull()) items.push_back(Add(item));
        }
        return AddContainer(Kind::Array, {}, items);
    }

    std::size_t AddTable(const Hashtable& table) {
        std::vector<std::size_t> keys;
        std::vector<std::size_t> values;
        for (const auto& [key, value] : table) {
            // Comes before the check of the key, so an entry with a null value is dropped whatever
            // its key is.
            if (value.IsNull()) continue;
            if (key.Kind() != ValueKind::String) throw FormatError("The key " + key.ToString() + " is no string");
            keys.push_back(Add(key));
            values.push_back(Add(value));
        }
        return AddContainer(Kind::Dictionary, keys, values);
    }

    std::size_t AddContainer(std::uint8_t kind, const std::vector<std::size_t>& keys,
                             const std::vector<std::size_t>& values) {
        // The children are complete by now. Beginning the container any earlier would put their
        // bytes between its offset and its marker.
        const std::size_t object = BeginObject();
        WriteMarker(kind, values.size());
        // The keys all come before the values, and the two run in parallel; ReadContainer relies
        // on that to pair them again.
        for (const std::size_t key : keys) _out.Number(key, _referenceSize);
        for (const std::size_t value : values) _out.Number(value, _referenceSize);
        return object;
    }

    ByteWriter _out{std::endian::big};
    Nesting _nesting;
    std::vector<std::size_t> _offsets;
    std::unordered_map<std::string, std::size_t> _strings;
    int _referenceSize = 1;
};

// The low bits are an exponent: marker 0x11 means 2 bytes and 0x13 means 8.
std::uint64_t ReadInteger(ByteReader& in, std::uint8_t marker) { return in.Number(1U << (marker & 0x0F)); }

std::size_t ReadCount(ByteReader& in, std::uint8_t marker, std::size_t itemSize) {
    // The item size serves only to check that the items can be there; the answer is the number of
    // items, not of bytes.
    if ((marker & 0x0F) != CountFollows) return in.Checked(marker & 0x0F, itemSize);
    const std::uint8_t countMarker = in.Byte();
    if ((countMarker & 0xF0) != Kind::Integer) throw FormatError("A count is no integer");
    return in.Checked(ReadInteger(in, countMarker), itemSize);
}

double ReadReal(ByteReader& in, std::uint8_t marker) {
    if ((marker & 0x0F) == FourBytes) return in.Raw(ValueKind::Float).Get<float>();
    if ((marker & 0x0F) == EightBytes) return in.Raw(ValueKind::Double).Get<double>();
    throw FormatError("A real has neither four nor eight bytes");
}

DateTime ReadDate(ByteReader& in, std::uint8_t marker) {
    constexpr std::chrono::duration<double> farthest = std::chrono::years(10'000);
    const std::chrono::duration<double> seconds(ReadReal(in, marker));
    // Written as a negation so that NaN, which fails every comparison, is refused as well. The
    // bound also keeps the conversion to whole seconds below from overflowing.
    if (!(std::abs(seconds.count()) < farthest.count())) throw FormatError("A date is out of range");
    // Whole seconds apart, because a double can't count ticks exactly that far.
    const auto whole = std::chrono::floor<std::chrono::seconds>(seconds);
    // The remainder is never negative, since the whole part was rounded down: -0.25 splits into -1
    // and 0.75.
    return Start2001 + whole + std::chrono::round<DateTime::duration>(seconds - whole);
}

Value ReadScalar(ByteReader& in, std::uint8_t marker) {
    switch (marker & 0xF0) {
        // Any simple marker other than those for null and true reads as false.
        case Kind::Simple: return marker == NullMarker ? Value() : Value(marker == TrueMarker);
        // Keeps the low 32 bits, which restores a negative number that was written with eight
        // bytes.
        case Kind::Integer: return static_cast<int>(ReadInteger(in, marker));
        // A real is a double from here on, even if it was stored in four bytes.
        case Kind::Real: return ReadReal(in, marker);
        case Kind::Date: return ReadDate(in, marker);
        case Kind::Ascii: return StoredText::FromAscii(in.Take(ReadCount(in, marker, 1)));
        case Kind::Bytes: {
            const std::string_view bytes = in.Take(ReadCount(in, marker, 1));
            return ValueArray::Of(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        }
        case Kind::Utf16: {
            // ReadCount has checked that two bytes per unit are left, so a false count can't cause
            // a huge allocation.
            std::u16string units(ReadCount(in, marker, 2), 0);
            for (char16_t& unit : units) unit = static_cast<char16_t>(in.Number(2));
            return StoredText::FromUnits(units);
        }
        default: return {};
    }
}

std::optional<std::size_t> ObjectUnder(std::string_view key, const Plist::Dict& dict) {
    // A linear search; if a key occurs twice, the first entry wins.
    const auto entry = std::ranges::find(dict, key, &Plist::KeyValue::Key);
    return entry == dict.end() ? std::nullopt : std::optional(entry->Value);
}

}  // namespace

std::string Plist::Encode(const Value& value) { return Writer().Encode(value); }

Value Plist::Decode(std::string_view bytes) {
    // Input no longer than a trailer gives null here, whereas the constructor throws for it.
    return bytes.size() > TrailerSize ? Plist(std::string(bytes)).Decode() : Value();
}

Plist::Plist(std::string bytes) : _bytes(std::move(bytes)) {
    if (_bytes.size() <= TrailerSize) throw FormatError("The property list is too short");
    // The reader starts behind the padding, with 26 bytes before it: two sizes, then three numbers
    // that must be taken in order.
    ByteReader trailer(std::string_view(_bytes).substr(_bytes.size() - TrailerSize + TrailerPadding), std::endian::big);
    const std::size_t offsetSize = trailer.Byte();
    _referenceSize = trailer.Byte();
    // Zero must be refused because both sizes later serve as divisors in Checked. More than eight
    // bytes wouldn't fit the numbers they are read into.
    if (std::min(offsetSize, _referenceSize) < 1 || std::max(offsetSize, _referenceSize) > 8) {
        throw FormatError("The property list's trailer is damaged");
    }
    const std::uint64_t objectCount = trailer.Number(8);
    _rootObject = trailer.Number(8);

    ByteReader table(_bytes, std::endian::big);
    // Skips to the offset table; a position beyond the end throws.
    table.Take(trailer.Number(8));
    // The count is checked against the bytes behind that position before the vector grows.
    _offsets.resize(table.Checked(objectCount, offsetSize));
    for (std::size_t& offset : _offsets) offset = table.Number(offsetSize);
}

// The reader runs to the end of the whole list, not of the object, and only views the bytes, so it
// must not outlive this Plist.
ByteReader Plist::ReaderAt(std::size_t object) const {
    if (object >= _offsets.size()) throw FormatError("A reference lies outside the property list");
    ByteReader in(_bytes, std::endian::big);
    in.Take(_offsets[object]);
    return in;
}

Value Plist::GetValue(std::size_t object) {
    const Nesting::Level level(_nesting);
    // Must come before the lookup below, because it checks the number that is then used as an
    // index.
    ByteReader in = ReaderAt(object);
    // The key is the offset and not the number, so two numbers that point to the same place share
    // one value.
    if (const auto decoded = _decodedByOffset.find(_offsets[object]); decoded != _decodedByOffset.end()) {
        // A cached value isn't walked again, so its height is added here, and a shared subtree
        // counts toward the depth limit wherever it appears.
        _nesting.Include(decoded->second.height);
        return decoded->second.value;
    }

    const std::size_t before = in.Remaining();
    const std::uint8_t marker = in.Byte();
    const std::uint8_t kind = marker & 0xF0;
    const bool isContainer = kind == Kind::Array || kind == Kind::Dictionary;
    // All references are read before any child is decoded, so the bytes counted below are this
    // object's own.
    const auto references = isContainer ? ReadReferences(in, marker) : std::vector<std::size_t>();
    Value value = isContainer ? Value() : ReadScalar(in, marker);
    // Sound objects don't overlap and are decoded once, so together they are smaller than the list.
    _bytesDecoded += before - in.Remaining();
    // An object enters the cache only when it is finished. One that contains itself is therefore
    // read anew on each round, adding its bytes until this limit or the nesting limit stops it.
    if (_bytesDecoded > _bytes.size()) throw FormatError("The property list's objects overlap or form a cycle");

    if (isContainer) value = ReadContainer(kind, references);
    // The height must be taken while the level is still open; by now it covers all the children.
    _decodedByOffset[_offsets[object]] = {value, level.Height()};
    return value;
}

std::vector<std::size_t> Plist::ReadReferences(ByteReader& in, std::uint8_t marker) const {
    const std::size_t perItem = (marker & 0xF0) == Kind::Dictionary ? 2 : 1;
    // A dictionary of 3 entries with one-byte references needs 6 bytes and gives 6 references.
    std::vector<std::size_t> references(perItem * ReadCount(in, marker, perItem * _referenceSize));
    for (std::size_t& reference : references) {
        reference = in.Number(_referenceSize);
        if (reference >= _offsets.size()) throw FormatError("A reference lies outside the property list");
    }
    return references;
}

Value Plist::ReadContainer(std::uint8_t kind, const std::vector<std::size_t>& references) {
    if (kind == Kind::Array) {
        ArrayList list;
        for (const std::size_t reference : references) list.push_back(GetValue(reference));
        return list;
    }
    Hashtable table;
    const std::size_t count = references.size() / 2;
    // With 3 entries, the keys are references 0 to 2 and the values 3 to 5, so key 1 goes with
    // value 4. The two calls may run in either order, since each object is read from its own
    // offset.
    for (std::size_t i = 0; i < count; ++i) table.Set(GetKey(references[i]), GetValue(references[count + i]));
    return table;
}

Value Plist::GetKey(std::size_t object) {
    Value key = GetValue(object);
    if (key.Kind() != ValueKind::String) throw FormatError("A dictionary has a key that is no string");
    return key;
}

std::vector<std::size_t> Plist::ReferencesIn(std::int64_t object, std::uint8_t kind) const {
    // Any negative number stands for the root object.
    ByteReader in = ReaderAt(object < 0 ? _rootObject : object);
    const std::uint8_t marker = in.Byte();
    // Asking for the wrong kind is a CastError, unlike damage in the list, which is a FormatError.
    if ((marker & 0xF0) != kind) throw CastError("The object is another kind of value");
    return ReadReferences(in, marker);
}

Plist::Dict Plist::GetDict(std::int64_t object) {
    const std::vector<std::size_t> references = ReferencesIn(object, Kind::Dictionary);
    Dict dict(references.size() / 2);
    for (std::size_t i = 0; i < dict.size(); ++i) {
        // Only the key is decoded. The value stays an object number, to be passed on to GetValue,
        // GetDict or GetArray.
        dict[i] = {GetKey(references[i]).Get<std::string>(), references[dict.size() + i]};
    }
    return dict;
}

std::vector<std::size_t> Plist::GetArray(std::int64_t object) { return ReferencesIn(object, Kind::Array); }

Value Plist::ValueUnder(std::string_view key, const Dict& dict) {
    const auto object = ObjectUnder(key, dict);
    // A missing key and a stored null can't be told apart in the answer.
    return object ? GetValue(*object) : Value();
}

std::optional<Plist::Dict> Plist::GetDict(std::string_view key, const Dict& dict) {
    const auto object = ObjectUnder(key, dict);
    // Only a missing key gives an empty answer; an object of another kind throws from
    // ReferencesIn.
    return object ? std::optional(GetDict(static_cast<std::int64_t>(*object))) : std::nullopt;
}

std::optional<std::vector<std::size_t>> Plist::GetArray(std::string_view key, const Dict& dict) {
    const auto object = ObjectUnder(key, dict);
    return object ? std::optional(GetArray(static_cast<std::int64_t>(*object))) : std::nullopt;
}

std::optional<std::string> Plist::GetString(std::string_view key, const Dict& dict) {
    return ValueUnder(key, dict).GetOptional<std::string>();
}

// The detour through a double loses nothing, as it holds every 32-bit integer exactly. A real is
// truncated, so 2.9 gives 2.
int Plist::GetInt(std::string_view key, const Dict& dict) { return TruncateToInt(GetNumber(key, dict)); }

double Plist::GetNumber(std::string_view key, const Dict& dict) {
    const Value value = ValueUnder(key, dict);
    // Integers and reals decode to different kinds, so both are accepted here. A missing key gives
    // 0.
    return value.Kind() == ValueKind::Int32 ? value.Get<int>() : value.GetOptional<double>().value_or(0);
}

bool Plist::GetBool(std::string_view key, const Dict& dict) {
    return ValueUnder(key, dict).GetOptional<bool>().value_or(false);
}

std::optional<DateTime> Plist::GetDate(std::string_view key, const Dict& dict) {
    return ValueUnder(key, dict).GetOptional<DateTime>();
}

std::optional<std::string> Plist::GetData(std::string_view key, const Dict& dict) {
    const Value value = ValueUnder(key, dict);
    // Keeps a missing entry apart from empty data, which gives an empty string.
    if (value.IsNull()) return std::nullopt;
    std::string bytes;
    for (const Value& byte : value.Get<ValueArray>().items) bytes += static_cast<char>(byte.Get<std::uint8_t>());
    return bytes;
}

}  // namespace Morwick
