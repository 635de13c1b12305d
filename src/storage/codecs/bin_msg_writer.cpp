/*
 * Writes a value as one message by walking it depth first and appending to a single buffer.
 * Strings and records get numbers as they are completed, and a repeat is written as a reference to
 * its number. The header goes in last, since the number of strings and records is known only after
 * the walk. The buffer, the numbering and the nesting depth belong to one message, so each
 * encoding uses a new writer. The numbering rules are a contract with the reader and can change
 * only on both sides at once.
 */
#include <fmt/core.h>

#include <unordered_map>

#include "storage/codecs/bin_msg.h"
#include "storage/codecs/bin_msg_format.h"
#include "storage/codecs/bytes.h"
#include "storage/codecs/nesting.h"
#include "storage/codecs/stored_text.h"

namespace Morwick::BinMsg {
namespace {

[[noreturn]] void ThrowUnregistered(std::string_view typeName) {
    throw FormatError(fmt::format("The type {} is not registered", typeName));
}

class Writer {
public:
    std::string Encode(const Value& value, std::size_t estimateSize) {
        _out.bytes.reserve(estimateSize);
        _out.bytes.resize(HeaderSize);
        Add(value);
        // Only the upper byte of each number is kept, and the reader rounds it up again: 300
        // strings give 1, which allows 512. The cap matters for a full table, as 65,536 >> 8 is
        // 256 and would be cut to 0.
        _out.bytes[0] = static_cast<char>(std::min<std::size_t>(_strings.size(), 0xFFFF) >> 8);
        _out.bytes[1] = static_cast<char>(std::min(_recordCount, 0xFFFF) >> 8);
        return std::move(_out.bytes);
    }

private:
    struct WrittenRecord {
        int index;
        int height;
    };

    void Add(const Value& value) {
        const Nesting::Level level(_nesting);
        switch (value.Kind()) {
            case ValueKind::Null:
            // An enumeration has no form of its own and is lost here without an error.
            case ValueKind::Enum: return _out.Byte(Tag::Null);
            case ValueKind::Bool: return _out.Byte(value.Get<bool>() ? Tag::True : Tag::False);
            case ValueKind::Char: return AddNumber(Tag::Char, value.Get<char16_t>(), 2);
            case ValueKind::Int16: return AddNumber(Tag::Int16, value.Get<std::int16_t>(), 2);
            case ValueKind::UInt16: return AddNumber(Tag::UInt16, value.Get<std::uint16_t>(), 2);
            case ValueKind::Int32: return AddInt(value.Get<int>());
            case ValueKind::UInt32: return AddUnsigned(value.Get<std::uint32_t>());
            case ValueKind::Int64: return AddNumber(Tag::Int64, value.Get<std::int64_t>(), 8);
            case ValueKind::UInt64: return AddNumber(Tag::UInt64, value.Get<std::uint64_t>(), 8);
            case ValueKind::String: return AddString(value.Get<std::string>());
            case ValueKind::Table: return AddTable(value.Get<Hashtable>());
            case ValueKind::List: return AddSequence(Tag::List, std::nullopt, value.Get<ArrayList>());
            case ValueKind::Stack: return AddSequence(Tag::Array, Code::Stack, value.Get<ValueStack>());
            case ValueKind::Queue: return AddSequence(Tag::Array, Code::Queue, value.Get<ValueQueue>());
            case ValueKind::Array: return AddArray(value.Get<ValueArray>());
            case ValueKind::Record: return AddSharedRecord(value.Get<Record>(), level);
            // For the kinds left, the type descriptor doubles as the tag. A box or a quaternion
            // takes two descriptor bytes, the others one.
            default: AddType({value.Kind()}); _out.Raw(value);
        }
    }

    void AddNumber(std::uint8_t tag, std::uint64_t number, int size) {
        _out.Byte(tag);
        _out.Number(number, size);
    }

    // Takes the shortest form that holds the number: 200 becomes 07 C8 and 300 becomes 08 2C 01.
    // The one-byte form is unsigned, so -1 needs two bytes, while 40,000 is beyond the signed
    // two-byte form and needs four.
    void AddInt(int number) {
        if (std::in_range<std::uint8_t>(number)) return AddNumber(Tag::Int32InOneByte, number, 1);
        if (std::in_range<std::int16_t>(number)) return AddNumber(Tag::Int32InTwoBytes, number, 2);
        AddNumber(Tag::Int32, number, 4);
    }

    void AddUnsigned(std::uint32_t number) {
        if (number <= 0xFFFF) return AddNumber(Tag::UInt32InTwoBytes, number, 2);
        AddNumber(Tag::UInt32, number, 4);
    }

    void AddCount(std::size_t tag, std::size_t count) {
        // The second and third forms end one short of what their bits could hold.
        if (count <= 15) return _out.Byte(tag | count);
        // The bits that mark the form sit between the kind and the count, and the highest byte
        // goes first so that the tag leads. A list of 300 gives 0x9000 | 0x12C, or 91 2C. A table
        // of 2,047 takes the next form, D8 07 FF.
        if (count <= 2'046) return _out.Number((tag | 0x10) << 8 | count, 2, std::endian::big);
        if (count <= 262'142) return _out.Number((tag | 0x18) << 16 | count, 3, std::endian::big);
        if (count <= 67'108'863) return _out.Number((tag | 0x1C) << 24 | count, 4, std::endian::big);
        throw FormatError(fmt::format("The count {} is too large to be written", count));
    }

    void AddString(const std::string& text) {
        if (const auto entered = _strings.find(text); entered != _strings.end()) {
            const std::size_t index = entered->second;
            if (index >= 1024) return AddNumber(Tag::FarStringReference, index, 2);
            // An index below 1024 fits in ten bits, two of them in the tag itself: 300 gives 1D
            // 2C. Larger ones take the tag and two bytes, which suffice because no index exceeds
            // 65,535.
            return _out.Number(Tag::NearStringReference << 8 | index, 2, std::endian::big);
        }
        const std::u16string units = StoredText::ToUnits(text);
        AddCount(StoredText::IsAscii(text) ? Tag::Ascii : Tag::Unicode, units.size());
        // One unit at a time, so that each half of a surrogate pair takes three bytes.
        for (const char16_t& unit : units) _out.bytes += StoredText::FromUnits({&unit, 1});
        // The length is measured in UTF-16 units, not in bytes, as the reader measures it. A text
        // that doesn't qualify is written out again each time it occurs.
        if (!units.empty() && units.size() <= LongestEnteredString && _strings.size() < MostEnteredStrings) {
            _strings.emplace(text, _strings.size());
        }
    }

    void AddTable(const Hashtable& table) {
        AddCount(Tag::Table, table.size());
        for (const auto& [key, value] : table) {
            // As null, such keys would all become the same one, so this fails where an enumeration
            // as a value does not.
            if (key.Kind() == ValueKind::Enum) throw FormatError("An enumeration can't be written as a table's key");
            Add(key);
            Add(value);
        }
    }

    void AddSequence(std::uint8_t tag, std::optional<std::uint8_t> marker, const std::vector<Value>& items) {
        AddCount(tag, items.size());
        if (marker) _out.Byte(*marker);
        for (const Value& item : items) Add(item);
    }

    void AddArray(const ValueArray& array) {
        RequireWellFormed(array);
        // The first length shares the tag byte, and the others follow the rank as plain integers.
        // An array of 2 by 3 begins 62 21 07 03, and its element type comes next.
        AddCount(Tag::Array, array.lengths.front());
        if (array.lengths.size() > 1) AddRank(Code::RankBase, static_cast<int>(array.lengths.size()));
        for (std::size_t i = 1; i < array.lengths.size(); ++i) AddInt(static_cast<int>(array.lengths[i]));
        AddType(array.type);

        // The element forms of booleans and integers are their usual ones.
        const bool bare = array.IsVectorOf(array.type.kind) && HasBareElements(array.type.kind);
        for (const Value& item : array.items) bare ? _out.Raw(item) : Add(item);
    }

    void AddRank(std::uint8_t base, int rank) {
        if (rank < 1 || rank > HighestRank) throw FormatError(fmt::format("An array of rank {} has no form", rank));
        _out.Byte(base + rank);
    }

    void AddType(const ElementType& type) {
        // One byte for each level of arrays inside the elements, so elements that are vectors of
        // `Int32` are described by 38 09.
        for (const int rank : type.ranks) AddRank(Code::ArrayLevelBase, rank);
        if (const auto code = CodeOf(type.kind)) return _out.Byte(*code);
        if (type.kind == ValueKind::Box) return AddNumber(Tag::Compound, CompoundBox, 1);
        if (type.kind == ValueKind::Quaternion) return AddNumber(Tag::Compound, CompoundQuaternion, 1);
        if (!type.named) throw FormatError("An array's element type has no name");

        const std::string name = NameOfType(*type.named);
        // The reader finds the type by this name alone, so a name it couldn't resolve is refused
        // at once.
        if (!FindEnum(name) && !TypeRegistry::Instance().Find(*type.named)) ThrowUnregistered(name);
        _out.Byte(Code::Named);
        AddTypeName(name);
    }

    void AddTypeName(const std::string& name) {
        AddString(std::string(ModuleName));
        AddString(name);
    }

    void AddSharedRecord(const Record& record, const Nesting::Level& level) {
        // Records are recognised by the address of their object, not by equal content. Two equal
        // but separate objects are both written out.
        if (const auto written = _records.find(record.object.get()); written != _records.end()) {
            _nesting.Include(written->second.height);
            _out.Byte(Tag::RecordReference);
            return AddInt(written->second.index);
        }
        const int index = AddRecord(*record.type, record.object.get());
        // Entered only when the record is complete, because its index and height are not known
        // earlier. A record that contains itself is thus never found above, and the recursion goes
        // on until `_nesting` ends it.
        _records[record.object.get()] = {index, level.Height()};
    }

    /// Answers the record's index, which it gets after the records inside it.
    int AddRecord(const TypeInfo& type, void* object) {
        if (!TypeRegistry::Instance().Find(*type.id)) ThrowUnregistered(type.name);
        // The fields are gathered first because their number is written ahead of them.
        std::vector<std::pair<const FieldInfo*, void*>> fields;
        type.ForEachField(object, [&](const TypeInfo& /*declarer*/, const FieldInfo& field, void* address) {
            fields.emplace_back(&field, address);
        });

        _out.Byte(Tag::Record);
        AddTypeName(type.name);
        AddInt(static_cast<int>(fields.size()));
        for (const auto& [field, address] : fields) {
            AddString(field->name);
            if (const TypeInfo* nested = TypeRegistry::Instance().Find(*field->kind->id)) {
                // A nested record is written in place without passing through `Add`, so it has to
                // open its own nesting level. It takes an index but isn't entered in `_records`.
                const Nesting::Level level(_nesting);
                AddRecord(*nested, address);
            } else {
                Add(ValueOfField(*field, address));
            }
        }
        // Counting on the way out gives a record with one nested record the index 1, and the
        // nested one 0.
        return _recordCount++;
    }

    ByteWriter _out{std::endian::little};
    Nesting _nesting;
    std::unordered_map<std::string, std::size_t> _strings;
    std::unordered_map<const void*, WrittenRecord> _records;
    int _recordCount = 0;
};

}  // namespace

std::string Encode(const Value& value, std::size_t estimateSize) { return Writer().Encode(value, estimateSize); }

}  // namespace Morwick::BinMsg
