#pragma once

#include <string>
#include <string_view>

#include "runtime/input/input.h"
#include "support/scene_test.h"

namespace Morwick {

/// A `SceneTest` with a finger and a keyboard. Everything goes through the real input path, so what is covered or
/// switched off doesn't react. Each step runs the frames that it needs.
class PointerTest : public SceneTest {
protected:
    /// A point of the screen, given in pixels or as the middle of an object.
    struct Spot {
        Spot(float x, float y) : point(x, y) {}
        Spot(Vec2 screenPoint) : point(screenPoint) {}
        Spot(const SceneObject& object);
        Spot(const char* path) : Spot(At(path)) {}
        Spot(const std::string& path) : Spot(At(path)) {}

        Vec2 point;
    };

    void Press(Spot spot);
    /// Moves the pointer, held or not, in equal steps of one frame each.
    void MoveTo(Spot spot, int frames = 1);
    void Release();
    void Tap(Spot spot);
    void Drag(Spot from, Spot to, int frames = 10);
    void TurnWheel(Spot spot, float notches);

    void TypeText(std::string_view text);
    void PressKey(Platform::InputEvent::KeyCode key);

    /// Makes the steps that follow those of a finger instead of the mouse.
    void UseFinger(int finger = 0) { _finger = finger; }

private:
    void Send(Platform::InputEvent event);

    Vec2 _position{0};
    int _finger = Platform::InputEvent::Mouse;
};

}  // namespace Morwick
