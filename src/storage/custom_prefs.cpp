/*
 * Stores booleans, 64-bit integers, vectors, colors and arrays in `SettingsStore`, using nothing
 * but its integers and strings. An array becomes a block of a type byte and little-endian data,
 * written as Base64; a string array adds a "|" and its joined text. Single vectors, quaternions
 * and colors pass through the float array functions. The array readers return the fill value for a
 * missing key, but log an error and return an empty array for a block that fails their checks.
 */
#include "storage/custom_prefs.h"

#include <array>

#include "foundation/enum_utilities.h"
#include "platform/log.h"
#include "runtime/services/settings_store.h"
#include "storage/codecs/base64.h"
#include "storage/codecs/bytes.h"
#include "storage/codecs/stored_text.h"

namespace Morwick::CustomPrefs {
namespace {

constexpr int WordSize = 4;
// The type byte and the count word: 1 + 4.
constexpr std::size_t BoolHeaderSize = 5;

/// The parts of an element, in their stored order. Each takes one word.
auto PartsOf(int& value) { return std::array{&value}; }
auto PartsOf(float& value) { return std::array{&value}; }
// The pointers lead into the element itself, so `SetArray` reads through them and `GetArray`
// writes through them. Their order is the stored order: changing it would mix up the parts of
// saved values.
auto PartsOf(Vec2& value) { return std::array{&value.x, &value.y}; }
auto PartsOf(Vec3& value) { return std::array{&value.x, &value.y, &value.z}; }
auto PartsOf(Quat& value) { return std::array{&value.x, &value.y, &value.z, &value.w}; }
auto PartsOf(Color& value) { return std::array{&value.r, &value.g, &value.b, &value.a}; }

// Turns a standard exception from the store into false. `SetLong` doesn't go through here, so
// there an exception reaches the caller.
template <class Action>
bool Attempt(Action store) {
    try {
        store();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool StoreText(const std::string& key, const std::string& text) {
    return Attempt([&] { SettingsStore::SetString(key, text); });
}

// The number of the enumerator goes into the stored data, so renumbering `ArrayType` would make
// saved arrays unreadable.
ByteWriter BeginBlock(ArrayType type) {
    ByteWriter block(std::endian::little);
    block.Byte(static_cast<std::uint8_t>(type));
    return block;
}

// Needs at least one byte, since `front` is undefined for an empty block.
bool IsOfType(std::string_view block, ArrayType type) { return block.front() == static_cast<char>(type); }

template <class T>
std::vector<T> Corrupt(const std::string& key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

template <class T>
std::vector<T> OfAnotherType(const std::string& key, std::string_view wanted) {
    Log::Error("{} is not a {} array", key, wanted);
    return {};
}

// Returns false for the setters to pass on. Whatever was stored under the key stays.
bool RefuseEmpty(Log::Level level, const std::string& key, std::string_view typeName) {
    Log::Write(level, fmt::format("The {} array cannot have 0 entries when setting {}", typeName, key));
    return false;
}

// A `Vec2` of (1, 2) gives the type byte, 00 00 80 3F and 00 00 00 40: 9 bytes, or 12 characters
// of Base64.
template <class T>
bool SetArray(const std::string& key, ArrayType type, const std::vector<T>& values) {
    if (values.empty()) return RefuseEmpty(Log::Level::Error, key, EnumName(type));
    ByteWriter block = BeginBlock(type);
    // A copy, because `PartsOf` takes a reference that isn't const.
    for (T value : values) {
        for (const auto* part : PartsOf(value)) block.Number(std::bit_cast<std::uint32_t>(*part), WordSize);
    }
    return StoreText(key, Base64::Encode(block.bytes));
}

template <class T>
std::vector<T> GetArray(const std::string& key, ArrayType type, T fill, std::size_t size) {
    if (!SettingsStore::HasKey(key)) return std::vector<T>(size, fill);
    const std::string block = Base64::Decode(SettingsStore::GetString(key));
    // One type byte and then whole elements must leave a remainder of 1. For `Vec3`, 25 bytes are
    // two elements, while 24 are refused. An empty block leaves 0, so it never reaches `IsOfType`.
    if (block.size() % (WordSize * PartsOf(fill).size()) != 1) return Corrupt<T>(key);
    if (!IsOfType(block, type)) return OfAnotherType<T>(key, EnumName(type));

    std::vector<T> values;
    for (ByteReader in(std::string_view(block).substr(1), std::endian::little); in.Remaining() > 0;) {
        // The pointers are used up before the next `emplace_back` can move the elements.
        for (auto* part : PartsOf(values.emplace_back())) {
            const auto word = static_cast<std::uint32_t>(in.Number(WordSize));
            *part = std::bit_cast<std::remove_pointer_t<decltype(part)>>(word);
        }
    }
    return values;
}

// The block is tagged as a float array, so `ShowArrayType` reports `Float` for a single vector or
// color.
template <class T>
bool SetAsFloats(const std::string& key, T value) {
    std::vector<float> floats;
    for (const float* part : PartsOf(value)) floats.push_back(*part);
    return SetFloatArray(key, floats);
}

template <class T>
T GetFromFloats(const std::string& key, T whenMissing, T whenUnreadable) {
    if (!SettingsStore::HasKey(key)) return whenMissing;
    const std::vector<float> stored = GetFloatArray(key);
    T value;
    const auto parts = PartsOf(value);
    // An unreadable block arrives here as an empty array. Extra floats are ignored: a stored
    // quaternion read as a `Vec3` gives its x, y and z.
    if (stored.size() < parts.size()) return whenUnreadable;
    for (std::size_t i = 0; i < parts.size(); ++i) *parts[i] = stored[i];
    return value;
}

}  // namespace

bool SetBool(const std::string& key, bool value) {
    return Attempt([&] { SettingsStore::SetInt(key, value ? 1 : 0); });
}

bool GetBool(const std::string& key, bool defaultValue) {
    // Any stored number other than 1 counts as false.
    return SettingsStore::GetInt(key, defaultValue ? 1 : 0) == 1;
}

// 0x100000002 gives 2 and 1, and -1 gives -1 and -1.
std::pair<int, int> SplitLong(std::int64_t input) { return {static_cast<int>(input), static_cast<int>(input >> 32)}; }

void SetLong(const std::string& key, std::int64_t value) {
    const auto [low, high] = SplitLong(value);
    SettingsStore::SetInt(key + "_lowBits", low);
    SettingsStore::SetInt(key + "_highBits", high);
}

std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) {
    const auto [defaultLow, defaultHigh] = SplitLong(defaultValue);
    // Each half falls back on the same half of the default, independently of the other.
    const std::int64_t high = SettingsStore::GetInt(key + "_highBits", defaultHigh);
    // The low half must lose its sign before it is widened. 4294967295 is stored as low -1 and
    // high 0; with the sign extended, it would come back as -1.
    return high << 32 | static_cast<std::uint32_t>(SettingsStore::GetInt(key + "_lowBits", defaultLow));
}

std::optional<ArrayType> ShowArrayType(const std::string& key) {
    const std::string text = SettingsStore::GetString(key);
    // Without a "|", `find` gives `npos` and the whole text is decoded, so this serves both
    // layouts.
    const std::string block = Base64::Decode(text.substr(0, text.find('|')));
    if (block.empty() || !EnumExtension::CanConvertTo<ArrayType>(block.front())) return std::nullopt;
    return static_cast<ArrayType>(block.front());
}

bool SetVector2(const std::string& key, Vec2 value) { return SetAsFloats(key, value); }
bool SetVector3(const std::string& key, Vec3 value) { return SetAsFloats(key, value); }
bool SetQuaternion(const std::string& key, Quat value) { return SetAsFloats(key, value); }
bool SetColor(const std::string& key, Color value) { return SetAsFloats(key, value); }

Vec2 GetVector2(const std::string& key, Vec2 defaultValue) { return GetFromFloats(key, defaultValue, Vec2()); }
Vec3 GetVector3(const std::string& key, Vec3 defaultValue) { return GetFromFloats(key, defaultValue, Vec3()); }
Quat GetQuaternion(const std::string& key, Quat defaultValue) { return GetFromFloats(key, defaultValue, Quat()); }
// The default stands in for a missing key only; an unreadable color becomes `Clear`, as an
// unreadable vector becomes a default-constructed one.
Color GetColor(const std::string& key, Color defaultValue) { return GetFromFloats(key, defaultValue, Color::Clear); }

// The array setters and getters from here on tie an element type to its tag. Both sides of a pair
// must name the same one, or reading fails as another type.
bool SetFloatArray(const std::string& key, const std::vector<float>& values) {
    return SetArray(key, ArrayType::Float, values);
}

bool SetIntArray(const std::string& key, const std::vector<int>& values) {
    return SetArray(key, ArrayType::Int32, values);
}

bool SetVector2Array(const std::string& key, const std::vector<Vec2>& values) {
    return SetArray(key, ArrayType::Vector2, values);
}

bool SetVector3Array(const std::string& key, const std::vector<Vec3>& values) {
    return SetArray(key, ArrayType::Vector3, values);
}

bool SetQuaternionArray(const std::string& key, const std::vector<Quat>& values) {
    return SetArray(key, ArrayType::Quaternion, values);
}

bool SetColorArray(const std::string& key, const std::vector<Color>& values) {
    return SetArray(key, ArrayType::Color, values);
}

// `size` matters only for a missing key. A stored array comes back at its own length.
std::vector<float> GetFloatArray(const std::string& key, float fill, std::size_t size) {
    return GetArray(key, ArrayType::Float, fill, size);
}

std::vector<int> GetIntArray(const std::string& key, int fill, std::size_t size) {
    return GetArray(key, ArrayType::Int32, fill, size);
}

std::vector<Vec2> GetVector2Array(const std::string& key, Vec2 fill, std::size_t size) {
    return GetArray(key, ArrayType::Vector2, fill, size);
}

std::vector<Vec3> GetVector3Array(const std::string& key, Vec3 fill, std::size_t size) {
    return GetArray(key, ArrayType::Vector3, fill, size);
}

std::vector<Quat> GetQuaternionArray(const std::string& key, Quat fill, std::size_t size) {
    return GetArray(key, ArrayType::Quaternion, fill, size);
}

std::vector<Color> GetColorArray(const std::string& key, Color fill, std::size_t size) {
    return GetArray(key, ArrayType::Color, fill, size);
}

// The count is stored because the last byte may be partly used: 10 values take 5 + 2 bytes. The
// lowest bit comes first, so true, false, true becomes 5.
bool SetBoolArray(const std::string& key, const std::vector<bool>& values) {
    if (values.empty()) return RefuseEmpty(Log::Level::Error, key, "bool");
    ByteWriter block = BeginBlock(ArrayType::Bool);
    block.Number(values.size(), WordSize);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Runs for the first value too, so `back` is a byte of bits and not the end of the count.
        if (i % 8 == 0) block.Byte(0);
        if (values[i]) block.bytes.back() = static_cast<char>(block.bytes.back() | 1 << i % 8);
    }
    return StoreText(key, Base64::Encode(block.bytes));
}

std::vector<bool> GetBoolArray(const std::string& key, bool fill, std::size_t size) {
    if (!SettingsStore::HasKey(key)) return std::vector<bool>(size, fill);
    const std::string block = Base64::Decode(SettingsStore::GetString(key));
    if (block.size() <= BoolHeaderSize) return Corrupt<bool>(key);
    if (!IsOfType(block, ArrayType::Bool)) return OfAnotherType<bool>(key, "boolean");

    ByteReader in(std::string_view(block).substr(1), std::endian::little);
    const auto count = static_cast<std::int32_t>(in.Number(WordSize));
    // Checked before the count becomes a vector size, where a negative number would turn into a
    // huge one.
    if (count < 0) return Corrupt<bool>(key);
    const std::string_view bits = in.Take(in.Remaining());
    std::vector<bool> values(count);
    // Stops at the shorter of the two: spare bits in the last byte are ignored, and values beyond
    // the stored bits stay false.
    for (std::size_t i = 0; i < std::min(values.size(), bits.size() * 8); ++i)
        values[i] = (bits[i / 8] >> i % 8 & 1) != 0;
    return values;
}

// "ab" and "é" give a header of the type, 2 and 1, and the text "abé". Lengths are in UTF-16
// units, so "é" counts as 1 although it takes two bytes in UTF-8.
bool SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    if (values.empty()) return RefuseEmpty(Log::Level::Warning, key, "string");
    ByteWriter header = BeginBlock(ArrayType::String);
    std::u16string joined;
    for (const std::string& value : values) {
        const std::u16string units = StoredText::ToUnits(value);
        // A length has one byte in the header. Returning here leaves the stored value as it was,
        // since the store is written last.
        if (units.size() > 255) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        header.Byte(units.size());
        joined += units;
    }
    return StoreText(key, Base64::Encode(header.bytes) + "|" + StoredText::FromUnits(joined));
}

std::vector<std::string> GetStringArray(const std::string& key, const std::string& fill, std::size_t size) {
    if (!SettingsStore::HasKey(key)) return std::vector<std::string>(size, fill);
    const std::string text = SettingsStore::GetString(key);
    // Base64 has no "|", so the first one ends the header, and others belong to the strings.
    const std::size_t separator = text.find('|');
    // The shortest header, a single byte, already takes 4 characters of padded Base64.
    if (separator == std::string::npos || separator < 4) return Corrupt<std::string>(key);
    const std::string header = Base64::Decode(text.substr(0, separator));
    if (!IsOfType(header, ArrayType::String)) return OfAnotherType<std::string>(key, "string");

    // The lengths count units, so the text has to be converted before it is cut. `rest` is a view
    // into `joined`, which must outlive it.
    const std::u16string joined = StoredText::ToUnits(text.substr(separator + 1));
    std::u16string_view rest = joined;
    std::vector<std::string> values;
    // Unsigned, so that lengths from 128 to 255 don't turn negative.
    for (const unsigned char length : header.substr(1)) {
        // A text that is too short rejects the whole array, including the strings already read.
        // Units left over after the last length are ignored.
        if (length > rest.size()) return Corrupt<std::string>(key);
        values.push_back(StoredText::FromUnits(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return values;
}

}  // namespace Morwick::CustomPrefs
