#pragma once

#include "foundation/ui/drag.h"
#include "runtime/tween/tween.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"

// The draggable item and its drag steps.

namespace Morwick::LetterPuzzle {

/// The root of a draggable item.
class DragInitsHandler final : public Component {
public:
    static void Describe(Type<DragInitsHandler>& type) { type.Field("_inits", &DragInitsHandler::_inits); }

    /// Tells each step the place where the item belongs. The item's present parent becomes its home.
    void Init(RectTransform& place) const;

private:
    std::vector<Handle<IInit>> _inits;
};

/// Keeps the item under the pointer. Once released, it glides onto its place when that is near, and otherwise home.
class PositionChangerDrag final : public Component, public IInit, public IBeginDrag, public IDragging, public IEndDrag {
public:
    static void Describe(Type<PositionChangerDrag>& type);

    const SceneObject& PairObject() const { return *_pairObject; }
    bool IsNearToPairObject() const { return DistanceTo(*_pairObject) < _delta; }

    void Init(RectTransform& place) override;
    void BeginDrag(PointerEvent& /*event*/) override {}
    void Dragging(PointerEvent& event) override;
    void EndDrag(PointerEvent& event) override;

    /// Raised at the end of every glide, also of one that leads home.
    Event<> OnItemPlaced;

private:
    float DistanceTo(const SceneObject& target) const;
    void GlideTo(const SceneObject& target, Tween::Callback onArrival);
    void AnnouncePlaced() const;

    float _speed = 1;  ///< In world units a second.
    float _delta = 1;
    Handle<Image> _image;  ///< What the pointer hits.

    Handle<SceneObject> _homeParent;
    Handle<SceneObject> _pairObject;
    Tween _move;
};

/// Takes the item out of the panel while it is dragged, and puts it back unless it is placed.
class ParentChangerDrag final : public Component, public IInit, public IBeginDrag, public IEndDrag {
public:
    static void Describe(Type<ParentChangerDrag>& type);

    void Init(RectTransform& place) override;
    void BeginDrag(PointerEvent& /*event*/) override { Object().SetParent(_endParent.Get()); }
    void EndDrag(PointerEvent& /*event*/) override {}

private:
    void OnEnabled() override { ListenWhileEnabled(_positionChecker->OnItemPlaced, &ParentChangerDrag::Settle); }

    void Settle();

    Handle<PositionChangerDrag> _positionChecker;

    Handle<SceneObject> _startParent;
    Handle<SceneObject> _endParent;
};

/// Gives the item the size of its place while it is dragged, and its own again unless it is placed.
class RectSizeChangeDrag final : public Component, public IInit, public IBeginDrag, public IEndDrag {
public:
    static void Describe(Type<RectSizeChangeDrag>& type);

    void Init(RectTransform& place) override;
    void BeginDrag(PointerEvent& /*event*/) override { ResizeTo(_endSize); }
    void EndDrag(PointerEvent& event) override;

private:
    void ResizeTo(Vec2 size);

    float _duration = 0.2F;
    Handle<PositionChangerDrag> _positionChecker;
    Handle<RectTransform> _rectTransform;

    Vec2 _startSize{0};
    Vec2 _endSize{0};
    Tween _resize;
};

/// Draws the item over the rest while it is dragged. Once it is placed, its canvas takes no more rays.
class SortingLayerChangerDrag final : public Component, public IBeginDrag, public IEndDrag {
public:
    static void Describe(Type<SortingLayerChangerDrag>& type);

    void BeginDrag(PointerEvent& event) override;
    void EndDrag(PointerEvent& /*event*/) override {}

private:
    void OnEnabled() override;

    void OverrideSorting();
    void Settle();

    Handle<PositionChangerDrag> _positionChecker;
    Handle<Canvas> _canvas;  ///< The item's own.
    int _defaultLayer = 1;   ///< This and the next are sorting orders.
    int _dragLayer = 2;
    std::string _defaultSortingLayer = "Default";
    std::string _dragSortingLayer = "Drag";
};

}  // namespace Morwick::LetterPuzzle
