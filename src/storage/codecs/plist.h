#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "storage/codecs/bytes.h"
#include "storage/codecs/nesting.h"

namespace Morwick {

/// Binary property lists ("bplist00") of tables with string keys, lists, strings, 32-bit integers, floats, byte
/// arrays, dates and booleans. An object of this class looks things up in one without decoding all of it.
///
/// Reading throws `FormatError` on a malformed list. An integer keeps its low 32 bits, and a float reads as a double.
class Plist {
public:
    /// A dictionary's key, and the number of the object under it.
    struct KeyValue {
        std::string Key;
        std::size_t Value;
    };
    using Dict = std::vector<KeyValue>;

    /// Leaves null elements and entries out. Throws `FormatError` for a kind that it doesn't hold, or a cycle.
    static std::string Encode(const Value& value);
    /// Null for 32 bytes or fewer.
    static Value Decode(std::string_view bytes);

    explicit Plist(std::string bytes);

    Value Decode() { return GetValue(_rootObject); }
    /// An object that is referred to more than once is decoded once, and shared.
    Value GetValue(std::size_t object);

    /// The entries of the dictionary with this number; of the top object for a negative one.
    Dict GetDict(std::int64_t object = -1);
    /// The numbers of the elements of the array with this number, likewise.
    std::vector<std::size_t> GetArray(std::int64_t object = -1);

    // The value under a key: none, 0 or false when the key is absent. One of another type throws `CastError`.
    std::optional<Dict> GetDict(std::string_view key, const Dict& dict);
    std::optional<std::vector<std::size_t>> GetArray(std::string_view key, const Dict& dict);
    std::optional<std::string> GetString(std::string_view key, const Dict& dict);
    /// Truncates a real.
    int GetInt(std::string_view key, const Dict& dict);
    /// Also takes an integer.
    double GetNumber(std::string_view key, const Dict& dict);
    bool GetBool(std::string_view key, const Dict& dict);
    std::optional<DateTime> GetDate(std::string_view key, const Dict& dict);
    std::optional<std::string> GetData(std::string_view key, const Dict& dict);

private:
    struct DecodedObject {
        Value value;
        int height;
    };

    ByteReader ReaderAt(std::size_t object) const;
    /// The references in an array; in a dictionary, those of the keys and then those of the values.
    std::vector<std::size_t> ReadReferences(ByteReader& in, std::uint8_t marker) const;
    std::vector<std::size_t> ReferencesIn(std::int64_t object, std::uint8_t kind) const;
    Value ReadContainer(std::uint8_t kind, const std::vector<std::size_t>& references);
    Value GetKey(std::size_t object);
    Value ValueUnder(std::string_view key, const Dict& dict);

    std::string _bytes;
    std::vector<std::size_t> _offsets;
    std::size_t _referenceSize = 0;
    std::size_t _rootObject = 0;
    std::unordered_map<std::size_t, DecodedObject> _decodedByOffset;
    std::size_t _bytesDecoded = 0;
    Nesting _nesting;
};

}  // namespace Morwick
