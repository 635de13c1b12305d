/*
 * Turns a binary message back into a value by recursive descent: a tag byte picks the form, and
 * containers read their parts through the same entry point. Two tables grow along the way, one of
 * strings and one of records, and later references are indexes into them. Both must be filled
 * under the same conditions and in the same order as the writer counts, or references after the
 * first difference would point at the wrong entry. A whole decode fails on the first malformed
 * part, while the reading of a table keeps the entries that came before it.
 */
#include <fmt/core.h>

#include "storage/codecs/bin_msg.h"
#include "storage/codecs/bin_msg_format.h"
#include "storage/codecs/bytes.h"
#include "storage/codecs/nesting.h"
#include "storage/codecs/stored_text.h"

namespace Morwick::BinMsg {
namespace {

class Reader {
public:
    explicit Reader(std::string_view bytes) : _in(bytes, std::endian::little) {
        // The first two header bytes give the table sizes in steps of 256, so 0 allows 256 entries
        // and 1 allows 512. The other four are skipped here.
        _stringTableSize = (std::size_t{_in.Byte()} + 1) * 256;
        _recordTableSize = (std::size_t{_in.Byte()} + 1) * 256;
        _in.Take(HeaderSize - 2);
    }

    Value Get() {
        const Nesting::Level level(_nesting);
        const std::uint8_t tag = _in.Byte();
        // The top three bits choose the kind and the low five begin the count. This test has to
        // come before the one below, which would otherwise take these tags for string references.
        if (tag >= Tag::Ascii) return GetCounted(tag & 0xE0, GetCount(tag));
        // Tags 0x1C to 0x1F carry the upper two bits of a ten-bit index: 1D 2C is 1 << 8 | 0x2C,
        // or string 300.
        if (tag >= Tag::NearStringReference) return StringAt((tag & 3) << 8 | _in.Byte());
        switch (tag) {
            case Tag::Null:
            case Tag::Unused: return {};
            case Tag::True: return true;
            case Tag::False: return false;
            case Tag::Char: return static_cast<char16_t>(_in.Number(2));
            case Tag::Int16: return static_cast<std::int16_t>(_in.Number(2));
            case Tag::UInt16: return static_cast<std::uint16_t>(_in.Number(2));
            case Tag::Int32InOneByte:
            case Tag::Int32InTwoBytes:
            case Tag::Int32: return GetInt(tag);
            case Tag::UInt32InTwoBytes: return static_cast<std::uint32_t>(_in.Number(2));
            case Tag::UInt32: return static_cast<std::uint32_t>(_in.Number(4));
            case Tag::Int64: return static_cast<std::int64_t>(_in.Number(8));
            case Tag::UInt64: return _in.Number(8);
            case Tag::Compound: {
                const auto kind = GetCompoundKind();
                return kind ? _in.Raw(*kind) : Value();
            }
            case Tag::RecordReference: return RecordAt(GetSize());
            case Tag::Record: return GetRecord(level);
            case Tag::FarStringReference: return StringAt(_in.Number(2));
            // Only 3 and 14 to 22 get this far. Each has a row in `Codes`, so `value()` can't fail
            // here.
            default: return _in.Raw(KindOfCode(tag).value());
        }
    }

    /// Reads a table entry by entry, so that what comes before any damage is kept.
    ReadTable GetTableEntries() {
        const Nesting::Level level(_nesting);
        const std::uint8_t tag = _in.Byte();
        if ((tag & 0xE0) != Tag::Table) return {{}, "it holds no table"};
        ReadTable read;
        try {
            for (std::size_t count = GetCount(tag); count > 0; --count) {
                Value key = Get();
                // The entry is set once both halves have been read, so damage inside a value drops
                // its key too.
                SetDecodedEntry(read.table, std::move(key), Get());
            }
        } catch (const std::exception& error) {
            read.problem = error.what();
        }
        return read;
    }

private:
    struct ReadRecord {
        Record record;
        int height;
    };

    // Only the two-byte and four-byte forms are signed. The byte C8 after tag 7 is 200, not -56.
    int GetInt(std::uint8_t tag) {
        if (tag == Tag::Int32InOneByte) return _in.Byte();
        if (tag == Tag::Int32InTwoBytes) return static_cast<std::int16_t>(_in.Number(2));
        if (tag == Tag::Int32) return static_cast<std::int32_t>(_in.Number(4));
        throw FormatError("Another value stands where an integer belongs");
    }

    std::size_t GetSize() {
        const int size = GetInt(_in.Byte());
        if (size < 0) throw FormatError("A length or an index is negative");
        return size;
    }

    // The low five bits tell how many bytes follow: none below 16, then one, two or three, with
    // the highest bits first. For a list, 91 2C has form 17, so the count is 1 << 8 | 0x2C, or
    // 300. The result isn't compared with the bytes left, because the first length of an array
    // with several dimensions may rightly exceed them.
    std::size_t GetCount(std::size_t tag) {
        const std::size_t form = tag & 0x1F;
        if (form < 16) return form;
        if (form < 24) return (tag & 7) << 8 | _in.Byte();
        if (form < 28) return (tag & 3) << 16 | _in.Number(2, std::endian::big);
        return (tag & 3) << 24 | _in.Number(3, std::endian::big);
    }

    std::optional<ValueKind> GetCompoundKind() {
        switch (_in.Byte()) {
            case CompoundBox: return ValueKind::Box;
            case CompoundQuaternion: return ValueKind::Quaternion;
            default: return std::nullopt;
        }
    }

    Value GetCounted(std::uint8_t tag, std::size_t count) {
        switch (tag) {
            case Tag::Ascii:
            case Tag::Unicode: return GetString(tag, _in.Checked(count));
            case Tag::Array: return GetArray(count);
            case Tag::List: return GetSequence<ArrayList>(count);
            // An entry takes at least two bytes, one for its key and one for its value.
            case Tag::Table: return GetTable(_in.Checked(count, 2));
            default: return {};  // Reserved.
        }
    }

    Value GetString(std::uint8_t tag, std::size_t count) {
        std::u16string units(count, 0);
        for (char16_t& unit : units) unit = tag == Tag::Ascii ? _in.Byte() : GetUnit();
        Value text = StoredText::FromUnits(units);
        // These conditions must match those in the writer's `AddString`. An empty string, one of
        // more than 255 units or one that comes after the table is full gets no index, and
        // entering it here would shift those of the strings after it.
        if (count > 0 && count <= LongestEnteredString && _strings.size() < MostEnteredStrings) {
            if (_strings.size() == _stringTableSize) throw FormatError("There are more strings than the header says");
            _strings.push_back(text);
        }
        return text;
    }

    // Reads one UTF-16 unit from one to three bytes. C3 A9 gives 3 << 6 | 0x29, or 0xE9. The
    // halves of a surrogate pair arrive as two units of three bytes each, which is why four-byte
    // forms have no branch.
    char16_t GetUnit() {
        const std::uint8_t lead = _in.Byte();
        if (lead < 0x80) return lead;
        const int second = _in.Byte() & 0x3F;
        if (lead < 0xE0) return static_cast<char16_t>((lead & 0x3F) << 6 | second);
        return static_cast<char16_t>((lead & 0x0F) << 12 | second << 6 | (_in.Byte() & 0x3F));
    }

    Value StringAt(std::size_t index) const {
        if (index >= _stringTableSize) throw FormatError("A reference lies beyond the string table");
        // An index that the header allows but no string has filled yet reads as null, without an
        // error.
        return index < _strings.size() ? _strings[index] : Value();
    }

    template <class Sequence>
    Sequence GetSequence(std::size_t count) {
        Sequence items;
        for (count = _in.Checked(count); count > 0; --count) items.push_back(Get());
        return items;
    }

    Hashtable GetTable(std::size_t count) {
        Hashtable table;
        for (; count > 0; --count) {
            Value key = Get();
            SetDecodedEntry(table, std::move(key), Get());
        }
        return table;
    }

    // The byte after the first length decides what follows: a queue, a stack, a reserved form that
    // reads as null, a rank, or directly the element type. With 33 the rank is 2, so one more
    // length is read before the type.
    Value GetArray(std::size_t firstLength) {
        std::uint8_t code = _in.Byte();
        if (code == Code::Queue) return GetSequence<ValueQueue>(firstLength);
        if (code == Code::Stack) return GetSequence<ValueStack>(firstLength);
        if (code >= Code::FirstReserved && code <= Code::LastReserved) return {};

        ValueArray array{.lengths = {firstLength}};
        std::size_t count = firstLength;
        if (const int rank = code - Code::RankBase; rank >= 2 && rank <= HighestRank) {
            while (std::ssize(array.lengths) < rank) {
                array.lengths.push_back(GetSize());
                // Capped, so that the product can't wrap round, while a later length of 0 can still empty it.
                count = std::min(count * array.lengths.back(), _in.Remaining() + 1);
            }
            code = _in.Byte();
        }
        array.type = GetType(code);
        // The count is checked only now, when all the lengths have been multiplied. A first length
        // of 1000 followed by 0 makes a valid empty array.
        for (count = _in.Checked(count); count > 0; --count) array.items.push_back(GetElement(array, code));
        return array;
    }

    // The order of the tests follows the forms: a lone byte for a boolean, a tagged integer, a
    // bare payload, and last a full value with its own tag.
    Value GetElement(const ValueArray& array, std::uint8_t code) {
        if (array.IsVectorOf(ValueKind::Bool)) return _in.Byte() == Tag::True;
        if (array.IsVectorOf(ValueKind::Int32) && code == Tag::Int32) return GetInt(_in.Byte());
        if (array.IsVectorOf(array.type.kind) && HasBareElements(array.type.kind)) return _in.Raw(array.type.kind);
        Value element = Get();
        // Enumeration elements are written as null, so they come back as the zero of their type.
        if (element.IsNull()) return array.type.Zero();
        if (!array.type.Admits(element)) throw FormatError("An array holds an element of another type");
        return element;
    }

    ElementType GetType(std::uint8_t code) {
        ElementType type;
        // Each code from 56 to 59 adds one level of arrays inside arrays, of rank 1 to 4. The
        // levels count towards the nesting although no value is read for them.
        for (; code > Code::ArrayLevelBase && code <= Code::ArrayLevelBase + HighestRank; code = _in.Byte()) {
            type.ranks.push_back(code - Code::ArrayLevelBase);
            _nesting.Include(static_cast<int>(type.ranks.size()));
        }
        if (code == Code::Named) {
            const std::string name = GetTypeName();
            // Records are looked up before enumerations, so a name registered as both means the
            // record.
            const TypeInfo* record = TypeRegistry::Instance().Find(name);
            type.kind = record ? ValueKind::Record : ValueKind::Enum;
            type.named = record ? record->id : FindEnum(name);
            if (!type.named) throw FormatError(fmt::format("The type '{}' is unknown", name));
            return type;
        }
        const auto kind = code == Tag::Compound ? GetCompoundKind() : KindOfCode(code);
        if (!kind) throw FormatError("An array's element type is unknown");
        type.kind = *kind;
        return type;
    }

    std::string GetName() {
        const Value name = Get();
        if (name.Kind() != ValueKind::String) throw FormatError("Another value stands where a name belongs");
        return name.Get<std::string>();
    }

    std::string GetTypeName() {
        if (const std::string name = GetName(); name != ModuleName) {
            throw FormatError(fmt::format("The module '{}' is unknown", name));
        }
        return GetName();
    }

    Record GetRecord(const Nesting::Level& level) {
        Record record = CreateRecord(GetTypeName());
        for (std::size_t count = _in.Checked(GetSize(), 2); count > 0; --count) GetField(record, GetName());
        // A header byte can announce no more than 65,536 records, though a message may hold more.
        // The table therefore grows, where a surplus of strings is an error.
        if (_records.size() == _recordTableSize) _recordTableSize *= 2;
        // Entered after its fields, so the records inside it have the lower indexes, as in the
        // writer's `AddRecord`. The height is complete only at this point.
        _records.push_back({record, level.Height()});
        return record;
    }

    void GetField(const Record& record, const std::string& name) {
        const FieldInfo* field = nullptr;
        void* address = nullptr;
        record.type->ForEachField(record.object.get(), [&](const TypeInfo&, const FieldInfo& candidate, void* value) {
            if (candidate.name == name) std::tie(field, address) = std::pair(&candidate, value);
        });
        if (!field) throw FormatError(fmt::format("The type {} has no field '{}'", record.type->name, name));

        const TypeInfo* nested = TypeRegistry::Instance().Find(*field->kind->id);
        if (!nested) return StoreInField(*field, address, Get());
        // The field holds a copy, so a reference here would let a few bytes duplicate a record of any size.
        const bool isWrittenOut = _in.Peek() == Tag::Record;
        const Value value = Get();
        // Null leaves the nested object as its owner's creation made it.
        if (value.IsNull()) return;
        // The order of the conditions matters: only a value that began with the record tag is sure
        // to be a `Record` when `Get<Record>` is called.
        if (!isWrittenOut || value.Get<Record>().type != nested) {
            throw FormatError(fmt::format("The field {} can't hold its value", name));
        }
        nested->Copy(value.Get<Record>().object.get(), address, {});
    }

    Value RecordAt(std::size_t index) {
        if (index >= _recordTableSize) throw FormatError("A reference lies beyond the object table");
        // A record still being read has no entry yet, so a reference to it from one of its own
        // fields reads as null.
        if (index >= _records.size()) return {};
        // Counts a shared record as deep as it was when written out. Otherwise chained references
        // could build a value far deeper than the message looks.
        _nesting.Include(_records[index].height);
        return _records[index].record;
    }

    ByteReader _in;
    Nesting _nesting;
    std::vector<Value> _strings;
    std::vector<ReadRecord> _records;
    std::size_t _stringTableSize = 0;
    std::size_t _recordTableSize = 0;
};

}  // namespace

Value Decode(std::string_view bytes) { return bytes.size() > HeaderSize ? Reader(bytes).Get() : Value(); }

ReadTable DecodeTable(std::string_view bytes) {
    if (bytes.empty()) return {{}, "it is empty"};
    if (bytes.size() <= HeaderSize) return {{}, fmt::format("it holds only {} bytes", bytes.size())};
    ReadTable read;
    try {
        // Damage inside an entry is caught within `GetTableEntries` and comes back as `problem`.
        // The handler here is for what fails outside that loop, where there are no entries to
        // keep.
        read = Reader(bytes).GetTableEntries();
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
    if (read.problem.empty()) return read;
    // Writers leave these bytes zero. Where they are not, the rest is no more likely to be a message.
    if (bytes.substr(2, HeaderSize - 2).find_first_not_of('\0') != std::string_view::npos) read.table = {};
    // The keys are gathered first, because removing entries during the loop would change the table
    // being walked. A message that read whole has already returned and keeps its null entries.
    std::vector<Value> nulls;
    for (const auto& [key, value] : read.table) {
        if (value.IsNull()) nulls.push_back(key);
    }
    for (const Value& key : nulls) read.table.Remove(key);
    return read;
}

}  // namespace Morwick::BinMsg
