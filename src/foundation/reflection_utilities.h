#pragma once

#include <string>
#include <string_view>

#include "runtime/core/reflection.h"

namespace Morwick {

/// An object together with the description of its class. Of a polymorphic object that is its own class when that is
/// registered, and otherwise the class that it is passed as.
struct DescribedObject {
    template <class T>
    requires(!std::same_as<std::remove_const_t<T>, DescribedObject>) DescribedObject(T& object)
        : type(&TypeOf<std::remove_const_t<T>>()), address(const_cast<std::remove_const_t<T>*>(&object)) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const TypeInfo* own = TypeRegistry::Instance().Find(typeid(object))) {
                type = own;
                address = const_cast<void*>(dynamic_cast<const void*>(&object));
            }
        }
    }

    const TypeInfo* type;
    void* address;
};

/// The `wanted` part of an object of the class `type`; null unless that is `type` or one of its bases.
void* PartOf(const TypeInfo& type, void* object, const TypeInfo& wanted);

/// Reaches the described fields of an object by name, private ones included. An unknown name throws `ArgumentError`,
/// and a value of another type than the field's `InvalidOperationError`.
namespace ReflectionUtils {

/// Null for an unknown name.
inline const FieldInfo* GetFieldInfo(DescribedObject object, std::string_view fieldName) {
    return object.type->FindField(fieldName);
}

void* AddressOfField(DescribedObject object, std::string_view fieldName, const std::type_info& valueType);

template <class T>
T GetFieldValue(DescribedObject object, std::string_view fieldName) {
    return *static_cast<const T*>(AddressOfField(object, fieldName, typeid(T)));
}

template <class T, class Field>
Field GetValue(const T& object, std::string_view fieldName) {
    return GetFieldValue<Field>(object, fieldName);
}

template <class T, class Field>
void SetFieldValue(T& instance, std::string_view fieldName, Field value) {
    static_assert(!std::is_const_v<T>);
    *static_cast<Field*>(AddressOfField(instance, fieldName, typeid(Field))) = std::move(value);
}

}  // namespace ReflectionUtils

/// A record that names a registered class.
class SerializableSystemType {
public:
    static void Describe(Type<SerializableSystemType>& type);

    SerializableSystemType() = default;
    explicit SerializableSystemType(const TypeInfo& type);

    const std::string& Name() const { return _name; }
    /// With its namespaces.
    const std::string& AssemblyQualifiedName() const { return _qualifiedName; }
    /// Its outermost namespace.
    const std::string& AssemblyName() const { return _assemblyName; }
    /// Null when no registered class has that name.
    const TypeInfo* SystemType() const;

    bool operator==(const SerializableSystemType& other) const { return SystemType() == other.SystemType(); }

private:
    std::string _name;
    std::string _qualifiedName;
    std::string _assemblyName;
    const TypeInfo* _systemType = nullptr;
};

}  // namespace Morwick
