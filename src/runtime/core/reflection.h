#pragma once

#include "runtime/core/codecs.h"
#include "runtime/core/type_info.h"

namespace Morwick {

template <class T>
const TypeInfo& TypeOf();

template <class T>
inline constexpr FieldKind KindOf{
    &typeid(T),
    [](const Data& data, void* value, const ReadContext& context) {
        ReadValue(data, *static_cast<T*>(value), context);
    },
    [](const void* value) { return ToData(*static_cast<const T*>(value)); },
    [](const void* from, void* to, const CopyContext& context) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), context);
    },
};

/// What a class's `static void Describe(Type<Self>& type)` fills in. That one description serves loading, copying
/// and saving. A class without a `Describe` of its own inherits its base's; one that has its own and a described base
/// other than `Component` names it with `Base`.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    template <class Parent>
    Type& Base() {
        _info.base = &TypeOf<Parent>();
        _info.toBase = [](void* object) -> void* { return static_cast<Parent*>(static_cast<T*>(object)); };
        return *this;
    }

    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member) {
        _info.fields.push_back({std::string(name), &KindOf<Value>,
                                [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); }});
        return *this;
    }

    /// Lets events in scenes call a method of one parameter or none.
    template <class Result, class Owner, class... Parameter>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
        return AddMethod<Parameter...>(name, method);
    }
    template <class Result, class Owner, class... Parameter>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        return AddMethod<Parameter...>(name, method);
    }
    template <class Result, class... Parameter>
    Type& Method(std::string_view name, Result (*function)(Parameter...)) {
        return AddMethod<Parameter...>(name, [function](T& /*self*/, Parameter... argument) { function(argument...); });
    }

private:
    template <class... Parameter, class Callable>
    Type& AddMethod(std::string_view name, Callable callable) {
        static_assert(sizeof...(Parameter) <= 1, "a bound method takes one argument or none");
        _info.methods.push_back({std::string(name), [callable](Tracked& target, [[maybe_unused]] const Data& argument,
                                                               [[maybe_unused]] const ReadContext& context) {
                                     std::invoke(callable, dynamic_cast<T&>(target),
                                                 FromData<std::remove_cvref_t<Parameter>>(argument, context)...);
                                 }});
        return *this;
    }

    TypeInfo& _info;
};

template <class T>
concept Described = requires {
    &T::Describe;
};

namespace Detail {

template <class Declarer>
Declarer* DeclarerOf(void (*describe)(Type<Declarer>&));

template <class T>
TypeInfo DescribeType() {
    TypeInfo info;
    info.id = &typeid(T);
    info.name = NameOfType(typeid(T));
    if constexpr (std::is_default_constructible_v<T>) {
        if constexpr (std::derived_from<T, Tracked>) {
            info.createTracked = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
        } else {
            info.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
    }
    if constexpr (Described<T>) {
        Type<T> type(info);
        using Declarer = std::remove_pointer_t<decltype(DeclarerOf(&T::Describe))>;
        if constexpr (std::same_as<Declarer, T>) {
            if constexpr (requires { typename T::DescribedRoot; }) {
                if constexpr (!std::same_as<typename T::DescribedRoot, T>)
                    type.template Base<typename T::DescribedRoot>();
            }
            T::Describe(type);
        } else {
            type.template Base<Declarer>();
        }
    }
    return info;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = Detail::DescribeType<T>();
    return info;
}

template <Described T>
struct Codec<T> {
    static void Read(const Data& data, T& value, const ReadContext& context) {
        TypeOf<T>().Read(data, &value, context);
    }
    static Data Write(const T& value) { return TypeOf<T>().Write(&value); }
    static void Copy(const T& from, T& to, const CopyContext& context) { TypeOf<T>().Copy(&from, &to, context); }
};

/// The classes that content and stored records can name.
class TypeRegistry {
public:
    /// The registry of this process. Descriptions never change, so it outlives runs.
    static TypeRegistry& Instance();

    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    /// Lets content call a class by the name of its twin as well.
    template <class T>
    void Alias(std::string name) {
        _byName.emplace(std::move(name), &TypeOf<T>());
    }

    /// By its name with as many of its namespaces as tell it from the others; one directly in `Morwick` wins over a
    /// nested one. Null when unknown; throws `FormatError` when ambiguous.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& id) const;
    const std::vector<const TypeInfo*>& All() const { return _types; }

private:
    std::vector<const TypeInfo*> _types;
    std::unordered_multimap<std::string, const TypeInfo*> _byName;
};

}  // namespace Morwick
