#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Morwick {

class LifetimeDefinition;

/// A scope that collects clean-up work and runs it once, when it ends.
struct ILifetime {
    using Action = std::function<void()>;

    virtual ~ILifetime() = default;
    /// An action that is added after the end is kept and never run.
    virtual void Add(Action action) const = 0;
    /// Holds the object until the end, and then calls its `Dispose`.
    template <class Disposable>
    void Add(std::shared_ptr<Disposable> disposable) const {
        Add(disposable ? Action([disposable = std::move(disposable)] { disposable->Dispose(); }) : Action());
    }
    /// Runs `subscribe` now and `unsubscribe` at the end.
    virtual void AddBracket(const Action& subscribe, Action unsubscribe) const = 0;
};

/// The owner's side of a lifetime.
struct ILifetimeController {
    virtual ~ILifetimeController() = default;
    virtual void Terminate() = 0;
};

/// A lifetime as its users pass it round, by value. An empty one is eternal: it never ends and drops what is added.
/// Absent arguments throw `ArgumentNullError`.
class Lifetime final : public ILifetime {
public:
    Lifetime() = default;
    Lifetime(std::shared_ptr<LifetimeDefinition> definition);

    static Lifetime Eternal() { return {}; }
    static std::shared_ptr<LifetimeDefinition> DefineDependant(const Lifetime& parent);

    using ILifetime::Add;
    void Add(Action action) const override;
    void AddBracket(const Action& subscribe, Action unsubscribe) const override;
    /// Holds `object` until the end.
    void KeepAlive(std::shared_ptr<const void> object) const;

    bool IsTerminated() const;
    bool operator==(const Lifetime& other) const { return _myDefinition == other._myDefinition; }

private:
    friend struct std::hash<Lifetime>;

    std::shared_ptr<LifetimeDefinition> _myDefinition;
};

/// The lifetime of whatever something is created within.
using OuterLifetime = Lifetime;

/// A lifetime as its owner holds it, in a shared pointer. A parent holds its children, and ends each at the place in
/// its own list where that child was defined. Dropping a definition doesn't end it.
class LifetimeDefinition final : public ILifetimeController,
                                 public ILifetime,
                                 public std::enable_shared_from_this<LifetimeDefinition> {
    struct Key {};

public:
    explicit LifetimeDefinition(Key /*onlyFromFactories*/) {}

    static const std::shared_ptr<LifetimeDefinition>& Eternal();
    /// A root that nothing else ends.
    static std::shared_ptr<LifetimeDefinition> FromEternal() { return DefineDependant({}); }
    /// One whose parent has ended already is, in effect, a root.
    static std::shared_ptr<LifetimeDefinition> DefineDependant(const OuterLifetime& outerLifetime);

    using ILifetime::Add;
    void Add(Action action) const override;
    void AddBracket(const Action& subscribe, Action unsubscribe) const override;

    /// Runs the end actions, newest first. When one throws, a later call runs those that are left.
    void Terminate() override;
    void Dispose() { Terminate(); }

    /// Still false inside the end actions.
    bool IsTerminated() const { return _isTerminated; }
    bool IsEternal() const { return this == Eternal().get(); }
    Lifetime GetLifetime() { return shared_from_this(); }

private:
    mutable std::vector<Action> _endLifeActions;
    bool _terminating = false;
    bool _isTerminated = false;
};

}  // namespace Morwick

template <>
struct std::hash<Morwick::Lifetime> {
    std::size_t operator()(const Morwick::Lifetime& lifetime) const {
        return std::hash<const void*>()(lifetime._myDefinition.get());
    }
};
