#pragma once

#include <string>

namespace Morwick::Platform {

/// One thing that the user did, as the window or a scripted finger reports it.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Text, Key, FocusLost };
    enum class KeyCode { None, Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape };

    static constexpr int Mouse = -1;

    Kind kind = Kind::PointerMove;
    float x = 0;  ///< In pixels of the logical screen, from its bottom left.
    float y = 0;
    int finger = Mouse;  ///< Which touch, or the mouse's left button.
    float pressure = 1;
    float wheel = 0;   ///< In notches; positive is away from the user.
    std::string text;  ///< UTF-8.
    KeyCode key = KeyCode::None;
};

}  // namespace Morwick::Platform
