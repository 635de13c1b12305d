#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "runtime/core/data.h"
#include "runtime/core/handle.h"

namespace Morwick {

class SceneObject;

/// What reading a value needs besides its data.
struct ReadContext {
    SceneObject* origin = nullptr;  ///< Where the search for a referenced object starts.
    bool ignoreUnknown = false;     ///< For data from outside: unknown members are skipped, and null is absent.
};

/// Maps the objects and components of an original to those of its copy.
struct CopyContext {
    /// The copy of `original`, or `original` itself when it lies outside what is being copied.
    Tracked* Remap(Tracked* original) const;

    std::unordered_map<const Tracked*, Tracked*> copies;
};

/// How to read, write and copy the values of one C++ type.
struct FieldKind {
    const std::type_info* id;
    void (*read)(const Data& data, void* value, const ReadContext& context);
    Data (*write)(const void* value);
    void (*copy)(const void* from, void* to, const CopyContext& context);
};

struct FieldInfo {
    std::string name;
    const FieldKind* kind;
    std::function<void*(void* object)> addressIn;  ///< Takes an object of the declaring class.
};

/// A method that events in scenes can call, with one argument or none.
struct MethodInfo {
    std::string name;
    std::function<void(Tracked& target, const Data& argument, const ReadContext& context)> call;
};

/// The description of a class. An `object` parameter points to an object of exactly this class.
struct TypeInfo {
    /// These two also search the base classes; null when there is none.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Visits all fields, those of the base classes first.
    void ForEachField(void* object,
                      const std::function<void(const TypeInfo& declarer, const FieldInfo&, void* value)>& visit) const;

    /// Absent members keep their value. Throws `FormatError` naming the field. The member `skipped` is passed over.
    void Read(const Data& data, void* object, const ReadContext& context, std::string_view skipped = {}) const;
    Data Write(const void* object) const;
    void Copy(const void* from, void* to, const CopyContext& context) const;

    /// Whether content may call this class, or one of its bases, by `typeName`.
    bool IsCalled(std::string_view typeName) const;
    /// The name without any namespace.
    std::string_view ShortName() const;

    const std::type_info* id = nullptr;
    std::string name;  ///< With its namespaces, joined by dots: "Morwick.Matching.GameState".
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* object) = nullptr;
    std::vector<FieldInfo> fields;  ///< Those declared by this class itself.
    std::vector<MethodInfo> methods;
    std::shared_ptr<void> (*create)() = nullptr;            ///< Null without a default constructor.
    std::unique_ptr<Tracked> (*createTracked)() = nullptr;  ///< The same for components and assets.
};

/// A C++ type's name with its namespaces, joined by dots.
std::string NameOfType(const std::type_info& id);

}  // namespace Morwick
