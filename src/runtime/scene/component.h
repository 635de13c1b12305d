#pragma once

#include <string>
#include <vector>

#include "platform/log.h"
#include "runtime/core/event.h"
#include "runtime/core/reflection.h"
#include "runtime/core/task.h"
#include "runtime/core/time.h"
#include "runtime/scene/scene_object.h"

namespace Morwick {

/// One piece of a scene object's behaviour. An exception in any callback is logged and the frame goes on.
class Component : public Tracked {
public:
    using DescribedRoot = Component;
    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object it is on. Not available in a constructor.
    SceneObject& Object() const { return *_object; }
    const TypeInfo& GetType() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Already true inside `OnCreated`.
    bool IsActiveAndEnabled() const { return _enabled && !IsDestroyed() && _object->IsActiveInHierarchy(); }

    /// Takes this component off its object: disabled at once, freed at the end of the frame.
    void Destroy();

    /// The first component on the same object that is a `T`, or null.
    template <class T>
    T* Find() const {
        return _object->Find<T>();
    }
    /// The same, but throws when there is none.
    template <class T>
    T& Get() const {
        return _object->Get<T>();
    }

    /// Stops all of this component's timed steps.
    void StopSteps();
    /// Lives as long as the timed steps that start now.
    Liveness StepScope() const;

protected:
    /// Once, when the object is first active, with all references resolved; also for a disabled component.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update or draw, and after all of the scene's `OnCreated` and `OnEnabled`.
    virtual void OnStart() {}
    /// Those of a type that leaves them as they are mark the component, so that it isn't called for them again: an
    /// override doesn't call them.
    virtual void OnFixedUpdate() { _plain |= FixedUpdateBit; }
    virtual void OnUpdate() { _plain |= UpdateBit; }
    virtual void OnLateUpdate() { _plain |= LateUpdateBit; }
    virtual void OnDisabled() {}
    /// At the end of the frame of its destruction, if it was created.
    virtual void OnDestroyed() {}
    /// When the app is about to quit, while the scene is still whole.
    virtual void OnQuit() {}

    /// Listens until this component is disabled; call it from `OnEnabled`. See `Event` for what a handler may be.
    template <class... Args, class Handler>
    void ListenWhileEnabled(Event<Args...>& event, Handler handler) {
        _whileEnabled.push_back(event.Add(*this, std::move(handler)));
    }
    template <class S, class Handler>
    void ListenWhileEnabled(Handler handler) {
        ListenWhileEnabled(SignalOf<S>(), std::move(handler));
    }

    /// Listens until this component is destroyed or calls `StopListening`.
    template <class S, class Handler>
    Subscription Listen(Handler handler) {
        return SignalOf<S>().Add(*this, std::move(handler));
    }
    template <class S>
    void StopListening() {
        SignalOf<S>().Remove(*this);
    }

private:
    friend class SceneObject;
    friend class World;

    /// Runs the creation, enable or disable callbacks that the present state calls for.
    void Refresh();
    void Call(void (Component::*callback)());

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _creating = false;
    bool _running = false;  ///< Between `OnEnabled` and `OnDisabled`.
    bool _started = false;
    /// Of the phases of the frame that update components, as bits: those whose world's list it is in, and those that
    /// its type has been found to leave as they are.
    static constexpr std::uint8_t FixedUpdateBit = 1, UpdateBit = 2, LateUpdateBit = 4;
    std::uint8_t _listed = 0;
    std::uint8_t _plain = 0;
    std::vector<Subscription> _whileEnabled;
    mutable std::optional<Tracked> _stepScope;
};

}  // namespace Morwick
