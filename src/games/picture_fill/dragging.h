#pragma once

#include "games/picture_fill/wrappers.h"
#include "runtime/input/pointer_event.h"
#include "runtime/scene/template.h"

namespace Morwick::PictureFill {

/// An item that follows the finger, and flies to its slot wherever it is let go. It can be taken only once.
class DraggableItem final : public Component, public IDragReceiver {
public:
    static void Describe(Type<DraggableItem>& type) { type.Field("_speed", &DraggableItem::_speed); }

    /// `background` is the picture in the slot, which the item replaces.
    void Init(SceneObject& draggingParent, SceneObject& targetParent, SceneObject& background);
    void FlyToSlot();

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& /*event*/) override { FlyToSlot(); }

    /// The child has picked it up.
    Event<> OnTaken;

private:
    void Arrive();

    float _speed = 10;  ///< In world units a second.

    Handle<SceneObject> _draggingParent;
    Handle<SceneObject> _targetParent;
    Handle<SceneObject> _background;
};

struct ITouchable {
    virtual ~ITouchable() = default;
    virtual void OnTouched() = 0;
};

/// Lets a tap on its object's button stand for the drag, from when the side panel has slid in until the item is taken.
class ItemSetterToFinishStateByTapping final : public Component, public ITouchable {
public:
    void OnTouched() override;

private:
    void OnEnabled() override;

    bool _canTouch = false;
};

/// Makes the draggable copies of the items, in the side panel.
class DraggableItemFactory final : public Component {
public:
    static void Describe(Type<DraggableItemFactory>& type);

    template <class T>
    void CreateItemUsingWrapper(const BaseWrapper<T>& wrapper, const T& value, SceneObject& target,
                                SceneObject& background) const {
        auto& item = Instantiate<DraggableItem>(_draggableItem, _plasterTransform);
        Instantiate(wrapper, item.Object()).Render(value, _itemSize);
        item.Init(*_draggingParentTransform, target, background);
    }

private:
    void OnCreated() override;

    Handle<SceneObject> _draggingParentTransform;
    Handle<SceneObject> _plasterTransform;
    Asset<Template> _draggableItem;

    Vec2 _itemSize{0};
};

}  // namespace Morwick::PictureFill
