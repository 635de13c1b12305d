/*
 * Keeps an event's listeners and runs them and the bound calls. `AddListener` replaces the shared
 * list, while removal only flags the `Listener` objects, so a raise in progress skips removed
 * listeners and doesn't reach new ones. Each call runs guarded, so an exception in one doesn't
 * stop the others.
 */
#include "runtime/core/event.h"

#include <algorithm>

#include "runtime/core/errors.h"
#include "runtime/scene/component.h"

namespace Morwick {
namespace {

bool IsListening(const std::shared_ptr<Detail::Listener>& listener) {
    return !listener->removed && listener->owner.IsAlive();
}

SceneObject* ObjectOf(Tracked& target) {
    if (auto* component = dynamic_cast<Component*>(&target)) return &component->Object();
    return dynamic_cast<SceneObject*>(&target);
}

}  // namespace

void Subscription::Cancel() const {
    if (const auto listener = _listener.lock()) listener->removed = true;
}

void EventBase::Remove(const Tracked& owner) {
    if (!_listeners) return;
    for (const auto& listener : *_listeners) {
        // Listeners from `Forever` share a stage that belongs to no `Tracked`, so they never match
        // here.
        if (listener->owner == owner.Watch()) listener->removed = true;
    }
}

void EventBase::Clear() {
    if (!_listeners) return;
    // The flags reach raises and copied events that still hold this list; `reset` alone wouldn't.
    for (const auto& listener : *_listeners) listener->removed = true;
    _listeners.reset();
}

bool EventBase::HasListeners() const {
    return !boundCalls.empty() || (_listeners && std::ranges::any_of(*_listeners, IsListening));
}

Subscription EventBase::AddListener(Liveness owner, std::function<void(const void*)> call) {
    auto listeners = std::make_shared<std::vector<std::shared_ptr<Detail::Listener>>>();
    // Removed and dead listeners are dropped here, when the next one is added.
    if (_listeners) std::ranges::copy_if(*_listeners, std::back_inserter(*listeners), IsListening);
    listeners->push_back(std::make_shared<Detail::Listener>(Detail::Listener{std::move(owner), std::move(call)}));
    _listeners = listeners;
    return Subscription(listeners->back());
}

void EventBase::CallBound(const Data& argument) const {
    // Walks a copy, because a call may change `boundCalls`.
    for (const BoundCall& bound : std::vector(boundCalls)) {
        if (!bound.target) continue;
        RunGuarded(bound.method->name, [&] {
            const Data& passed = bound.argument.IsNull() ? argument : bound.argument;
            bound.method->call(*bound.target, passed, {.origin = ObjectOf(*bound.target)});
        });
    }
}

void EventBase::CallListeners(const void* arguments) const {
    const auto snapshot = _listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
        // Checked right before each call, since an earlier listener may have cancelled this one.
        if (IsListening(listener)) RunGuarded("Event listener", [&] { listener->call(arguments); });
    }
}

}  // namespace Morwick
