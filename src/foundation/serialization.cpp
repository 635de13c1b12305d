#include "foundation/serialization.h"

#include <fmt/format.h>

namespace Morwick {

namespace {

/// Visits the fields of one of the object's classes and of that class's bases, each with the name of its entry.
template <class Visit>
void ForEachEntry(DescribedObject object, const TypeInfo& type, Visit visit) {
    void* part = PartOf(*object.type, object.address, type);
    if (!part) throw ArgumentError(fmt::format("A {} is no {}", object.type->name, type.name), "type");
    type.ForEachField(part, [&](const TypeInfo& declarer, const FieldInfo& field, void* value) {
        visit(declarer, fmt::format("{}+{}", declarer.ShortName(), field.name), *field.kind, value);
    });
}

const Data& RequireEntry(const SerializationInfo& info, const std::string& name) {
    if (const Data* entry = info.Find(name)) return *entry;
    throw KeyNotFoundError(fmt::format("Member '{}' was not found.", name));
}

}  // namespace

SerializationInfo GenericSerializer::GetObjectData(DescribedObject object) const {
    SerializationInfo info;
    Serialize(object, *object.type, info);
    return info;
}

void GenericSerializer::SetObjectData(DescribedObject object, const SerializationInfo& info,
                                      MapDownContext context) const {
    std::optional<std::set<std::string>> present;
    if (context.TargetType == object.type) {
        present.emplace();
        for (const auto& entry : info) present->insert(entry.first);
    }
    Deserialize(object, *object.type, info, present);
}

void GenericSerializer::Serialize(DescribedObject object, const TypeInfo& type, SerializationInfo& info) const {
    ForEachEntry(object, type, [&](const TypeInfo&, const std::string& name, const FieldKind& kind, void* value) {
        info[name] = kind.write(value);
    });
}

void GenericSerializer::Deserialize(DescribedObject object, const TypeInfo& type, const SerializationInfo& info,
                                    const std::optional<std::set<std::string>>& infoIndex) const {
    if (info.empty()) return;
    const auto read = [&](const TypeInfo& declarer, const std::string& name, const FieldKind& kind, void* value) {
        const bool isLeftAlone =
            DerivedType ? declarer.ShortName() == DerivedType->ShortName() : BaseTypesOnly && &declarer == object.type;
        if (!isLeftAlone && (!infoIndex || infoIndex->contains(name))) kind.read(RequireEntry(info, name), value, {});
    };
    ForEachEntry(object, type, read);
}

void GenericSerializer::Deserialize(DescribedObject object, const TypeInfo& type, const SerializationInfo& info) const {
    const auto read = [&](const TypeInfo& declarer, const std::string& name, const FieldKind& kind, void* value) {
        if (&declarer == &type) kind.read(RequireEntry(info, name), value, {});
    };
    ForEachEntry(object, type, read);
}

std::optional<GenericSerializer> GenericSurrogateSelector::GetSurrogate(const TypeInfo& type) const {
    if (type.fields.empty() && !type.base) return std::nullopt;
    return GenericSerializer{BaseTypesOnly && DerivedType == nullptr, DerivedType};
}

std::string SerializationExtension::ConvertListOfTextsToJson(const std::vector<std::string>& texts) {
    return fmt::format("[{}]", fmt::join(texts, ","));
}

Asset<Resource> ObjectCopier::CopyAsset(const Asset<Resource>& source) {
    if (!source) return nullptr;
    const Resource& original = *source;
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(original));
    if (!type || !type->createTracked) throw InvalidOperationError("Can't copy a " + NameOfType(typeid(original)));
    std::unique_ptr<Tracked> made = type->createTracked();
    type->Copy(dynamic_cast<const void*>(&original), dynamic_cast<void*>(made.get()), {});
    Asset<Resource> copy(static_cast<Resource*>(made.release()));
    copy->OnLoaded();
    return copy;
}

}  // namespace Morwick
