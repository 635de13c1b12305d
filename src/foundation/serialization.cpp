#include "foundation/serialization.h"

#include <fmt/format.h>

namespace Morwick {

namespace {

std::string EntryName(const TypeInfo& declarer, const FieldInfo& field) {
    return fmt::format("{}+{}", declarer.ShortName(), field.name);
}

}  // namespace

SerializationInfo GenericSerializer::GetObjectData(DescribedObject object) const {
    SerializationInfo info;
    object.type->ForEachField(object.address, [&](const TypeInfo& declarer, const FieldInfo& field, void* value) {
        info[EntryName(declarer, field)] = field.kind->write(value);
    });
    return info;
}

void GenericSerializer::SetObjectData(DescribedObject object, const SerializationInfo& info,
                                      MapDownContext context) const {
    if (info.empty()) return;
    object.type->ForEachField(object.address, [&](const TypeInfo& declarer, const FieldInfo& field, void* value) {
        const bool isLeftAlone =
            DerivedType ? declarer.ShortName() == DerivedType->ShortName() : BaseTypesOnly && &declarer == object.type;
        if (isLeftAlone) return;
        const std::string name = EntryName(declarer, field);
        if (const Data* entry = info.Find(name)) {
            field.kind->read(*entry, value, {});
        } else if (context.TargetType != object.type) {
            throw KeyNotFoundError(fmt::format("Member '{}' was not found.", name));
        }
    });
}

std::optional<GenericSerializer> GenericSurrogateSelector::GetSurrogate(const TypeInfo& type) const {
    if (type.fields.empty() && !type.base) return std::nullopt;
    return GenericSerializer{BaseTypesOnly && !DerivedType, DerivedType};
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
