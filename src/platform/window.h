#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input_event.h"

namespace Morwick::Platform {

/// No window or no GL context could be had.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A rectangle of pixels, from the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle with the shape of `picture` that fits in the middle of `surface`.
PixelRect Letterbox(PixelRect picture, PixelRect surface);

/// The app's one window. Its OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    struct Options {
        std::string title;
        int width = 0, height = 0;  ///< 0 picks a size that suits the display.
        bool fullscreen = false;
    };

    /// What happened since the last look.
    struct Events {
        std::vector<InputEvent> input;
        bool quit = false;     ///< The window was closed, or the process was asked to end.
        bool exposed = false;  ///< The picture must be presented again.
    };

    /// The open window; null while the app runs off screen.
    static Window* Current();

    /// Throws `WindowError`.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The logical screen, which is the surface as it was at the start.
    PixelRect LogicalScreen() const;
    /// The default framebuffer as it is now.
    PixelRect Surface() const;
    /// The part of the surface that shows the logical screen.
    PixelRect Viewport() const { return Letterbox(LogicalScreen(), Surface()); }

    /// Shows the default framebuffer, without waiting for the display. Where the window system can show a part of it,
    /// only the rectangles `changed` are shown and the framebuffer keeps its picture; empty shows it all.
    void Present(const std::vector<PixelRect>& changed = {});
    /// How many presents ago the default framebuffer's picture was shown, so that only what changed since needs to be
    /// drawn in it; 0 when its picture is unknown, as before the first present.
    int BackBufferAge() const;
    Events TakeEvents();

    void ToggleFullscreen();
    /// Asks for typed text, which brings up the on-screen keyboard where there is one.
    void SetTextInput(bool wanted);
    /// Only warns when the picture can't be read.
    void SetIcon(const std::string& picturePath);

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

/// Makes sure that an OpenGL ES 3 context is current: the window's, or else one off screen, which is made by the first
/// call and kept for the process. Off screen there is no default framebuffer to speak of. Throws `WindowError`.
void RequireGlContext();

}  // namespace Morwick::Platform
