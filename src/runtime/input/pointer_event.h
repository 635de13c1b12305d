#pragma once

#include <string>

#include "platform/input_event.h"
#include "runtime/scene/scene_object.h"

namespace Morwick {

/// What a ray through a point of the screen met.
struct RayHit {
    Handle<SceneObject> object;  ///< Absent when it met nothing.
    Vec3 worldPosition{0};
};

/// The state of the one pointer, which is the first finger or the left button. The same record is handed to every
/// receiver for the whole run, so it may be kept and read in later frames.
struct PointerEvent {
    int id = Platform::InputEvent::Mouse;  ///< Which finger, or the mouse.
    Vec2 position{0};                      ///< In screen pixels, from the bottom left.
    Vec2 delta{0};                         ///< The movement since the last frame's event.
    Vec2 pressPosition{0};
    float pressure = 1;
    float wheel = 0;  ///< This frame's notches; positive is away from the user.

    RayHit hit;                   ///< The topmost ray target under the pointer, refreshed every frame.
    Handle<SceneObject> pressed;  ///< The object that took the press.
    Handle<SceneObject> dragged;  ///< The object that takes the drag, from the press on.
    bool isDown = false;
    bool isDragging = false;

    /// For receivers to tell each other that they acted. Cleared before each frame, press and release, but not
    /// between the up and the click.
    bool used = false;
};

// A component receives an event by implementing its interface. The event goes to the nearest object, from the ray
// target upwards, that has an enabled receiver, and there to all of them in component order. The order is: enter, down,
// drag begin, drag (once a frame), then at the release up, click or drop, drag end, and for a finger exit. A disabled
// component gets nothing, not even a pending end.

/// The up goes to the pressed object wherever the pointer is, and also comes when the touch or the focus is lost.
struct IPressReceiver {
    virtual ~IPressReceiver() = default;
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
};

/// A press and a release on the same object, with no drag begun in between.
struct IClickReceiver {
    virtual ~IClickReceiver() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// A drag begins once the pointer is `Input::DragThreshold` from the press, and follows it anywhere.
struct IDragReceiver {
    virtual ~IDragReceiver() = default;
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

/// A drag of `event.dragged` ended over this object.
struct IDropReceiver {
    virtual ~IDropReceiver() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

/// Unlike the others, these go to the ray target and to all of its ancestors.
struct IHoverReceiver {
    virtual ~IHoverReceiver() = default;
    virtual void OnPointerEnter(PointerEvent& /*event*/) {}
    virtual void OnPointerExit(PointerEvent& /*event*/) {}
};

struct IWheelReceiver {
    virtual ~IWheelReceiver() = default;
    virtual void OnWheel(PointerEvent& event) = 0;
};

/// Takes the keyboard while its object has the focus. A press gives the focus to the nearest such object, or to none.
struct ITextReceiver {
    virtual ~ITextReceiver() = default;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnKey(Platform::InputEvent::KeyCode key) = 0;
};

}  // namespace Morwick
