#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Morwick {

/// A JSON-like value: the form in which described objects are read and written. Maps keep their order.
/// The `As` accessors throw `FormatError` on a value of another kind.
class Data {
public:
    using List = std::vector<Data>;
    using Map = std::vector<std::pair<std::string, Data>>;

    Data();
    Data(bool value);
    Data(std::int64_t value);
    Data(int value) : Data(std::int64_t{value}) {}
    Data(double value);
    /// Keeps the shortest decimal form of the float, so that 0.1f is written as 0.1.
    Data(float value);
    Data(std::string value);
    Data(const char* value) : Data(std::string(value)) {}
    Data(List value);
    Data(Map value);
    Data(const Data& other);
    Data(Data&& other) noexcept;
    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;
    ~Data();

    /// Throws `FormatError` on malformed or too deeply nested text.
    static Data FromJson(std::string_view text);
    /// Compact when `indent` is negative.
    std::string ToJson(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsList() const { return std::holds_alternative<List>(_value); }
    bool IsMap() const { return std::holds_alternative<Map>(_value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsString() const;
    const List& AsList() const;
    const Map& AsMap() const;

    /// A map's member; null when it is absent or this is no map.
    const Data* Find(std::string_view key) const;
    /// A map's member; throws `FormatError` when it is absent.
    const Data& At(std::string_view key) const;

    bool operator==(const Data& other) const;

private:
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> _value;
};

}  // namespace Morwick
