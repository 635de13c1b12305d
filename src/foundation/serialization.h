#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/reflection_utilities.h"

namespace Morwick {

/// The described fields of one object, each under "<class>+<field>", those of its base classes first.
using SerializationInfo = OrderedMap<std::string, Data>;

/// Lets an object of exactly this class be read from a record that lacks some of its fields.
struct MapDownContext {
    const TypeInfo* TargetType = nullptr;
};

/// Writes an object's fields into a record and reads them back. Its two settings limit only the reading.
struct GenericSerializer {
    SerializationInfo GetObjectData(DescribedObject object) const;
    /// An empty record changes nothing. Throws `KeyNotFoundError` for a field that another one lacks.
    void SetObjectData(DescribedObject object, const SerializationInfo& info, MapDownContext context = {}) const;

    /// Adds the fields of `type`, which is the object's class or one of its bases, after those of its own bases.
    void Serialize(DescribedObject object, const TypeInfo& type, SerializationInfo& info) const;
    /// Reads those same fields. Given an `infoIndex`, it skips the entries that are not named there.
    void Deserialize(DescribedObject object, const TypeInfo& type, const SerializationInfo& info,
                     const std::optional<std::set<std::string>>& infoIndex) const;
    /// Reads just the fields that `type` itself declares, whatever the settings.
    void Deserialize(DescribedObject object, const TypeInfo& type, const SerializationInfo& info) const;

    /// Leaves the fields of the object's own class alone, unless there is a `DerivedType`.
    bool BaseTypesOnly = false;
    /// Leaves the fields of the classes of this name alone.
    const TypeInfo* DerivedType = nullptr;
};

/// Chooses how the objects of a type are written.
struct GenericSurrogateSelector {
    /// None for a plain value, which has a written form of its own.
    std::optional<GenericSerializer> GetSurrogate(const TypeInfo& type) const;
    void ChainSelector(std::shared_ptr<GenericSurrogateSelector> selector) { NextSelector = std::move(selector); }
    const std::shared_ptr<GenericSurrogateSelector>& GetNextSelector() const { return NextSelector; }

    bool BaseTypesOnly = false;
    const TypeInfo* DerivedType = nullptr;
    std::shared_ptr<GenericSurrogateSelector> NextSelector;  ///< Kept for the caller, and never asked.
};

/// Described objects and plain values as text.
namespace SerializationExtension {

template <class T>
std::string ToJson(const T& data) {
    return ToData(data).ToJson();
}

template <class T>
std::string ToIndentedJson(const T& data) {
    return ToData(data).ToJson(2);
}

/// Absent members keep their defaults and unknown ones are skipped. Throws `FormatError`.
template <class T>
T FromJson(std::string_view json) {
    return FromData<T>(Data::FromJson(json), {.ignoreUnknown = true});
}

/// The bytes of the object's record. Their form may change, so they are not for storing.
template <class T>
std::string SerializeData(const T& object) {
    const auto surrogate = GenericSurrogateSelector().GetSurrogate(TypeOf<T>());
    return surrogate ? ToJson(surrogate->GetObjectData(object)) : ToJson(object);
}

/// A JSON list of texts that are JSON already.
std::string ConvertListOfTextsToJson(const std::vector<std::string>& texts);

}  // namespace SerializationExtension

/// Deep copies of described fields. Assets that go by a key, and scene objects, are shared rather than copied.
namespace ObjectCopier {

template <class T>
T Copy(const T& source) {
    T copy{};
    CopyValue(source, copy, {});
    return copy;
}

/// A new configuration asset of the same registered class; none for none.
Asset<Resource> CopyAsset(const Asset<Resource>& source);

/// The same as a `Result`. Throws `CastError` when it isn't one.
template <class Result>
Asset<Result> CopyAsset(const Asset<Resource>& source) {
    auto copy = std::dynamic_pointer_cast<Result>(CopyAsset(source));
    if (source && !copy) throw CastError("The copy is not a " + NameOfType(typeid(Result)));
    return copy;
}

}  // namespace ObjectCopier

}  // namespace Morwick
