/*
 * Turns numbers and plain values into message bytes and back, and holds checks for data that was
 * just decoded or is about to be encoded. Writing breaks a value down into numbers and bytes that
 * are appended to one growing string, with no mark of their kind, so the caller must know the kind
 * when it reads them back. Reading consumes a view from its front: whatever consumes bytes goes
 * through Take, which asks Checked first, so a message that is too short throws before the view
 * moves.
 */
#include "storage/codecs/bytes.h"

#include <algorithm>
#include <limits>

namespace Morwick {
namespace {

constexpr DateTime Start1980 = std::chrono::sys_days(std::chrono::year(1980) / 1 / 1);

[[noreturn]] void ThrowCutShort() { throw FormatError("The message ends inside a value"); }

}  // namespace

void ByteWriter::Number(std::uint64_t value, int size, std::endian order) {
    // For 0x0102 in two bytes, big-endian shifts by 8 and then 0, giving 01 02; little-endian
    // shifts by 0 and then 8, giving 02 01.
    for (int i = 0; i < size; ++i) Byte(value >> 8 * (order == std::endian::little ? i : size - 1 - i));
}

void ByteWriter::Floats(std::initializer_list<float> values) {
    for (const float value : values) Number(std::bit_cast<std::uint32_t>(value), 4);
}

void ByteWriter::Raw(const Value& value) {
    if (const auto* byte = value.Find<std::uint8_t>()) return Byte(*byte);
    if (const auto* number = value.Find<float>()) return Floats({*number});
    if (const auto* number = value.Find<double>()) return Number(std::bit_cast<std::uint64_t>(*number), 8);
    if (const auto* v = value.Find<Vec2>()) return Floats({v->x, v->y});
    if (const auto* v = value.Find<Vec3>()) return Floats({v->x, v->y, v->z});
    if (const auto* v = value.Find<Vec4>()) return Floats({v->x, v->y, v->z, v->w});
    if (const auto* q = value.Find<Quat>()) return Floats({q->x, q->y, q->z, q->w});
    if (const auto* rect = value.Find<Rect>()) return Floats({rect->x, rect->y, rect->width, rect->height});
    if (const auto* box = value.Find<AxisAlignedBox>()) {
        Raw(box->center);
        Raw(box->size);
    } else if (const auto* color = value.Find<Color>()) {
        // Fractions are cut, so 0.5 becomes 127 and reads back as 127/255. A channel above 1 isn't
        // clamped: 1.5 gives 382, whose low byte is 126.
        for (const float channel : {color->r, color->g, color->b, color->a}) Byte(TruncateToInt(channel * 255));
    } else if (const auto* color32 = value.Find<Color32>()) {
        for (const std::uint8_t channel : {color32->r, color32->g, color32->b, color32->a}) Byte(channel);
    } else {
        const DateTime date = value.Get<DateTime>();
        // The cast rounds toward zero, so a moment less than a second before 1980 still counts as
        // 0 and is accepted.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(date - Start1980).count();
        if (!std::in_range<std::uint32_t>(seconds))
            throw FormatError("The date " + ToIso8601(date) + " is out of range");
        Number(seconds, 4);
    }
}

std::size_t ByteReader::Checked(std::uint64_t count, std::size_t leastItemSize) const {
    // Dividing the remaining bytes, rather than multiplying the count, can't overflow. With 10
    // bytes left and items of 4, at most 2 are accepted. The item size must not be zero.
    if (count > _rest.size() / leastItemSize) ThrowCutShort();
    return count;
}

std::uint8_t ByteReader::Peek() const {
    if (_rest.empty()) ThrowCutShort();
    return static_cast<std::uint8_t>(_rest.front());
}

std::string_view ByteReader::Take(std::uint64_t count) {
    const std::string_view taken = _rest.substr(0, Checked(count));
    _rest.remove_prefix(taken.size());
    return taken;
}

std::uint64_t ByteReader::Number(std::size_t size, std::endian order) {
    const std::string_view bytes = Take(size);
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Visits the most significant byte first in either order. Each shift makes room for the
        // next byte and pushes anything beyond 64 bits out at the top.
        number = number << 8 | static_cast<std::uint8_t>(bytes[order == std::endian::big ? i : size - 1 - i]);
    }
    return number;
}

Value ByteReader::Raw(ValueKind kind) {
    const auto channel = [this] { return static_cast<float>(Byte()) / 255; };
    // Braces, because only they fix the order in which the parts are read.
    switch (kind) {
        case ValueKind::Byte: return Byte();
        case ValueKind::Float: return Float();
        case ValueKind::Double: return std::bit_cast<double>(Number(8));
        case ValueKind::Vector2: return Vec2{Float(), Float()};
        case ValueKind::Vector3: return Vector3();
        case ValueKind::Vector4: return Vec4{Float(), Float(), Float(), Float()};
        case ValueKind::Rect: return Rect{Float(), Float(), Float(), Float()};
        case ValueKind::Box: return AxisAlignedBox{Vector3(), Vector3()};
        case ValueKind::Color: return Color{channel(), channel(), channel(), channel()};
        case ValueKind::Color32: return Color32{Byte(), Byte(), Byte(), Byte()};
        case ValueKind::Date: return Start1980 + std::chrono::seconds(Number(4));
        case ValueKind::Quaternion: {
            // The axis needs a statement of its own: the constructor takes the last component
            // first, and arguments in parentheses have no fixed order of evaluation, while the
            // bytes come as x, y, z, w.
            const Vec3 axis = Vector3();
            return Quat(Float(), axis);
        }
        default: throw ArgumentError("This kind of value has no bare form", "kind");
    }
}

std::int32_t TruncateToInt(double value) {
    // The bounds are exclusive, so 2147483647.9 still fits and becomes 2147483647. NaN fails both
    // comparisons.
    const bool fits = value > -2147483649.0 && value < 2147483648.0;
    return fits ? static_cast<std::int32_t>(value) : std::numeric_limits<std::int32_t>::min();
}

void SetDecodedEntry(Hashtable& table, Value key, Value value) {
    if (key.IsNull()) throw FormatError("A table has a null key");
    table.Set(std::move(key), std::move(value));
}

void RequireWellFormed(const ValueArray& array) {
    // Lengths of 2 and 3 call for 6 items. No lengths at all would leave the count at 1 and match
    // a single item, hence the separate test for that.
    std::size_t count = 1;
    for (const std::size_t length : array.lengths) count *= length;
    if (array.lengths.empty() || count != array.items.size()) {
        throw FormatError("An array's elements don't fill its dimensions");
    }
    if (!std::ranges::all_of(array.items, [&](const Value& item) { return array.type.Admits(item); })) {
        throw FormatError("An array holds an element of another type");
    }
}

}  // namespace Morwick
