/*
 * Collects the platform's events in a queue and turns them, one `Process` call at a time, into
 * polled state and calls to receivers in the scene. `InputState` applies events to the touches and
 * to a single pointer, which is the mouse or the first finger down. `PointerRouter` then casts a
 * ray from that pointer and sends hover, wheel, press, drag, click and drop calls. A step takes no
 * more events after one that changes the pointer's button, so the polled answers hold until the
 * next `Process`.
 */
#include "runtime/input/input.h"

#include <algorithm>
#include <deque>

#include "runtime/core/errors.h"
#include "runtime/core/screen.h"
#include "runtime/input/rays.h"
#include "runtime/scene/receivers.h"

namespace Morwick {

namespace {

using Platform::InputEvent;

// Starts with the object itself and climbs through its parents; null when none of them has the
// receiver.
template <class Receiver>
SceneObject* Nearest(SceneObject* object) {
    while (object && !HasReceiver<Receiver>(*object)) object = object->Parent();
    return object;
}

// Such touches stay in the list until the next `BeginFrame`, so that they can be polled for one
// frame.
bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

/// What a frame's events did to the pointer's button.
enum class Change { None, Pressed, Released, Lost };

/// Turns the pointer's state into calls to receivers.
class PointerRouter {
public:
    void Route(Change change, bool isPresent, bool isEnabled) {
        // Hover and wheel calls share this event with the press or release of the same step, which
        // is why `Press` and `Release` clear the flag again.
        event.used = false;
        // The bars of a letterboxed window would otherwise reach round a full-screen blocker, to things out of view.
        const bool isOnScreen = isPresent && Rect::Between(Vec2(0), Screen::Size()).Contains(event.position);
        const bool still = change == Change::None && event.delta == Vec2(0) && event.wheel == 0;
        // After a look, five still steps keep its hit and the sixth casts again. Any movement,
        // wheel or button change casts at once, as does coming back onto the screen.
        if (!isOnScreen) {
            event.hit = RayHit();
        } else if (!still || ++_stillSteps >= StillLookSteps || !_looked) {
            event.hit = Rays::Cast(event.position);
            _stillSteps = 0;
        }
        _looked = isOnScreen;
        // Goes first, so that an object is entered before it is pressed. Disabled input hovers
        // over nothing, which sends the exits.
        Hover(isEnabled ? event.hit.object.Get() : nullptr);
        // Ends a press or drag in progress without a click or drop; in later disabled steps there
        // is nothing left to release.
        if (!isEnabled) return Release(false);

        if (event.wheel != 0) Send(Nearest<IWheelReceiver>(event.hit.object.Get()), &IWheelReceiver::OnWheel);
        if (change == Change::Pressed) return Press();
        // Comes before the release, because a `PointerUp` may carry a last movement that has to
        // reach the dragged object, or even begin the drag and so rule out the click.
        if (event.delta != Vec2(0)) Drag();
        if (change == Change::None) return;
        Release(change == Change::Released);
        if (event.id != InputEvent::Mouse) Hover(nullptr);
    }

    PointerEvent event;

private:
    template <class Receiver>
    void Send(const Handle<SceneObject>& object, void (Receiver::*handler)(PointerEvent&)) {
        // Handles are tested at each call, since an earlier receiver in the same step may have
        // made one empty.
        if (object) SendTo(*object, handler, event);
    }

    // Only the difference between the two chains is told. Going from button A to button B within
    // panel P turns A, P into B, P: A is exited, B entered, and P hears nothing.
    void Hover(SceneObject* target) {
        std::vector<Handle<SceneObject>> chain;
        for (SceneObject* object = target; object; object = object->Parent()) chain.emplace_back(object);
        if (chain == _hovered) return;

        // Stored before any call goes out, and the loops run over local copies, so a receiver that
        // causes another `Hover` can't change what they walk.
        const auto before = std::exchange(_hovered, chain);
        for (const auto& object : before) {
            if (std::ranges::find(chain, object) == chain.end()) Send(object, &IHoverReceiver::OnPointerExit);
        }
        for (const auto& object : chain) {
            if (std::ranges::find(before, object) == before.end()) Send(object, &IHoverReceiver::OnPointerEnter);
        }
    }

    void Press() {
        SceneObject* target = event.hit.object.Get();
        event.used = false;
        event.pressPosition = event.position;
        // The three receivers are sought separately and may differ: in a scrolling list, a button
        // can take the click while the list takes the drag.
        _clicked = Nearest<IClickReceiver>(target);
        event.pressed = Nearest<IPressReceiver>(target);
        if (!event.pressed) event.pressed = _clicked;
        event.dragged = Nearest<IDragReceiver>(target);
        // Pressing where there is no text receiver clears the focus. As this precedes
        // `OnPointerDown`, a handler can still set another.
        Input::SetFocus(Nearest<ITextReceiver>(target));
        Send(event.pressed, &IPressReceiver::OnPointerDown);
    }

    void Drag() {
        if (!event.dragged) return;
        if (!event.isDragging) {
            // Measured straight from the place of the press, not along the path, and only until
            // the drag begins; moving back doesn't end it.
            if (glm::distance(event.position, event.pressPosition) < Input::DragThreshold) return;
            event.isDragging = true;
            // A press that became a drag no longer clicks.
            _clicked = nullptr;
            Send(event.dragged, &IDragReceiver::OnBeginDrag);
        }
        Send(event.dragged, &IDragReceiver::OnDrag);
    }

    /// A release that the user didn't mean neither clicks nor drops.
    void Release(bool meant) {
        event.used = false;
        Send(event.pressed, &IPressReceiver::OnPointerUp);
        // The release must lie over the same click receiver as the press did.
        if (meant && _clicked && _clicked == Nearest<IClickReceiver>(event.hit.object.Get())) {
            Send(_clicked, &IClickReceiver::OnPointerClick);
        }
        if (event.isDragging) {
            if (meant && event.dragged) Send(Nearest<IDropReceiver>(event.hit.object.Get()), &IDropReceiver::OnDrop);
            Send(event.dragged, &IDragReceiver::OnEndDrag);
        }
        // Cleared last, since the handlers above can still read these from the event.
        event.isDragging = false;
        event.pressed = event.dragged = _clicked = nullptr;
    }

    /// A pointer that stays where it is looks again for what lies beneath it, as that moves, only every few steps:
    /// each look walks all that can be hit.
    static constexpr int StillLookSteps = 6;

    Handle<SceneObject> _clicked;
    std::vector<Handle<SceneObject>> _hovered;  ///< The ray target, then its ancestors.
    int _stillSteps = 0;                        ///< Since the last look.
    bool _looked = false;                       ///< In the last step, on the screen.
};

/// Turns the queued events into each frame's polled state.
struct InputState {
    void Process() {
        BeginFrame();
        // Stops after a button change, so that none is lost: down, up and down queued together
        // take three steps.
        while (!queue.empty() && change == Change::None) {
            const InputEvent event = std::move(queue.front());
            queue.pop_front();
            Take(event);
        }
        router.Route(change, isPresent, Input::IsEnabled());
        // Only after routing, so that a finger's release still hits what lies beneath it.
        if (!Pointer().isDown && Pointer().id != InputEvent::Mouse) isPresent = false;
    }

    void BeginFrame() {
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vec2(0);
        }
        Pointer().delta = Vec2(0);
        Pointer().wheel = 0;
        change = Change::None;
    }

    void Take(const InputEvent& event) {
        using enum InputEvent::Kind;
        switch (event.kind) {
            case PointerDown: return Down(event);
            case PointerMove: return Move(event);
            // Moves first, so that the release counts where the finger was lifted.
            case PointerUp: Move(event); return End(event.finger, TouchPhase::Ended);
            case PointerCancel: return End(event.finger, TouchPhase::Canceled);
            case Wheel: Pointer().wheel += event.wheel; return;
            // Goes out while events are taken, before routing. Text queued behind a press waits
            // for the next step, and so reaches the focus which that press set.
            case Text: return Type(&ITextReceiver::OnText, event.text);
            case Key: return Type(&ITextReceiver::OnKey, event.key);
            case FocusLost:
                // `End` changes phases but removes nothing, so the loop stays valid. A held mouse
                // button is among the touches too.
                for (const Touch& touch : touches) End(touch.finger, TouchPhase::Canceled);
                return;
        }
    }

    void Down(const InputEvent& event) {
        if (FindTouch(event.finger)) {
            // Its release never arrived: let go now, and press anew afterwards.
            queue.push_front(event);
            // For the pointer's finger this ends the step, and the press follows in the next. For
            // another finger the loop goes on and adds the new touch at once, as `FindTouch` skips
            // the canceled one.
            return End(event.finger, TouchPhase::Canceled);
        }
        const Touch touch{event.finger, TouchPhase::Began, {event.x, event.y}, Vec2(0), event.pressure};
        // A further finger is only a touch. It doesn't take over the pointer when the first one
        // lifts; it has to be pressed anew.
        if (Pointer().isDown) {
            if (multiTouch) touches.push_back(touch);
            return;
        }
        touches.insert(touches.begin(), touch);
        Pointer().id = touch.finger;
        Pointer().position = touch.position;
        Pointer().delta = Vec2(0);
        Pointer().pressure = touch.pressure;
        Pointer().isDown = isPresent = true;
        change = Change::Pressed;
    }

    void Move(const InputEvent& event) {
        const Vec2 position(event.x, event.y);
        if (Touch* touch = FindTouch(event.finger)) {
            // A touch that began in this step stays `Began` even if it moves.
            if (touch->phase == TouchPhase::Stationary && position != touch->position) touch->phase = TouchPhase::Moved;
            // Adds up over a step: moves from 10 to 13 and on to 18 give 8.
            touch->delta += position - std::exchange(touch->position, position);
            touch->pressure = event.pressure;
        }
        // While the button is down, only the finger that pressed it moves the pointer; otherwise
        // only the mouse does.
        if (event.finger != (Pointer().isDown ? Pointer().id : InputEvent::Mouse)) return;
        Pointer().id = event.finger;
        Pointer().delta += position - std::exchange(Pointer().position, position);
        Pointer().pressure = event.pressure;
        isPresent = true;
    }

    void End(int finger, TouchPhase phase) {
        Touch* touch = FindTouch(finger);
        if (!touch) return;
        touch->phase = phase;
        if (!Pointer().isDown || finger != Pointer().id) return;
        Pointer().isDown = false;
        change = phase == TouchPhase::Ended ? Change::Released : Change::Lost;
    }

    template <class Handler, class Value>
    void Type(Handler handler, const Value& value) const {
        // Without a focus, or with input disabled, the text is dropped, not kept for later.
        if (focus && Input::IsEnabled()) SendTo(*focus, handler, value);
    }

    // The result points into `touches`, and holds only until that list grows or shrinks.
    Touch* FindTouch(int finger) {
        const auto found =
            std::ranges::find_if(touches, [=](const Touch& touch) { return touch.finger == finger && !IsOver(touch); });
        return found == touches.end() ? nullptr : &*found;
    }

    PointerEvent& Pointer() { return router.event; }
    // With simulation off, fingers don't show as a mouse button; position and wheel are reported
    // regardless.
    bool WorksMouseButton() { return mouseSimulated || Pointer().id == InputEvent::Mouse; }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    PointerRouter router;
    Change change = Change::None;
    bool isPresent = false;  ///< A mouse stays where it is; a lifted finger is nowhere.
    bool multiTouch = true;
    bool mouseSimulated = true;
    Handle<SceneObject> focus;
    std::vector<Handle<SceneInput>> switches;
};

InputState& State() { return PerRun<InputState>(); }

}  // namespace

void SceneInput::OnCreated() {
    // Removes emptied handles at each addition, so the list doesn't grow over the run.
    std::erase(State().switches, nullptr);
    State().switches.emplace_back(this);
}

namespace Input {

void Push(const InputEvent& event) { State().queue.push_back(event); }
void Process() { State().Process(); }
// Can still be true after `Process`, when a button change ended the step early.
bool HasPendingEvents() { return !State().queue.empty(); }

PointerEvent& Pointer() { return State().Pointer(); }

// One live switch that is off disables all input; without any switches it is enabled.
bool IsEnabled() {
    return std::ranges::none_of(State().switches, [](const auto& input) { return input && !input->IsEnabled(); });
}

Vec2 MousePosition() { return Pointer().position; }
bool IsMouseHeld() { return State().WorksMouseButton() && Pointer().isDown; }
bool WasMousePressed() { return State().WorksMouseButton() && State().change == Change::Pressed; }

bool WasMouseReleased() {
    // A lost press counts as released, so that code which polled the press also sees its end.
    return State().WorksMouseButton() && (State().change == Change::Released || State().change == Change::Lost);
}

float Wheel() { return Pointer().wheel; }
const std::vector<Touch>& Touches() { return State().touches; }

bool IsMultiTouchEnabled() { return State().multiTouch; }
void SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }
bool IsMouseSimulated() { return State().mouseSimulated; }
void SetMouseSimulated(bool simulated) { State().mouseSimulated = simulated; }

SceneObject* Focus() { return State().focus.Get(); }
void SetFocus(SceneObject* object) { State().focus = object; }
// Tests the receiver again, as `SetFocus` accepts any object.
bool WantsText() { return Focus() != nullptr && HasReceiver<ITextReceiver>(*Focus()); }

}  // namespace Input

}  // namespace Morwick
