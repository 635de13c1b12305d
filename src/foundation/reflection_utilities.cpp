#include "foundation/reflection_utilities.h"

namespace Morwick {

void* PartOf(const TypeInfo& type, void* object, const TypeInfo& wanted) {
    if (&type == &wanted) return object;
    return type.base ? PartOf(*type.base, type.toBase(object), wanted) : nullptr;
}

void* ReflectionUtils::AddressOfField(DescribedObject object, std::string_view fieldName,
                                      const std::type_info& valueType) {
    const FieldInfo* wanted = GetFieldInfo(object, fieldName);
    if (!wanted) throw ArgumentError("No such field was found.", "fieldName");
    if (*wanted->kind->id != valueType) {
        throw InvalidOperationError("Field type and requested type are not compatible.");
    }
    void* address = nullptr;
    object.type->ForEachField(object.address, [&](const TypeInfo& /*declarer*/, const FieldInfo& field, void* value) {
        if (&field == wanted) address = value;
    });
    return address;
}

void SerializableSystemType::Describe(Type<SerializableSystemType>& type) {
    type.Field("m_Name", &SerializableSystemType::_name)
        .Field("m_AssemblyQualifiedName", &SerializableSystemType::_qualifiedName)
        .Field("m_AssemblyName", &SerializableSystemType::_assemblyName);
}

SerializableSystemType::SerializableSystemType(const TypeInfo& type)
    : _name(type.ShortName()),
      _qualifiedName(type.name),
      _assemblyName(type.name.substr(0, type.name.find('.'))),
      _systemType(&type) {}

const TypeInfo* SerializableSystemType::SystemType() const {
    return _systemType && _systemType->name == _qualifiedName ? _systemType
                                                              : TypeRegistry::Instance().Find(_qualifiedName);
}

}  // namespace Morwick
