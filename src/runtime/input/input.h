#pragma once

#include <vector>

#include "platform/input_event.h"
#include "runtime/input/pointer_event.h"
#include "runtime/scene/component.h"

namespace Morwick {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen in this frame. The held left button counts as one.
struct Touch {
    int finger = Platform::InputEvent::Mouse;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    float pressure = 1;
};

/// The scene's switch for pointer events: while this component is disabled, no receiver gets a new press, hover or
/// wheel event, and a press under way is released without a click. Polling goes on. A scene needs none to get input.
class SceneInput final : public Component {
private:
    void OnCreated() override;
};

/// What the user does, for polling and as events to the receivers of `pointer_event.h`. Positions are in screen pixels.
namespace Input {

/// How far the pointer moves from the press before a drag begins, in screen pixels.
inline constexpr float DragThreshold = 10;

/// Queues an event. A frame takes one press or release of the pointer at most, so that polling misses no quick tap.
void Push(const Platform::InputEvent& event);
/// Takes this frame's events and calls the receivers. For the frame loop.
void Process();
/// Whether pushed events still wait for a frame.
bool HasPendingEvents();

PointerEvent& Pointer();
/// False while a `SceneInput` is disabled.
bool IsEnabled();

/// Follows the first finger too.
Vec2 MousePosition();
bool IsMouseHeld();
bool WasMousePressed();
bool WasMouseReleased();
/// This frame's notches; positive is away from the user.
float Wheel();

/// The pointer comes first. A touch is listed until the frame in which it ends.
const std::vector<Touch>& Touches();

/// While off, fingers after the first aren't listed. They never raise pointer events. On at first.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);
/// While on, the first finger also works the polled mouse button. On at first.
bool IsMouseSimulated();
void SetMouseSimulated(bool simulated);

/// The selected object, which gets the keyboard; null when there is none.
SceneObject* Focus();
void SetFocus(SceneObject* object);
/// Whether the focus is on something that takes text, so that a screen keyboard should be up.
bool WantsText();

}  // namespace Input

}  // namespace Morwick
