#pragma once

#include "runtime/input/pointer_event.h"
#include "runtime/scene/component.h"

namespace Morwick {

class CanvasGroup;

/// Turns the pointer's callbacks on its object into events. While disabled it raises nothing, not even the end of a
/// drag that is under way.
class DragEvents final : public Component, public IHoverReceiver, public IPressReceiver, public IDragReceiver {
public:
    /// Scenes can bind `OnDragBegin` and `OnDragEnd`.
    static void Describe(Type<DragEvents>& type);

    void OnPointerEnter(PointerEvent& event) override { PointerEnter.Raise(event); }
    void OnPointerDown(PointerEvent& event) override { PointerDown.Raise(event); }
    void OnBeginDrag(PointerEvent& event) override { OnDragBegin.Raise(event); }
    void OnDrag(PointerEvent& event) override { OnDragging.Raise(event); }
    void OnEndDrag(PointerEvent& event) override { OnDragEnd.Raise(event); }
    void OnPointerUp(PointerEvent& event) override { PointerUp.Raise(event); }
    void OnPointerExit(PointerEvent& event) override { PointerExit.Raise(event); }

    Event<PointerEvent&> PointerEnter;
    Event<PointerEvent&> PointerDown;
    Event<PointerEvent&> OnDragBegin;
    Event<PointerEvent&> OnDragging;
    Event<PointerEvent&> OnDragEnd;
    Event<PointerEvent&> PointerUp;
    Event<PointerEvent&> PointerExit;
};

// The steps that a `DragHandler` runs.

struct IBeginDrag {
    virtual ~IBeginDrag() = default;
    virtual void BeginDrag(PointerEvent& event) = 0;
};

struct IDragging {
    virtual ~IDragging() = default;
    virtual void Dragging(PointerEvent& event) = 0;
};

struct IEndDrag {
    virtual ~IEndDrag() = default;
    virtual void EndDrag(PointerEvent& event) = 0;
};

/// Tells a part of a draggable item the place where the item belongs.
struct IInit {
    virtual ~IInit() = default;
    virtual void Init(RectTransform& place) = 0;
};

/// The child has picked a letter up, or put it down.
struct DragStartSignal : Signal<> {};
struct DragEndSignal : Signal<> {};

/// Composes a draggable item: hands the begin, the moves and the end of a drag to three lists of steps, in order.
class DragHandler final : public Component {
public:
    static void Describe(Type<DragHandler>& type);

private:
    void OnEnabled() override;

    Handle<DragEvents> _dragEvents;
    std::vector<Handle<IBeginDrag>> _beginDrags;
    std::vector<Handle<IDragging>> _onDrags;
    std::vector<Handle<IEndDrag>> _endDrags;
};

/// Lifts the item into a drag layer, or without one to the scene's root, where it is.
class DragParentChanger final : public Component, public IBeginDrag {
public:
    static void Describe(Type<DragParentChanger>& type) { type.Field("_dragParent", &DragParentChanger::_dragParent); }

    void Init(Handle<SceneObject> parent) { _dragParent = std::move(parent); }
    void BeginDrag(PointerEvent& /*event*/) override { Object().SetParent(_dragParent.Get()); }

private:
    Handle<SceneObject> _dragParent;
};

/// Lets the ray that looks for a slot pass through the dragged item. Turning that back on is the game's business.
class DragRaycastBlockDisabler final : public Component, public IBeginDrag {
public:
    static void Describe(Type<DragRaycastBlockDisabler>& type);

    void BeginDrag(PointerEvent& event) override;

private:
    Handle<CanvasGroup> _canvasGroup;
};

}  // namespace Morwick
