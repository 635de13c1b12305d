/*
 * Walks class descriptions to load, copy and save objects, and looks those descriptions up by
 * name. A TypeInfo lists its own class's fields and methods and points to its base, so the walks
 * recurse up that chain, converting the object's address with toBase at each step. TypeRegistry
 * indexes a description under its qualified name and the shorter tails of it.
 */
#include "runtime/core/reflection.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace Morwick {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Continues after the inserted text, so a replacement is not searched again; `from` must not
    // be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// The described field and where its value lies in `object`.
std::pair<const FieldInfo*, void*> Locate(const TypeInfo& type, void* object, std::string_view name) {
    const auto field = std::ranges::find(type.fields, name, &FieldInfo::name);
    if (field != type.fields.end()) return {&*field, field->addressIn(object)};
    if (!type.base) return {};
    // The base part may lie at another address, so its accessors need the converted pointer. A
    // field found in the derived class hides a base field of the same name.
    return Locate(*type.base, type.toBase(object), name);
}

}  // namespace

std::string NameOfType(const std::type_info& id) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                              std::free);
    // Falls back to the raw name when demangling fails. Morwick::Random::(anonymous
    // namespace)::Generator becomes Morwick.Random.Generator.
    std::string name = spelled ? spelled.get() : id.name();
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

Tracked* CopyContext::Remap(Tracked* original) const {
    // An object outside the copied set maps to itself, so the copy goes on referring to the
    // original.
    const auto copy = copies.find(original);
    return copy == copies.end() ? original : copy->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
    if (field != fields.end()) return &*field;
    return base ? base->FindField(fieldName) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto method = std::ranges::find(methods, methodName, &MethodInfo::name);
    if (method != methods.end()) return &*method;
    return base ? base->FindMethod(methodName) : nullptr;
}

void TypeInfo::ForEachField(void* object,
                            const std::function<void(const TypeInfo&, const FieldInfo&, void*)>& visit) const {
    if (base) base->ForEachField(toBase(object), visit);
    for (const FieldInfo& field : fields) visit(*this, field, field.addressIn(object));
}

void TypeInfo::Read(const Data& data, void* object, const ReadContext& context, std::string_view skipped) const {
    // Null data leaves the object as it is, just as a field that the data omits keeps its present
    // value.
    if (data.IsNull()) return;
    for (const auto& [key, member] : data.AsMap()) {
        if (!skipped.empty() && key == skipped) continue;
        const auto [field, value] = Locate(*this, object, key);
        // In this mode a null member is passed over too: its reader is not called and the field
        // keeps its value.
        if (context.ignoreUnknown && (!field || member.IsNull())) continue;
        if (!field) throw FormatError(fmt::format("{} has no field \"{}\"", ShortName(), key));
        try {
            field->kind->read(member, value, context);
        } catch (const std::exception& error) {
            throw FormatError(fmt::format("{}.{}: {}", ShortName(), key, error.what()));
        }
    }
}

Data TypeInfo::Write(const void* object) const {
    Data::Map members;
    ForEachField(const_cast<void*>(object), [&](const TypeInfo& /*declarer*/, const FieldInfo& field, void* value) {
        members.emplace_back(field.name, field.kind->write(value));
    });
    return members;
}

void TypeInfo::Copy(const void* from, void* to, const CopyContext& context) const {
    void* source = const_cast<void*>(from);
    if (base) base->Copy(toBase(source), toBase(to), context);
    for (const FieldInfo& field : fields) field.kind->copy(field.addressIn(source), field.addressIn(to), context);
}

bool TypeInfo::IsCalled(std::string_view typeName) const {
    // The dot check stops matches in mid-word: Morwick.Random.Generator answers to Generator but
    // not to erator. Testing equality first means the name is longer than the tail here, so the
    // index cannot fall below zero.
    if (name == typeName || (name.ends_with(typeName) && name[name.size() - typeName.size() - 1] == '.')) return true;
    return base != nullptr && base->IsCalled(typeName);
}

std::string_view TypeInfo::ShortName() const {
    // Searches back from the first '<', so dots inside template arguments do not count. Without a
    // dot, npos + 1 wraps to 0 and the whole name remains.
    return std::string_view(name).substr(name.rfind('.', name.find('<')) + 1);
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo& type) {
    // Only the address is kept, so a description must outlive the registry; adding it again
    // changes nothing.
    if (std::ranges::find(_types, &type) != _types.end()) return;
    _types.push_back(&type);
    const std::size_t shortStart = type.name.size() - type.ShortName().size();
    // For Morwick.Random.Generator, shortStart is 15: the loop adds the names that start at 0 and
    // 8, and the short name follows.
    for (std::size_t start = 0; start < shortStart; start = type.name.find('.', start) + 1) {
        _byName.emplace(type.name.substr(start), &type);
    }
    _byName.emplace(type.ShortName(), &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto [first, last] = _byName.equal_range(std::string(name));
    if (first == last) return nullptr;
    // Several entries may lead to one class, for instance through an alias, and that is not
    // ambiguous.
    if (std::all_of(first, last, [type = first->second](const auto& entry) { return entry.second == type; })) {
        return first->second;
    }
    const std::string outermost = fmt::format("Morwick.{}", name);
    const auto found = std::find_if(first, last, [&](const auto& entry) { return entry.second->name == outermost; });
    if (found != last) return found->second;
    throw FormatError(
        fmt::format("\"{}\" may mean {} or {}", name, first->second->name, std::next(first)->second->name));
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) const {
    const auto found = std::ranges::find_if(_types, [&](const TypeInfo* type) { return *type->id == id; });
    return found == _types.end() ? nullptr : *found;
}

}  // namespace Morwick
