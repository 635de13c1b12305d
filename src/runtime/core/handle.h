#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Morwick {

/// Tells whether an owner still lives, without keeping it alive. A default-constructed one is dead.
class Liveness {
public:
    /// For work that has no owner.
    static Liveness Forever();

    bool IsAlive() const { return _stage && *_stage == Stage::Alive; }
    /// A destroyed scene object stays in memory until the end of its frame.
    bool IsInMemory() const { return _stage && *_stage != Stage::Freed; }
    bool operator==(const Liveness&) const = default;

private:
    friend class Tracked;
    enum class Stage { Alive, Destroyed, Freed };

    std::shared_ptr<Stage> _stage;
};

/// The base of whatever can be the target of a `Handle` or own subscriptions, tweens and tasks.
class Tracked {
public:
    Tracked();
    /// A copy is another owner.
    Tracked(const Tracked& /*other*/) : Tracked() {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    virtual ~Tracked();

    const Liveness& Watch() const { return _liveness; }
    bool IsDestroyed() const { return !_liveness.IsAlive(); }

protected:
    void MarkDestroyed();

private:
    Liveness _liveness;
};

namespace Detail {
[[noreturn]] void ThrowMissingObject();
}

/// A weak reference to a scene object, a component, or one of a component's interfaces.
///
/// It tests as absent from the moment its target is destroyed. Dereferencing works until the target is freed at the
/// end of that frame, and throws `MissingObjectError` afterwards.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<T, Tracked>) {
            _liveness = target->Watch();
        } else {
            _liveness = dynamic_cast<const Tracked&>(*target).Watch();
        }
    }
    template <std::derived_from<T> Derived>
    Handle(const Handle<Derived>& other) : _target(other.GetInMemory()), _liveness(other.Watch()) {}

    explicit operator bool() const { return _liveness.IsAlive(); }
    /// The target, or null when it is absent.
    T* Get() const { return *this ? _target : nullptr; }
    /// The target, also when it was destroyed in this frame.
    T* GetInMemory() const { return _liveness.IsInMemory() ? _target : nullptr; }
    const Liveness& Watch() const { return _liveness; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_liveness.IsInMemory()) Detail::ThrowMissingObject();
        return _target;
    }

    /// The same target as another type; absent when it isn't one.
    template <class Other>
    Handle<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    bool operator==(const Handle& other) const { return _liveness == other._liveness; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    T* _target = nullptr;
    Liveness _liveness;
};

}  // namespace Morwick
