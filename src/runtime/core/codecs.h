/*
 * Reads, writes and copies described fields by choosing a `Codec` specialisation at compile time.
 * `ReadValue`, `FromData`, `ToData` and `CopyValue` are the way in, and the codecs of optionals,
 * vectors and maps call them again for their elements, so nested types resolve by recursion. The
 * contexts travel unchanged down that recursion. Codecs of handles, assets and events do only the
 * typed part here and leave the rest to the functions in `Detail`, which work on `Tracked`,
 * `Resource` and `EventBase`.
 */
#pragma once

#include <limits>
#include <optional>

#include "runtime/core/enums.h"
#include "runtime/core/errors.h"
#include "runtime/core/event.h"
#include "runtime/core/math.h"
#include "runtime/core/ordered_map.h"
#include "runtime/core/resource.h"
#include "runtime/core/type_info.h"

namespace Morwick {

/// Makes a type usable as a described field. A specialisation has `Read` and `Write`, and `Copy` where plain
/// assignment won't do. Classes with a `Describe` need none.
template <class T>
struct Codec;

template <class T>
void ReadValue(const Data& data, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(data, value, context);
}

template <class T>
T FromData(const Data& data, const ReadContext& context = {}) {
    T value{};
    ReadValue(data, value, context);
    return value;
}

template <class T>
Data ToData(const T& value) {
    return Codec<T>::Write(value);
}

template <class T>
void CopyValue(const T& from, T& to, [[maybe_unused]] const CopyContext& context) {
    // Tests whether the codec has a `Copy` whose address can be taken. An overloaded or
    // inaccessible `Copy` fails the test just as a missing one does, and the value is then
    // assigned without a word.
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(from, to, context);
    } else {
        to = from;
    }
}

namespace Detail {

/// The types whose codec is compiled once, in codecs.cpp.
template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

// `bool` and `char` are integral too. Listing them here, with the exclusion on the integer codec,
// keeps two specialisations from matching the same type.
template <class T>
concept BasicValue =
    OneOf<T, bool, char, float, double, std::string, Data, Vec2, Vec3, Vec4, Vec2i, Quat, Color, Color32, Rect, Curve>;

// The bounds differ in sign so that one function covers both ends: the lowest `std::int64_t` and
// the highest `std::uint64_t`.
std::int64_t ReadInteger(const Data& data, std::int64_t lowest, std::uint64_t highest);
int ReadEnum(const Data& data, const EnumTable& table);
/// The entries of a mapping, or of a list of [key, value] pairs.
std::vector<std::pair<Data, Data>> EntriesOf(const Data& data);
Data EntriesToData(std::vector<std::pair<Data, Data>> entries);

Tracked* ReadReference(const Data& data, const ReadContext& context, bool (*accepts)(Tracked&));
Asset<Resource> ReadAsset(const Data& data, const ReadContext& context);
Data WriteAsset(const Resource* asset);
Asset<Resource> CopyInlineAsset(const Resource& asset, const CopyContext& context);
[[noreturn]] void ThrowWrongAssetType(const Resource& asset, const std::type_info& wanted);
void ReadBoundCalls(const Data& data, EventBase& event, const ReadContext& context);
void CopyBoundCalls(const EventBase& from, EventBase& to, const CopyContext& context);

}  // namespace Detail

template <Detail::BasicValue T>
struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& context);
    static Data Write(const T& value);
};

template <std::integral T>
requires(!Detail::BasicValue<T>) struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& /*context*/) {
        value = static_cast<T>(Detail::ReadInteger(data, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Data Write(T value) { return static_cast<std::int64_t>(value); }
};

/// Read by name or by number; written by number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& /*context*/) {
        value = static_cast<T>(Detail::ReadEnum(data, EnumTableOf<T>()));
    }
    static Data Write(T value) { return static_cast<int>(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, const ReadContext& context) {
        if (data.IsNull()) return value.reset();
        // `emplace` puts a fresh value in place of the old one, so nothing of the earlier contents
        // shows through.
        ReadValue(data, value.emplace(), context);
    }
    static Data Write(const std::optional<T>& value) { return value ? ToData(*value) : Data(); }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyContext& context) {
        if (!from) return to.reset();
        CopyValue(*from, to.emplace(), context);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& values, const ReadContext& context) {
        // A value that isn't a list, null included, throws `FormatError` from `AsList`, and by
        // then the old elements are gone.
        values.clear();
        for (const Data& item : data.AsList()) values.push_back(FromData<T>(item, context));
    }
    static Data Write(const std::vector<T>& values) {
        Data::List items;
        for (const auto& value : values) items.push_back(ToData<T>(value));
        return items;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyContext& context) {
        to.clear();
        for (const auto& original : from) {
            // Copying into a local and pushing it also works for `std::vector<bool>`, whose
            // elements can't bind to a `T&`.
            T copy{};
            CopyValue<T>(original, copy, context);
            to.push_back(std::move(copy));
        }
    }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    static void Read(const Data& data, Map& map, const ReadContext& context) {
        map.clear();
        for (const auto& [key, value] : Detail::EntriesOf(data)) {
            ReadValue(value, map[FromData<Key>(key, context)], context);
        }
    }
    static Data Write(const Map& map) {
        // Keys go through their own codec and needn't be texts, so they are gathered as pairs: a
        // `Data::Map` takes only string keys.
        std::vector<std::pair<Data, Data>> entries;
        for (const auto& [key, value] : map) entries.emplace_back(ToData(key), ToData(value));
        return Detail::EntriesToData(std::move(entries));
    }
    static void Copy(const Map& from, Map& to, const CopyContext& context) {
        to.clear();
        for (const auto& [originalKey, value] : from) {
            Key key{};
            // Keys are copied through their codec as well, because a key may be a handle that
            // `Remap` has to translate.
            CopyValue(originalKey, key, context);
            CopyValue(value, to[key], context);
        }
    }
};

/// A reference to a scene object or a component. It has no written form.
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Data& data, Handle<T>& handle, const ReadContext& context) {
        // Captures nothing, so it converts to the function pointer that `ReadReference` takes. `T`
        // may be an interface unrelated to `Tracked`, which is why the casts here are dynamic.
        const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        handle = dynamic_cast<T*>(Detail::ReadReference(data, context, accepts));
    }
    static Data Write(const Handle<T>& /*handle*/) { return {}; }
    static void Copy(const Handle<T>& from, Handle<T>& to, const CopyContext& context) {
        // `Get` gives null for a destroyed target, so `Remap` is then asked about null.
        to = dynamic_cast<T*>(context.Remap(dynamic_cast<Tracked*>(from.Get())));
    }
};

/// An asset by key, or a configuration asset written in place. `T` may be an interface of the asset's class.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Data& data, Asset<T>& asset, const ReadContext& context) {
        const Asset<Resource> resource = Detail::ReadAsset(data, context);
        asset = AssetAs<T>(resource);
        // An empty resource leaves the asset empty without complaint; only one that is there but
        // isn't a `T` throws.
        if (resource && !asset) Detail::ThrowWrongAssetType(*resource, typeid(T));
    }
    static Data Write(const Asset<T>& asset) { return Detail::WriteAsset(dynamic_cast<const Resource*>(asset.get())); }
    static void Copy(const Asset<T>& from, Asset<T>& to, const CopyContext& context) {
        const auto* resource = dynamic_cast<const Resource*>(from.get());
        // Only an asset with an inline type goes through `CopyInlineAsset`. Other assets, and an
        // empty reference, are plainly assigned.
        to = resource && resource->InlineType() ? AssetAs<T>(Detail::CopyInlineAsset(*resource, context)) : from;
    }
};

/// The calls that a scene binds to an event.
template <std::derived_from<EventBase> T>
struct Codec<T> {
    static void Read(const Data& data, T& event, const ReadContext& context) {
        Detail::ReadBoundCalls(data, event, context);
    }
    static Data Write(const T& /*event*/) { return {}; }
    // Needed because `EventBase` deletes its assignment, so the fallback in `CopyValue` wouldn't
    // compile.
    static void Copy(const T& from, T& to, const CopyContext& context) { Detail::CopyBoundCalls(from, to, context); }
};

}  // namespace Morwick
