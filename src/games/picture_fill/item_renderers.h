#pragma once

#include "games/picture_fill/dragging.h"
#include "runtime/scene/scenes.h"

namespace Morwick::PictureFill {

/// When a group's slots are drawn. Except with `DisplayWholeGroupInTheBeginning`, each is drawn as its item comes up.
enum class PuzzleItemDisplayerType {
    DisplayWholeGroupLater = 0,
    DisplayWholeGroupInTheBeginning = 1,
    DisplayItemsGradually = 2,
};

/// An item that waits in a group.
struct IRenderable {
    virtual ~IRenderable() = default;

    /// Its picture's name; empty for a text.
    virtual std::string Name() const = 0;
    /// Draws its slot, if that is still to do, and puts its draggable copy in the side panel.
    virtual void Render() = 0;
};

/// The slot of one item. Field: `_wrapper`, a template with a `BaseWrapper<T>` on its root.
template <class T>
class BasePuzzleItemRenderer : public Component, public IRenderable {
public:
    void SetValue(T value, PuzzleItemDisplayerType displayType) {
        _value = std::move(value);
        if (displayType == PuzzleItemDisplayerType::DisplayWholeGroupInTheBeginning) DrawSlot();
    }

    void Render() override {
        if (!_slotClone) DrawSlot();
        _draggableItemFactory->CreateItemUsingWrapper(*_slotClone, _value, Object(), _slotClone->Object());
    }

protected:
    void OnCreated() override { _draggableItemFactory = Scenes::Find<DraggableItemFactory>(); }

    Asset<Template> _wrapper;
    T _value;

private:
    void DrawSlot() {
        _slotClone = &Instantiate<BaseWrapper<T>>(_wrapper, Object());
        _slotClone->Render(_value);
    }

    Handle<DraggableItemFactory> _draggableItemFactory;
    Handle<BaseWrapper<T>> _slotClone;
};

class PuzzleItemSpriteRenderer final : public BasePuzzleItemRenderer<Asset<Sprite>> {
public:
    static void Describe(Type<PuzzleItemSpriteRenderer>& type) {
        type.Field("_wrapper", &PuzzleItemSpriteRenderer::_wrapper);
    }

    std::string Name() const override { return _value ? _value->Name() : std::string(); }
};

class PuzzleItemTextRenderer final : public BasePuzzleItemRenderer<std::string> {
public:
    static void Describe(Type<PuzzleItemTextRenderer>& type) {
        type.Field("_wrapper", &PuzzleItemTextRenderer::_wrapper);
    }

    std::string Name() const override { return {}; }
};

}  // namespace Morwick::PictureFill
