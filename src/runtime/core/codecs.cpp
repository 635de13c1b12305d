/*
 * Converts between `Data` and the basic value types, with helpers for integers, enums and
 * mappings. `Codec` forwards to the `ReadBasic` or `WriteBasic` overload of its type, and types
 * made of several numbers share `ReadAxes`. Reading accepts several forms for many types, such as
 * a number, a list or a map for a vector, while writing picks one that reading takes back. Input
 * of the wrong shape raises a `FormatError` where it is checked here.
 */
#include "runtime/core/codecs.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace Morwick {
namespace {

/// Reads one number for all axes, a list of at least two, or a map by axis name. The other axes keep their value.
void ReadAxes(const Data& data, std::initializer_list<std::pair<std::string_view, float*>> axes) {
    // Two numbers for a `Vec3` set x and y and leave z. A list of one is refused, although a plain
    // number sets all axes.
    if (data.IsList() && (data.AsList().size() < 2 || data.AsList().size() > axes.size())) {
        throw FormatError(fmt::format("expected up to {} numbers, found {}", axes.size(), data.AsList().size()));
    }
    for (std::size_t index = 0; const auto& [name, axis] : axes) {
        if (data.IsMap()) {
            if (const Data* member = data.Find(name)) *axis = member->AsFloat();
        } else if (data.IsList()) {
            if (index < data.AsList().size()) *axis = data.AsList()[index].AsFloat();
        } else {
            *axis = data.AsFloat();
        }
        ++index;
    }
}

Color32 ParseHexColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is checked first, so there are at most eight digits, which fit into 32 bits.
    // Parsing must reach the end, so a letter beyond F is refused.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw FormatError(fmt::format("\"{}\" is not a colour", text));
    }
    // Without alpha the colour is opaque: "#FF8000" becomes FF8000FF, and so 255, 128, 0, 255.
    if (text.size() == 7) bits = bits << 8U | 0xFFU;
    const auto byte = [bits](unsigned shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

void ReadBasic(const Data& data, bool& value) { value = data.AsBool(); }
void ReadBasic(const Data& data, float& value) { value = data.AsFloat(); }
void ReadBasic(const Data& data, double& value) { value = data.AsNumber(); }
void ReadBasic(const Data& data, Data& value) { value = data; }
void ReadBasic(const Data& data, Vec2& v) { ReadAxes(data, {{"x", &v.x}, {"y", &v.y}}); }
void ReadBasic(const Data& data, Vec3& v) { ReadAxes(data, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}}); }
void ReadBasic(const Data& data, Vec4& v) { ReadAxes(data, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}); }
void ReadBasic(const Data& data, Quat& v) { ReadAxes(data, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}}); }

void ReadBasic(const Data& data, Rect& rect) {
    ReadAxes(data, {{"x", &rect.x}, {"y", &rect.y}, {"width", &rect.width}, {"height", &rect.height}});
}

void ReadBasic(const Data& data, std::string& value) {
    // An unquoted number in a text field is what it looks like.
    value = data.IsInteger() ? std::to_string(data.AsInteger()) : data.IsNull() ? "" : data.AsString();
}

void ReadBasic(const Data& data, char& value) {
    // Goes through text, so an unquoted 7 gives '7'. Empty text is refused, and so is a character
    // of several bytes.
    const auto text = FromData<std::string>(data);
    if (text.size() != 1) throw FormatError(fmt::format("\"{}\" is not one character", text));
    value = text.front();
}

void ReadBasic(const Data& data, Vec2i& value) {
    Vec2 axes = value;
    ReadBasic(data, axes);
    value = {RoundToInt(axes.x), RoundToInt(axes.y)};
}

void ReadBasic(const Data& data, Color& color) {
    if (data.IsString()) {
        color = ToColor(ParseHexColor(data.AsString()));
    } else {
        // Unlike a vector, a colour is reset first, so components left out get the defaults of
        // `Color` and not what was there before.
        color = {};
        ReadAxes(data, {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}});
    }
}

void ReadBasic(const Data& data, Color32& color) { color = ToColor32(FromData<Color>(data)); }

void ReadBasic(const Data& data, Curve& curve) {
    const Data::List& keys = data.AsList();
    std::vector<Vec2> points;
    for (const Data& key : keys) points.emplace_back(FromData<Vec4>(key));
    if (!std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) {
        throw FormatError("the keys of a curve must be in order of time");
    }
    // The curve is first laid through the points, and the loop then puts in what the data gives. A
    // key [0, 1] keeps the slopes set up here, while [0, 1, 0, 2] brings its own.
    curve = Curve::Through(points);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Curve::Key& key = curve.keys[i];
        ReadAxes(keys[i], {{"time", &key.time}, {"value", &key.value}, {"in", &key.slopeIn}, {"out", &key.slopeOut}});
    }
}

Data WriteBasic(const Detail::OneOf<bool, float, double, std::string, Data> auto& value) { return value; }
Data WriteBasic(char value) { return std::string(1, value); }
Data WriteBasic(Vec2 v) { return Data::Map{{"x", v.x}, {"y", v.y}}; }
Data WriteBasic(Vec2i v) { return Data::Map{{"x", v.x}, {"y", v.y}}; }
Data WriteBasic(Vec3 v) { return Data::Map{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
Data WriteBasic(Vec4 v) { return Data::Map{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
Data WriteBasic(Quat v) { return WriteBasic(Vec4(v.x, v.y, v.z, v.w)); }
Data WriteBasic(Color c) { return Data::Map{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
// Alpha is written even when it is full, so the text has the nine characters that `ParseHexColor`
// also takes.
Data WriteBasic(Color32 c) { return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a); }
Data WriteBasic(Rect r) { return Data::Map{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

Data WriteBasic(const Curve& curve) {
    Data::List keys;
    // The four numbers stand in the order in which the reader takes them, so edited slopes are
    // kept and not worked out again.
    for (const auto& key : curve.keys) keys.emplace_back(Data::List{key.time, key.value, key.slopeIn, key.slopeOut});
    return keys;
}

}  // namespace

template <Detail::BasicValue T>
void Codec<T>::Read(const Data& data, T& value, const ReadContext& /*context*/) {
    ReadBasic(data, value);
}

template <Detail::BasicValue T>
Data Codec<T>::Write(const T& value) {
    return WriteBasic(value);
}

// `Read` and `Write` are defined in this file, so a type needs its line here for other files to
// link against them. A new type also needs a `ReadBasic` and a `WriteBasic`.
template struct Codec<bool>;
template struct Codec<char>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Data>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Vec2i>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Color32>;
template struct Codec<Rect>;
template struct Codec<Curve>;

namespace Detail {

std::int64_t ReadInteger(const Data& data, std::int64_t lowest, std::uint64_t highest) {
    std::int64_t value = 0;
    if (data.IsString()) {  // The keys of a mapping are always texts.
        const std::string& text = data.AsString();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: "12" passes, but "12a" and an empty text do not.
        if (error != std::errc() || end != text.data() + text.size()) throw FormatError("expected an integer");
    } else {
        value = data.AsInteger();
    }
    // An unsigned 64-bit value is written as the signed one with the same bits.
    const bool wraps = highest == std::numeric_limits<std::uint64_t>::max();
    // `std::cmp_greater` compares by value across signedness. With a plain `>`, -1 would turn into
    // a huge unsigned number and be refused even for a range of -128 to 127.
    if (!wraps && (value < lowest || std::cmp_greater(value, highest))) {
        throw FormatError(fmt::format("{} is out of range", value));
    }
    return value;
}

int ReadEnum(const Data& data, const EnumTable& table) {
    // A plain number is taken as it is, without a look at the table.
    if (!data.IsString()) return FromData<int>(data);
    if (const auto* entry = table.Find(data.AsString())) return entry->value;
    std::string names;
    for (const auto& entry : table.entries) {
        // An enum used as the key of a mapping may arrive as a number in text, so "2" finds the
        // entry with the value 2. Unlike a plain number, it must be in the table.
        if (std::to_string(entry.value) == data.AsString()) return entry.value;
        names += (names.empty() ? "" : ", ") + entry.name;
    }
    throw FormatError(fmt::format("\"{}\" is none of {}", data.AsString(), names));
}

// Takes both forms that `EntriesToData` writes, and keeps the order of a list of pairs.
std::vector<std::pair<Data, Data>> EntriesOf(const Data& data) {
    if (data.IsMap()) return {data.AsMap().begin(), data.AsMap().end()};
    std::vector<std::pair<Data, Data>> entries;
    for (const Data& pair : data.AsList()) {
        if (pair.AsList().size() != 2) throw FormatError("expected a [key, value] pair");
        entries.emplace_back(pair.AsList()[0], pair.AsList()[1]);
    }
    return entries;
}

Data EntriesToData(std::vector<std::pair<Data, Data>> entries) {
    // A single key that is not text turns the whole into a list of pairs. No entries at all give
    // an empty map.
    if (std::ranges::all_of(entries, [](const auto& entry) { return entry.first.IsString(); })) {
        Data::Map map;
        for (auto& [key, value] : entries) map.emplace_back(key.AsString(), std::move(value));
        return map;
    }
    Data::List pairs;
    for (auto& [key, value] : entries) pairs.emplace_back(Data::List{std::move(key), std::move(value)});
    return pairs;
}

}  // namespace Detail

}  // namespace Morwick
