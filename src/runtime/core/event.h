#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/core/data.h"
#include "runtime/core/handle.h"
#include "runtime/core/per_run.h"

namespace Morwick {

struct MethodInfo;

namespace Detail {

struct Listener {
    Liveness owner;
    std::function<void(const void* arguments)> call;
    bool removed = false;
};

template <class Member, class Class>
Class* ClassOfMember(Member Class::*);

}  // namespace Detail

/// Names one listener of one event. Dropping it leaves the listener in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::Listener> listener) : _listener(std::move(listener)) {}

    /// Removes the listener. Harmless twice, during a raise, and after the event is gone.
    void Cancel() const;

private:
    std::weak_ptr<Detail::Listener> _listener;
};

/// A method call that a scene binds to an event.
struct BoundCall {
    Handle<Tracked> target;
    const MethodInfo* method = nullptr;
    Data argument;  ///< Null passes the event's own first argument on.
};

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes every listener that `owner` added.
    void Remove(const Tracked& owner);
    /// Removes every listener that code added.
    void Clear();
    bool HasListeners() const;

    /// The calls bound in the scene. They run before the listeners.
    std::vector<BoundCall> boundCalls;

protected:
    ~EventBase() = default;

    Subscription AddListener(Liveness owner, std::function<void(const void*)> call);
    void CallBound(const Data& argument) const;
    void CallListeners(const void* arguments) const;

    /// Replaced rather than changed, so that a raise walks a snapshot without copying it.
    std::shared_ptr<const std::vector<std::shared_ptr<Detail::Listener>>> _listeners;
};

/// Calls its listeners at once, in the order they were added. One added during a raise waits for the next; one that
/// is removed, or whose owner is destroyed, is skipped. An exception in a listener is logged and the others still run.
///
/// A handler is a callable or a method of the owner, and takes either all of the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// Listens until `owner` is destroyed.
    template <std::derived_from<Tracked> Owner, class Handler>
    Subscription Add(Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto* self = static_cast<decltype(Detail::ClassOfMember(handler))>(&owner);
            return AddListener(owner.Watch(), Erase(std::bind_front(handler, self)));
        } else {
            return AddListener(owner.Watch(), Erase(std::move(handler)));
        }
    }

    /// Listens until the subscription is cancelled.
    template <class Handler>
    Subscription Add(Handler handler) {
        return AddListener(Liveness::Forever(), Erase(std::move(handler)));
    }

    /// Takes on the listeners and bound calls that `other` has now, for a raise that later ones must not hear.
    void CopyListenersOf(const Event& other) {
        boundCalls = other.boundCalls;
        _listeners = other._listeners;
    }

    void Raise(Args... args) const {
        if (!boundCalls.empty()) CallBound(FirstAsData(args...));
        const Arguments arguments{args...};
        CallListeners(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Handler>
    static auto Erase(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::is_invocable_v<Handler&, Args&...>) {
                std::apply(handler, *static_cast<const Arguments*>(arguments));
            } else {
                handler();
            }
        };
    }

    static Data FirstAsData() { return {}; }

    template <class First, class... Rest>
    static Data FirstAsData([[maybe_unused]] const First& first, const Rest&... /*rest*/) {
        if constexpr (std::is_same_v<First, bool> || std::is_same_v<First, int> || std::is_same_v<First, float> ||
                      std::is_same_v<First, std::string>) {
            return first;
        } else {
            return {};
        }
    }
};

/// News for components that don't know each other: `struct LevelEndSignal : Signal<> {};`.
template <class... Args>
using Signal = Event<Args...>;

/// The one instance of a signal class.
template <std::derived_from<EventBase> S>
S& SignalOf() {
    return PerRun<S>();
}

template <std::derived_from<EventBase> S, class... Args>
void Dispatch(Args&&... args) {
    SignalOf<S>().Raise(std::forward<Args>(args)...);
}

}  // namespace Morwick
