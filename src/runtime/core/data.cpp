/*
 * Parses JSON text into `Data`, prints it back and checks kinds on access. Parsing runs from the
 * library's events into `DataBuilder`, which keeps a stack of open containers and puts each
 * finished one into its parent. Printing goes the other way, through a library value that is built
 * recursively and then dumped. The `As` accessors rely on `Expect`, which turns a wrong kind into
 * a `FormatError` naming both kinds.
 */
#include "runtime/core/data.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "runtime/core/errors.h"

namespace Morwick {
namespace {

using Json = nlohmann::ordered_json;

// A container may be the 256th one open, but opening a 257th throws. This also bounds the
// recursion of `ToLibraryJson` for parsed data; a `Data` built in code has no such limit.
constexpr std::size_t MaxDepth = 256;

/// Builds the value straight from the parser's events: the library's own ordered maps are slow to fill.
class DataBuilder final : public nlohmann::json_sax<Json> {
public:
    Data TakeResult() { return std::move(_result); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        // 9223372036854775807 stays an integer, while 9223372036854775808 no longer fits and
        // becomes a double. Larger values may be rounded.
        if (value > std::numeric_limits<std::int64_t>::max()) return Put(static_cast<double>(value));
        return Put(static_cast<std::int64_t>(value));
    }
    bool number_float(double value, const std::string& /*text*/) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }

    bool start_object(std::size_t /*count*/) override { return Open(true); }
    bool key(std::string& name) override {
        // The null is a placeholder that the next `Put` at this level fills. A repeated key is
        // kept as a second entry, and `Find` returns the first.
        _open.back().map.emplace_back(std::move(name), Data());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*count*/) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& error) override {
        // The library's message starts with its own error code, and may end with the text that it read.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw FormatError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    struct Container {
        bool isMap;
        Data::Map map;
        Data::List list;
    };

    bool Put(Data value) {
        // In {"a": [1, 2]} the key adds an entry, 1 and 2 go to the list on top of the stack, and
        // `Close` then puts that list into the entry. The closed map finds the stack empty and
        // becomes the result.
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().isMap) {
            _open.back().map.back().second = std::move(value);
        } else {
            _open.back().list.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isMap) {
        if (_open.size() >= MaxDepth) throw FormatError("JSON is nested too deeply");
        _open.push_back({isMap});
        return true;
    }

    bool Close() {
        // Moved out and popped before `Put`, which must find the parent on top of the stack.
        Container closed = std::move(_open.back());
        _open.pop_back();
        return Put(closed.isMap ? Data(std::move(closed.map)) : Data(std::move(closed.list)));
    }

    std::vector<Container> _open;
    Data _result;
};

Json ToLibraryJson(const Data& data) {
    if (data.IsBool()) return data.AsBool();
    if (data.IsInteger()) return data.AsInteger();
    // Integers must be caught above, because `IsNumber` holds for them too and 1 would be printed
    // as 1.0.
    if (data.IsNumber()) return data.AsNumber();
    if (data.IsString()) return data.AsString();
    Json json;
    if (data.IsList()) {
        json = Json::array();
        for (const Data& item : data.AsList()) json.push_back(ToLibraryJson(item));
    } else if (data.IsMap()) {
        json = Json::object();
        for (const auto& [key, value] : data.AsMap()) json[key] = ToLibraryJson(value);
    }
    return json;
}

// 0.1f widened directly is 0.10000000149011612. Formatting the float gives the text 0.1, and
// parsing that as a double gives 0.1 again.
double ShortestDecimalOf(float value) {
    const std::string text = fmt::format("{}", value);
    double widened = value;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

}  // namespace

Data::Data() = default;
Data::Data(bool value) : _value(value) {}
Data::Data(std::int64_t value) : _value(value) {}
Data::Data(double value) : _value(value) {}
Data::Data(float value) : _value(ShortestDecimalOf(value)) {}
Data::Data(std::string value) : _value(std::move(value)) {}
Data::Data(List value) : _value(std::move(value)) {}
Data::Data(Map value) : _value(std::move(value)) {}
Data::Data(const Data& other) = default;
Data::Data(Data&& other) noexcept = default;
Data& Data::operator=(const Data& other) = default;
Data& Data::operator=(Data&& other) noexcept = default;
Data::~Data() = default;

Data Data::FromJson(std::string_view text) {
    DataBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::string Data::ToJson(int indent) const {
    // Invalid UTF-8 is replaced instead of making `dump` throw, and other non-ASCII text is
    // written unescaped.
    return ToLibraryJson(*this).dump(indent, ' ', false, Json::error_handler_t::replace);
}

template <class T>
const T& Data::Expect(std::string_view kind) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    // Indexed by the variant's alternatives, so the order must match theirs: `AsBool` on a text,
    // index 4, reports "expected true or false, found a text".
    static constexpr std::array Kinds{"null", "a flag", "an integer", "a fraction", "a text", "a list", "a map"};
    throw FormatError(fmt::format("expected {}, found {}", kind, Kinds.at(_value.index())));
}

bool Data::AsBool() const { return Expect<bool>("true or false"); }
std::int64_t Data::AsInteger() const { return Expect<std::int64_t>("an integer"); }
double Data::AsNumber() const { return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number"); }
const std::string& Data::AsString() const { return Expect<std::string>("a text"); }
const Data::List& Data::AsList() const { return Expect<List>("a list"); }
const Data::Map& Data::AsMap() const { return Expect<Map>("a map"); }

const Data* Data::Find(std::string_view key) const {
    if (!IsMap()) return nullptr;
    for (const auto& [name, value] : AsMap()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Data& Data::At(std::string_view key) const {
    if (const Data* value = Find(key)) return *value;
    throw FormatError(fmt::format("\"{}\" is missing", key));
}

// Kinds are compared first, so 1 and 1.0 differ, as do maps with the same entries in another
// order.
bool Data::operator==(const Data& other) const { return _value == other._value; }

}  // namespace Morwick
