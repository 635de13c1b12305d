/*
 * Toggles and switchers each turn user input into an event that carries the chosen value. On the
 * toggle side a group hands values to its toggles, each toggle raises its value when it goes on,
 * and the group raises it again, so a listener needs only the group. On the switcher side a plain
 * class keeps the list and the position and draws through a renderer, while a component forwards
 * to whichever switcher its subclass creates. Values come first: a group needs its list before its
 * single start value can match, and the component needs its start item before it is read or
 * stepped.
 */
#pragma once

#include "foundation/sequences.h"
#include "foundation/ui/capabilities.h"
#include "foundation/values.h"
#include "runtime/widgets/toggle.h"

// Bases for screens on which one value is chosen out of several.

namespace Morwick {

template <class T>
struct IItemSelectedNotifier {
    virtual ~IItemSelectedNotifier() = default;

    Event<const T&> OnItemSelected;
};

/// Binds a value to a toggle, and reports it when the toggle goes on or starts out on.
template <class T>
class ItemToggle : public Component, public IItemSelectedNotifier<T> {
public:
    static void Describe(Type<ItemToggle>& type) {
        type.Field("_toggle", &ItemToggle::_toggle).Field("_item", &ItemToggle::_item);
    }

    const T& Item() const { return _item; }
    // If this runs before `OnStart`, the item is still reported there, since `OnStart` reads the
    // toggle's state instead of waiting for a change.
    void SetAsSelectedWithoutNotify() { _toggle->SetOnSilently(true); }

    void Init(T item) {
        // Stored before the hook runs, so that an override of `OnInit` can already use `Item()`.
        _item = std::move(item);
        OnInit(_item);
    }

protected:
    void OnEnabled() override { ListenWhileEnabled(_toggle->OnValueChanged, &ItemToggle::Report); }
    void OnStart() override { Report(_toggle->IsOn()); }

    virtual void OnInit(const T& /*item*/) {}

private:
    void Report(bool isOn) {
        // Going off is silent: when the choice moves from one toggle to another, only the new
        // value is raised.
        if (isOn) this->OnItemSelected.Raise(_item);
    }

    Handle<Toggle> _toggle;
    T _item{};
};

/// Reports the value of whichever of its toggles goes on.
template <class T>
class ItemToggleGroup : public Component,
                        public IItemSelectedNotifier<T>,
                        public IConstructor<T>,
                        public IConstructor<std::vector<T>> {
public:
    static void Describe(Type<ItemToggleGroup>& type) { type.Field("_toggles", &ItemToggleGroup::_toggles); }

    /// Silently switches on the one toggle that has this value.
    void Init(const T& itemValue) final {
        // Checked before the search, because a toggle that has not been given its item holds an
        // empty pointer and would match an empty value.
        if (Detail::IsAbsent(itemValue)) throw ArgumentNullError("Initial value for Toggle Group is null");
        // All matches are collected so that duplicates can be told from a single hit. With items
        // 2, 5, 5 the value 2 gives one index, 5 gives two and throws, and 7 gives none and
        // throws.
        const auto matches = EnumerableExtensions::FindIndices(
            _toggles, [&](const auto& toggle) { return toggle->Item() == itemValue; });
        if (matches.empty()) {
            const Data value = ToData(itemValue);
            throw ArgumentError("Toggle Items is not appropriate for Initial value " +
                                (value.IsString() ? value.AsString() : value.ToJson()));
        }
        if (matches.size() > 1) throw InvalidOperationError("More than one toggle has the initial value");
        _toggles[matches.front()]->SetAsSelectedWithoutNotify();
    }

    /// Gives each toggle its value.
    void Init(const std::vector<T>& values) final {
        // Compared before any toggle is touched, so a wrong count leaves them all as they were.
        if (values.size() != _toggles.size()) {
            throw ArgumentError(
                fmt::format("Initial values' Count {} Not equals with {} Toggles ", values.size(), _toggles.size()));
        }
        for (std::size_t index = 0; index < values.size(); ++index) _toggles[index]->Init(values[index]);
    }

protected:
    void OnEnabled() override {
        for (const auto& toggle : _toggles) {
            // Each toggle is passed on separately. Nothing here switches the others off.
            ListenWhileEnabled(toggle->OnItemSelected, [this](const T& item) { this->OnItemSelected.Raise(item); });
        }
    }

private:
    std::vector<Handle<ItemToggle<T>>> _toggles;
};

/// Shows the current value of a switcher.
template <class T>
struct IItemRenderer {
    virtual ~IItemRenderer() = default;
    virtual void Render(const T& value) = 0;
};

template <class T>
struct IItemSwitcher {
    virtual ~IItemSwitcher() = default;
    virtual const T& Current() const = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
};

template <class T>
struct IItemSwitchedNotifier {
    virtual ~IItemSwitchedNotifier() = default;

    Event<const T&> OnItemSwitched;
};

/// Steps through a list of values, and has each new current one rendered, the first included.
template <class T>
class ItemSwitcher : public IItemSwitcher<T> {
public:
    /// Throws `ArgumentError` unless `currentItem` is among the items.
    ItemSwitcher(Handle<IItemRenderer<T>> itemRenderer, std::vector<T> items, const T& currentItem, bool cyclicSwitch)
        : _itemRenderer(std::move(itemRenderer)), _items(std::move(items)), _cyclicSwitch(cyclicSwitch) {
        // The search gives a negative index for a missing item, so an empty list is refused too,
        // and afterwards `_current` is a valid index.
        _current = EnumerableExtensions::IndexOf(_items, currentItem);
        if (_current < 0) throw ArgumentError("currentItem should be contained in items");
        _itemRenderer->Render(_items[_current]);
    }

    const T& Current() const final { return _items[_current]; }
    void Next() final { MoveBy(1); }
    void Previous() final { MoveBy(-1); }

private:
    void MoveBy(int step) {
        const int count = static_cast<int>(_items.size());
        // Adding `count` keeps the left side of `%` from going negative, as C++ would then give a
        // negative remainder. With 4 items, stepping back from 0 gives (0 - 1 + 4) % 4 = 3, and
        // stepping on from 3 gives (3 + 1 + 4) % 4 = 0.
        const int target = _cyclicSwitch ? (_current + step + count) % count : _current + step;
        // Reached only without wrapping: at either end the step is ignored and nothing is
        // rendered.
        if (target < 0 || target >= count) return;
        _current = target;
        _itemRenderer->Render(Current());
    }

    Handle<IItemRenderer<T>> _itemRenderer;
    std::vector<T> _items;
    bool _cyclicSwitch;
    int _current = 0;
};

/// A switcher that buttons can step. It reports every step, also one that changed nothing.
template <class T>
class ItemSwitcherComponent : public Component, public IItemSwitcher<T>, public IItemSwitchedNotifier<T> {
public:
    static void Describe(Type<ItemSwitcherComponent>& type) {
        type.Field("_itemRenderer", &ItemSwitcherComponent::_itemRenderer)
            .Method("Next", &ItemSwitcherComponent::Next)
            .Method("Previous", &ItemSwitcherComponent::Previous);
    }

    // May be called again, which replaces the switcher. The start item raises no `OnItemSwitched`.
    void Init(const T& startItem) { _itemSwitcher = Create(startItem, _itemRenderer); }
    const T& Current() const final { return Switcher().Current(); }

    void Next() final {
        Switcher().Next();
        // Raises a copy, which stays valid even if a listener calls `Init` and so destroys the
        // switcher that `Current()` refers into.
        this->OnItemSwitched.Raise(T(Current()));
    }

    void Previous() final {
        Switcher().Previous();
        this->OnItemSwitched.Raise(T(Current()));
    }

protected:
    virtual std::unique_ptr<IItemSwitcher<T>> Create(const T& startItem, Handle<IItemRenderer<T>> itemRenderer) = 0;

private:
    IItemSwitcher<T>& Switcher() const {
        if (!_itemSwitcher) throw InvalidOperationError("The switcher has not been given its start item");
        return *_itemSwitcher;
    }

    Handle<IItemRenderer<T>> _itemRenderer;
    std::unique_ptr<IItemSwitcher<T>> _itemSwitcher;
};

}  // namespace Morwick
