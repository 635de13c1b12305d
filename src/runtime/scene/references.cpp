// How content names objects, components and their methods.

#include <fmt/core.h>

#include "runtime/scene/component.h"

namespace Morwick {
namespace {

/// "Panel/Close:Image#2", taken apart.
struct Address {
    // The parts are views into `text`, which must outlive the address. Without a colon the whole
    // text is the path, and the type stays empty.
    explicit Address(std::string_view text) : path(text.substr(0, text.find(':'))) {
        if (path.size() == text.size()) return;
        type = text.substr(path.size() + 1);
        if (const auto hash = type.find('#'); hash != std::string_view::npos) {
            ordinal = FromData<int>(std::string(type.substr(hash + 1)));
            type = type.substr(0, hash);
        }
    }

    std::string_view path;
    std::string_view type;
    int ordinal = 1;
};

/// The shallowest match below or at `scope`, leaving out the branch that was searched already.
SceneObject* FindWithin(SceneObject& scope, const SceneObject* searched, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The `min` keeps `substr` within range when there is no slash: "Close" leaves an empty rest,
    // while "Panel/Close" leaves "Close".
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    // Goes down level by level and finishes a level before it answers. Two matches on one level
    // are an error, but a match higher up hides those below. The level is that of the object with
    // the first name, not of the one at the end of the path.
    for (std::vector<SceneObject*> level{&scope}; !level.empty();) {
        SceneObject* match = nullptr;
        std::vector<SceneObject*> below;
        for (SceneObject* object : level) {
            // Skipped before its children are added, so its whole branch is left out.
            if (object == searched) continue;
            below.insert(below.end(), object->Children().begin(), object->Children().end());
            SceneObject* found = object->Name() == name ? object->FindChild(rest) : nullptr;
            if (found && match) {
                throw FormatError(fmt::format("\"{}\" may mean {} or {}", path, match->Path(), found->Path()));
            }
            if (found) match = found;
        }
        if (match) return match;
        level = std::move(below);
    }
    return nullptr;
}

SceneObject& Resolve(std::string_view path, const ReadContext& context) {
    if (!context.origin) throw FormatError("only a scene or a template can refer to objects");
    SceneObject* found = nullptr;
    // An empty path or one that starts with a dot is looked up from the origin alone, with no
    // search further out.
    if (path.empty() || path.starts_with('.')) {
        found = context.origin->FindChild(path);
    } else {
        const SceneObject* searched = nullptr;
        // Widens the search one container at a time, so the nearest scope that has a match wins,
        // even if an outer one has another. An ambiguity in a nearer scope throws before the outer
        // ones are tried.
        for (SceneObject* scope = context.origin; scope && !found; scope = scope->Container()) {
            found = FindWithin(*scope, searched, path);
            searched = scope;
        }
    }
    if (!found) throw FormatError(fmt::format("there is no object \"{}\"", path));
    return *found;
}

/// The components that an address may mean, in order.
std::vector<Component*> CandidatesAt(const SceneObject& object, const Address& address) {
    std::vector<Component*> candidates = object.Components();
    if (address.type.empty()) return candidates;
    std::erase_if(candidates, [&](const Component* component) { return !component->GetType().IsCalled(address.type); });
    // The ordinal counts from 1 among the components of that type: "Image#2" takes index 1 of the
    // images. Zero, a negative number or one beyond the last gives no candidates. `cmp_greater`
    // compares the signed ordinal with the unsigned size by value.
    if (address.ordinal < 1 || std::cmp_greater(address.ordinal, candidates.size())) return {};
    return {candidates[static_cast<std::size_t>(address.ordinal - 1)]};
}

BoundCall ReadBoundCall(const Data& data, const ReadContext& context) {
    // Unknown members are refused, so that a misspelt "argument" isn't silently dropped.
    for (const auto& [key, value] : data.AsMap()) {
        if (key != "target" && key != "method" && key != "argument") {
            throw FormatError(fmt::format("a call has no member \"{}\"", key));
        }
    }
    const Data* target = data.Find("target");
    const Address address(target ? std::string_view(target->AsString()) : ".");
    SceneObject& object = Resolve(address.path, context);

    const std::string_view qualified = data.At("method").AsString();
    const auto dot = qualified.rfind('.');
    const auto methodOf = [&](const TypeInfo& type) {
        const bool fits = dot == std::string_view::npos || type.IsCalled(qualified.substr(0, dot));
        // "Button.Press" asks for `Press` on a type called "Button". Without a dot any type fits,
        // and `npos + 1` wraps to 0, so the whole text is the method's name.
        return fits ? type.FindMethod(qualified.substr(dot + 1)) : nullptr;
    };
    const Data argument = data.Find("argument") ? data.At("argument") : Data();
    for (Component* component : CandidatesAt(object, address)) {
        if (const MethodInfo* method = methodOf(component->GetType())) return {component, method, argument};
    }
    // The object's own methods come last, so a component's method of the same name wins.
    if (const MethodInfo* method = methodOf(TypeOf<SceneObject>())) return {object, method, argument};
    throw FormatError(fmt::format("{} has no method {}", object.Path(), qualified));
}

}  // namespace

namespace Detail {

Tracked* ReadReference(const Data& data, const ReadContext& context, bool (*accepts)(Tracked&)) {
    if (data.IsNull()) return nullptr;
    const auto text = FromData<std::string>(data);
    const Address address(text);
    SceneObject& object = Resolve(address.path, context);
    // The object itself is an answer just when the address names no type; otherwise, or if it
    // doesn't fit, the first component that is accepted is taken.
    if (address.type.empty() && accepts(object)) return &object;
    for (Component* component : CandidatesAt(object, address)) {
        if (accepts(*component)) return component;
    }
    throw FormatError(fmt::format("\"{}\" ({}) has no component that fits", text, object.Path()));
}

void ReadBoundCalls(const Data& data, EventBase& event, const ReadContext& context) {
    // Cleared before the null check, so null data leaves the event without calls.
    event.boundCalls.clear();
    if (data.IsNull()) return;
    for (const Data& call : data.AsList()) event.boundCalls.push_back(ReadBoundCall(call, context));
}

void CopyBoundCalls(const EventBase& from, EventBase& to, const CopyContext& context) {
    to.boundCalls = from.boundCalls;
    // The copied calls still aim at the targets of the source until each is remapped; method and
    // argument stay as they are.
    for (BoundCall& call : to.boundCalls) call.target = context.Remap(call.target.Get());
}

}  // namespace Detail

}  // namespace Morwick
