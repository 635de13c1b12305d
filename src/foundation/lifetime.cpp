/*
 * Collects clean-up actions and runs them when a lifetime ends. `Lifetime` is a handle that
 * forwards to a shared `LifetimeDefinition`, which holds the actions until `Terminate`. A
 * dependant definition is ended by an action registered with its parent, while an eternal one
 * stores no actions and ignores `Terminate`.
 */
#include "foundation/lifetime.h"

#include <utility>

#include "runtime/core/errors.h"

namespace Morwick {

namespace {

void Require(bool present, const char* parameter) {
    if (!present) throw ArgumentNullError("Value cannot be null.", parameter);
}

}  // namespace

Lifetime::Lifetime(std::shared_ptr<LifetimeDefinition> definition) {
    // An eternal definition is stored as null, so in this class a null pointer means "never ends":
    // added actions are dropped and `IsTerminated` is false.
    if (definition && !definition->IsEternal()) _myDefinition = std::move(definition);
}

std::shared_ptr<LifetimeDefinition> Lifetime::DefineDependant(const Lifetime& parent) {
    return LifetimeDefinition::DefineDependant(parent);
}

void Lifetime::Add(Action action) const {
    Require(action != nullptr, "obj");
    if (_myDefinition) _myDefinition->Add(std::move(action));
}

void Lifetime::AddBracket(const Action& subscribe, Action unsubscribe) const {
    // Both are checked before `subscribe` runs, so a missing `unsubscribe` can't leave a
    // subscription behind.
    Require(subscribe && unsubscribe, "obj");
    subscribe();
    Add(std::move(unsubscribe));
}

void Lifetime::KeepAlive(std::shared_ptr<const void> object) const {
    Require(object != nullptr, "object");
    // The action does nothing; its capture holds the object until the action itself is destroyed.
    Add([object = std::move(object)] {});
}

bool Lifetime::IsTerminated() const { return _myDefinition && _myDefinition->IsTerminated(); }

const std::shared_ptr<LifetimeDefinition>& LifetimeDefinition::Eternal() {
    static const auto eternal = std::make_shared<LifetimeDefinition>(Key{});
    return eternal;
}

std::shared_ptr<LifetimeDefinition> LifetimeDefinition::DefineDependant(const OuterLifetime& outerLifetime) {
    auto definition = std::make_shared<LifetimeDefinition>(Key{});
    // The capture shares ownership, so a parent that stores the action keeps the dependant alive
    // even if the caller lets go of it.
    outerLifetime.Add([definition] { definition->Terminate(); });
    return definition;
}

void LifetimeDefinition::Add(Action action) const {
    if (!IsEternal()) _endLifeActions.push_back(std::move(action));
}

void LifetimeDefinition::AddBracket(const Action& subscribe, Action unsubscribe) const {
    subscribe();
    Add(std::move(unsubscribe));
}

void LifetimeDefinition::Terminate() {
    // `_terminating` turns a call made from within an end action into a no-op instead of a
    // recursion.
    if (IsEternal() || _isTerminated || _terminating) return;
    const auto self = shared_from_this();  // An end action may drop the last other owner.
    _terminating = true;
    try {
        // Newest first, so that what was set up later is undone before what it may rest on: A, B,
        // C end as C, B, A.
        for (std::size_t index = _endLifeActions.size(); index-- > 0;) {
            // Moved out first, because the action may add to the list.
            if (const Action action = std::exchange(_endLifeActions[index], nullptr)) action();
        }
    } catch (...) {
        // Lets a later call resume after an action threw. Those already run, the throwing one
        // included, were replaced by null and are skipped.
        _terminating = false;
        throw;
    }
    _endLifeActions.clear();
    _isTerminated = true;
}

}  // namespace Morwick
