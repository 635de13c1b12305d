#pragma once

#include <algorithm>

#include "runtime/core/errors.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// Whether one of the object's enabled components implements the interface.
template <class Receiver>
bool HasReceiver(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const Receiver*>(component) != nullptr;
    });
}

/// Calls a method on each of the object's components that has it and is still enabled when its turn comes. An
/// exception is logged, and the others still run.
template <class Receiver, class Parameter, class Argument>
void SendTo(const SceneObject& object, void (Receiver::*method)(Parameter), Argument& argument) {
    for (const Handle<Receiver>& receiver : object.FindAll<Receiver>()) {
        const auto* component = dynamic_cast<const Component*>(receiver.Get());
        if (!component || !component->IsActiveAndEnabled()) continue;
        RunGuarded(component->GetType().name, [&] { (receiver.Get()->*method)(argument); });
    }
}

}  // namespace Morwick
