/*
 * Turns a test's gestures into input events. Each gesture sets `_position` and passes through
 * `Send`, which stamps the event with place and finger, queues it and runs one frame, so a press
 * and its release fall into different frames.
 */
#include "support/pointer_test.h"

#include "runtime/input/rays.h"

namespace Morwick {

using Kind = Platform::InputEvent::Kind;

PointerTest::Spot::Spot(const SceneObject& object) : point(Rays::ScreenPointOf(object)) {}

void PointerTest::Press(Spot spot) {
    _position = spot.point;
    Send({.kind = Kind::PointerDown});
}

void PointerTest::MoveTo(Spot spot, int frames) {
    // Steps are measured from a fixed start. With four frames they reach 1/4, 2/4, 3/4 and then
    // exactly the target.
    const Vec2 from = _position;
    for (int frame = 1; frame <= frames; ++frame) {
        _position = Lerp(from, spot.point, static_cast<float>(frame) / static_cast<float>(frames));
        Send({.kind = Kind::PointerMove});
    }
}

void PointerTest::Release() { Send({.kind = Kind::PointerUp}); }

void PointerTest::Tap(Spot spot) {
    Press(spot);
    Release();
}

void PointerTest::Drag(Spot from, Spot to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void PointerTest::TurnWheel(Spot spot, float notches) {
    // The wheel event carries the current position, so the pointer has to get there first.
    MoveTo(spot);
    Send({.kind = Kind::Wheel, .wheel = notches});
}

void PointerTest::TypeText(std::string_view text) { Send({.kind = Kind::Text, .text = std::string(text)}); }

void PointerTest::PressKey(Platform::InputEvent::KeyCode key) { Send({.kind = Kind::Key, .key = key}); }

void PointerTest::Send(Platform::InputEvent event) {
    event.x = _position.x;
    event.y = _position.y;
    event.finger = _finger;
    Input::Push(event);
    RunFrames();
}

}  // namespace Morwick
