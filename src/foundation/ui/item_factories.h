#pragma once

#include "foundation/lifetime.h"
#include "foundation/ui/capabilities.h"
#include "foundation/utility.h"
#include "runtime/scene/template.h"
#include "runtime/ui/layout.h"

namespace Morwick {

namespace Detail {

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(const Component& component) { return component.Object(); }

/// Destroys the objects of those items that are still there. It walks a copy, since disabling an object runs callbacks
/// that may add to the list that it came from.
template <class T>
void DestroyItems(std::vector<Handle<T>> items) {  // NOLINT(performance-unnecessary-value-param): see above
    for (const auto& item : items) {
        if (item) ObjectOf(*item).Destroy();
    }
}

}  // namespace Detail

/// Makes copies of a template whose root has a `T`, and removes them all together.
template <class T>
class ItemFactory : public Component {
public:
    static void Describe(Type<ItemFactory>& type) { type.Field("_template", &ItemFactory::_template); }

    /// Cleans up when that lifetime ends, if the factory is still there.
    void SetLifetime(const OuterLifetime& outerLifetime) {
        outerLifetime.Add([factory = Handle(*this)] {
            if (factory) factory->Clean();
        });
    }

    /// The copy is a child of `parent`, at its origin.
    T& Create(SceneObject& parent) {
        T& item = Instantiate<T>(_template, parent);
        item.Object().SetLocalPosition(Vec3(0));
        _instantiatedItems.emplace_back(item);
        return item;
    }

    void Clean() { Detail::DestroyItems(std::exchange(_instantiatedItems, {})); }

private:
    Asset<Template> _template;
    std::vector<Handle<T>> _instantiatedItems;
};

/// Makes copies of any object, and keeps either all of them or only the latest.
class ItemInstanceCreator final : public Component {
public:
    static void Describe(Type<ItemInstanceCreator>& type);

    SceneObject& Create(const SceneObject& item, SceneObject& instantiatePoint);
    void DestroyAll() { Detail::DestroyItems(_instantiatedItems); }
    /// The record stays, so a second call doesn't reach the copy before.
    void DestroyLast();

private:
    bool _worldSpace = false;
    bool _accumulateItems = false;
    std::vector<Handle<SceneObject>> _instantiatedItems;
};

struct IInitItemsCompletedNotify {
    virtual ~IInitItemsCompletedNotify() = default;

    /// Raised once the items have been laid out.
    Event<> OnInitItemsCompleted;
};

/// Fills the layout group on its object once, lets it place the items, and then disables it and itself.
class BaseItemsSetter : public Component, public IInitItemsCompletedNotify {
public:
    static void Describe(Type<BaseItemsSetter>& type);

    /// Does nothing while the group is filled.
    void TrySetItems();
    /// Destroys the items. The group stays disabled.
    void Clean();

protected:
    void OnCreated() override;

    /// Creates the items.
    virtual std::vector<Handle<SceneObject>> SetItems() = 0;
    virtual Step WaitForGroupOperation();
    virtual void OnItemSetOperationFinished() {}

private:
    void FitToItems();

    bool _shouldChangeLayoutSize = false;
    bool _setOnAwake = false;
    Handle<LayoutGroup> _layoutGroup;
    bool _itemsAlreadySet = false;
    std::vector<Handle<SceneObject>> _instantiatedItems;
};

/// Fills its object with copies of a template, each set up with one input, and freezes the layout once it has settled.
template <class Item, class Input>
class GenericBaseItemsSetter : public Component {
public:
    using Items = std::vector<Handle<Item>>;

    static void Describe(Type<GenericBaseItemsSetter>& type) {
        type.Field("_layoutGroup", &GenericBaseItemsSetter::_layoutGroup)
            .Field("_template", &GenericBaseItemsSetter::_template);
    }

    /// Both answer false, and do nothing, while it is filled.
    bool Set(const Input& data, int count) { return Set(std::vector<Input>(std::max(count, 0), data)); }
    bool Set(const std::vector<Input>& datas) {
        if (_itemsAlreadySet) return false;
        for (const Input& data : datas) {
            _instantiatedItems.emplace_back(Instantiate<Item>(_template, Object()))->Init(data);
        }
        _itemsAlreadySet = true;
        _waiting = WaitForGroupOperation();
        return true;
    }

    void Reset() {
        _waiting.Stop();
        _itemsAlreadySet = false;
        Detail::DestroyItems(std::exchange(_instantiatedItems, {}));
        if (_layoutGroup) _layoutGroup->SetEnabled(true);
    }

    Event<const Items&> OnInitItemsCompleted;

protected:
    void OnDestroyed() override { Reset(); }

private:
    Step WaitForGroupOperation() {
        co_await Utility::WAIT_FOR_END_OF_FRAME;
        _layoutGroup->SetEnabled(false);
        OnInitItemsCompleted.Raise(Items(_instantiatedItems));
    }

    Handle<LayoutGroup> _layoutGroup;
    Asset<Template> _template;
    bool _itemsAlreadySet = false;
    Items _instantiatedItems;
    Step _waiting;
};

}  // namespace Morwick
