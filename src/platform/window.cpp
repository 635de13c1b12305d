#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/log.h"

namespace Morwick::Platform {

namespace {

Window* currentWindow = nullptr;

[[noreturn]] void Fail(std::string_view what) { throw WindowError(fmt::format("{}: {}", what, SDL_GetError())); }

/// Where there is no graphics card, each frame wakes all of the software rasterizer's threads, which it starts as
/// many as there are cores. At rest, where a frame changes little, waking them costs more than the drawing: the main
/// menu took 0.114 of a core with 15 threads and 0.088 with 8. Eight draw a whole 1920 x 1080 frame in 2.1 ms rather
/// than 1.8, and a large game's frame as quickly, so more are left out unless the variable asks for them. A graphics
/// card's driver reads no such variable.
constexpr int MostRasterizerThreads = 8;
constexpr const char* RasterizerThreads = "LP_NUM_THREADS";

void LimitRasterizerThreads() {
    if (std::getenv(RasterizerThreads)) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0 || CPU_COUNT(&set) <= MostRasterizerThreads) return;
    setenv(RasterizerThreads, std::to_string(MostRasterizerThreads).c_str(), 0);
}

/// The video system, one window and its context.
class GlWindow {
public:
    GlWindow() {
        // Read as the display's renderer is started.
        LimitRasterizerThreads();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;
    ~GlWindow() {
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Open(const std::string& title, int width, int height, Uint32 flags) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | flags);
        if (!_window) Fail("Can't open a window with OpenGL ES 3");
        _context = SDL_GL_CreateContext(_window);
        if (!_context) Fail("Can't make an OpenGL ES 3 context");
        // The app paces itself at 60 steps a second, whatever the display's rate.
        SDL_GL_SetSwapInterval(0);
    }

    SDL_Window* Get() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

/// What the window system offers beyond a swap: showing a part of the back buffer, which then keeps its picture, or
/// telling how old the back buffer's picture is. Both are looked up at run time, through the GL loader that SDL uses;
/// without them every present shows the whole buffer, and its picture is unknown afterwards.
class PartialPresent {
public:
    void Find() {
        if (FindCopy()) return;
        FindAge();
    }

    bool CanShowPart() const { return _copy != nullptr; }

    void Show(const PixelRect& part) const { _copy(_display, _drawable, part.x, part.y, part.width, part.height); }

    /// 0 when unknown.
    int Age() const {
        if (_glxAge) {
            unsigned age = 0;
            _glxAge(_display, _drawable, GlxBackBufferAge, &age);
            return static_cast<int>(age);
        }
        if (_eglAge) {
            int age = 0;
            return _eglAge(_display, reinterpret_cast<void*>(_drawable), EglBufferAge, &age) ? age : 0;
        }
        return 0;
    }

private:
    static constexpr int GlxScreen = 0x800C, GlxBackBufferAge = 0x20F4, EglDraw = 0x3059, EglExtensions = 0x3055,
                         EglBufferAge = 0x313D;

    template <class Function>
    static Function* Look(const char* name) {
        return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
    }

    static bool Names(const char* extensions, std::string_view name) {
        if (!extensions) return false;
        const std::string_view all = extensions;
        for (std::size_t at = all.find(name); at != std::string_view::npos; at = all.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
        }
        return false;
    }

    /// With GLX: its context, display and drawable.
    const char* GlxExtensions() {
        auto* context = Look<void*()>("glXGetCurrentContext");
        auto* display = Look<void*()>("glXGetCurrentDisplay");
        auto* drawable = Look<unsigned long()>("glXGetCurrentDrawable");
        auto* query = Look<int(void*, void*, int, int*)>("glXQueryContext");
        auto* extensions = Look<const char*(void*, int)>("glXQueryExtensionsString");
        if (!context || !display || !drawable || !query || !extensions) return nullptr;
        void* current = context();
        _display = current ? display() : nullptr;
        if (!_display) return nullptr;
        _drawable = drawable();
        int screen = 0;
        query(_display, current, GlxScreen, &screen);
        return extensions(_display, screen);
    }

    bool FindCopy() {
        const char* extensions = GlxExtensions();
        if (Names(extensions, "GLX_MESA_copy_sub_buffer")) {
            _copy = Look<void(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
        }
        if (!_copy && Names(extensions, "GLX_EXT_buffer_age")) {
            _glxAge = Look<void(void*, unsigned long, int, unsigned*)>("glXQueryDrawable");
        }
        return extensions != nullptr;
    }

    void FindAge() {
        auto* display = Look<void*()>("eglGetCurrentDisplay");
        auto* surface = Look<void*(int)>("eglGetCurrentSurface");
        auto* extensions = Look<const char*(void*, int)>("eglQueryString");
        if (!display || !surface || !extensions || !(_display = display())) return;
        if (!Names(extensions(_display, EglExtensions), "EGL_EXT_buffer_age")) return;
        _drawable = reinterpret_cast<unsigned long>(surface(EglDraw));
        _eglAge = Look<unsigned(void*, void*, int, int*)>("eglQuerySurface");
    }

    void* _display = nullptr;
    unsigned long _drawable = 0;
    void (*_copy)(void*, unsigned long, int, int, int, int) = nullptr;
    void (*_glxAge)(void*, unsigned long, int, unsigned*) = nullptr;
    unsigned (*_eglAge)(void*, void*, int, int*) = nullptr;
};

/// With no display SDL falls back on a driver that shows nothing, which would leave the user with a silent process.
void RequireVisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw WindowError("There is no display to open a window on");
    }
}

PixelRect SizeFor(const Window::Options& options) {
    if (options.width > 0) return {0, 0, options.width, options.height};
    SDL_Rect display{0, 0, 1600, 900};
    SDL_GetDisplayBounds(0, &display);
    if (options.fullscreen) return {0, 0, display.w, display.h};
    return Letterbox({0, 0, 16, 9}, {0, 0, std::min(display.w * 4 / 5, 1920), display.h * 4 / 5});
}

InputEvent::KeyCode KeyOf(SDL_Keycode key) {
    using enum InputEvent::KeyCode;
    switch (key) {
        case SDLK_BACKSPACE: return Backspace;
        case SDLK_DELETE: return Delete;
        case SDLK_LEFT: return Left;
        case SDLK_RIGHT: return Right;
        case SDLK_HOME: return Home;
        case SDLK_END: return End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Enter;
        case SDLK_TAB: return Tab;
        case SDLK_ESCAPE: return Escape;
        default: return None;
    }
}

}  // namespace

PixelRect Letterbox(PixelRect picture, PixelRect surface) {
    const double scale = std::min(1.0 * surface.width / picture.width, 1.0 * surface.height / picture.height);
    const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    return {(surface.width - width) / 2, (surface.height - height) / 2, width, height};
}

struct Window::Native {
    /// An event at a place given as fractions of the window, from its top left.
    InputEvent AtFraction(InputEvent::Kind kind, float x, float y) const {
        const PixelRect surface = Surface();
        const PixelRect view = Letterbox(logical, surface);
        const auto real = [](int pixels) { return static_cast<float>(pixels); };
        return {.kind = kind,
                .x = (x * real(surface.width) - real(view.x)) * real(logical.width) / real(view.width),
                .y = ((1 - y) * real(surface.height) - real(view.y)) * real(logical.height) / real(view.height)};
    }

    InputEvent AtMouse(InputEvent::Kind kind, int x, int y) const {
        int width = 1;
        int height = 1;
        SDL_GetWindowSize(window.Get(), &width, &height);
        return AtFraction(kind, (static_cast<float>(x) + 0.5F) / static_cast<float>(width),
                          (static_cast<float>(y) + 0.5F) / static_cast<float>(height));
    }

    InputEvent AtFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& touch) const {
        InputEvent event = AtFraction(kind, touch.x, touch.y);
        event.finger = static_cast<int>(touch.fingerId & 0x7FFFFFFF);
        event.pressure = touch.pressure;
        return event;
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        using enum InputEvent::Kind;
        switch (event.type) {
            case SDL_MOUSEMOTION: return AtMouse(PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return AtMouse(event.button.state == SDL_PRESSED ? PointerDown : PointerUp, event.button.x,
                               event.button.y);
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = AtMouse(Wheel, event.wheel.mouseX, event.wheel.mouseY);
                wheel.wheel = event.wheel.preciseY;
                return wheel;
            }
            case SDL_FINGERDOWN: return AtFinger(PointerDown, event.tfinger);
            case SDL_FINGERMOTION: return AtFinger(PointerMove, event.tfinger);
            case SDL_FINGERUP: return AtFinger(PointerUp, event.tfinger);
            case SDL_TEXTINPUT: return InputEvent{.kind = Text, .text = event.text.text};
            case SDL_KEYDOWN:
                if (KeyOf(event.key.keysym.sym) == InputEvent::KeyCode::None) return std::nullopt;
                return InputEvent{.kind = Key, .key = KeyOf(event.key.keysym.sym)};
            case SDL_WINDOWEVENT:
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
                return InputEvent{.kind = FocusLost};
            default: return std::nullopt;
        }
    }

    PixelRect Surface() const {
        PixelRect surface;
        SDL_GL_GetDrawableSize(window.Get(), &surface.width, &surface.height);
        return surface;
    }

    GlWindow window;
    PixelRect logical;
    PartialPresent partial;
    /// Since the last change of the surface's size; parts are shown only of a buffer that was shown whole.
    bool shownWhole = false;
    PixelRect shownSurface;
};

Window* Window::Current() { return currentWindow; }

Window::Window(const Options& options) {
    // A touch must not arrive a second time as a click, and the click that focuses the window counts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, options.fullscreen ? "1" : "0");
    _native = std::make_unique<Native>();
    RequireVisibleDriver();
    const PixelRect size = SizeFor(options);
    _native->window.Open(
        options.title, size.width, size.height,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    _native->logical = Surface();
    _native->partial.Find();
    currentWindow = this;
}

Window::~Window() { currentWindow = nullptr; }

PixelRect Window::LogicalScreen() const { return _native->logical; }

PixelRect Window::Surface() const { return _native->Surface(); }

void Window::Present(const std::vector<PixelRect>& changed) {
    Native& native = *_native;
    const PixelRect surface = Surface();
    if (std::exchange(native.shownSurface, surface) != surface) native.shownWhole = false;
    if (!native.partial.CanShowPart()) return SDL_GL_SwapWindow(native.window.Get());
    // Showing a part copies it to the screen, and the back buffer stays as it is.
    if (changed.empty() || !native.shownWhole) {
        native.partial.Show(surface);
    } else {
        for (const PixelRect& part : changed) native.partial.Show(part);
    }
    native.shownWhole = true;
}

int Window::BackBufferAge() const {
    const Native& native = *_native;
    if (native.partial.CanShowPart()) return native.shownWhole && native.shownSurface == Surface() ? 1 : 0;
    return native.partial.Age();
}

Window::Events Window::TakeEvents() {
    Events events;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        events.quit |= event.type == SDL_QUIT;
        events.exposed |= event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
        if (auto input = _native->Translate(event)) events.input.push_back(std::move(*input));
    }
    return events;
}

void Window::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(_native->window.Get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(_native->window.Get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SetTextInput(bool wanted) {
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::SetIcon(const std::string& picturePath) {
    try {
        const ImageCodec::Image picture = ImageCodec::Decode(ReadFile(picturePath).value_or(""));
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
            SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface);
        if (!icon) Fail("No surface");
        // SDL wants the top row first.
        const std::ptrdiff_t pitch = icon->pitch;
        auto* row = static_cast<std::uint8_t*>(icon->pixels);
        for (auto end = picture.rgba.end(); end != picture.rgba.begin(); end -= pitch, row += pitch) {
            std::copy(end - pitch, end, row);
        }
        SDL_SetWindowIcon(_native->window.Get(), icon.get());
    } catch (const std::runtime_error& error) {
        Log::Warning("Can't use {} as the window's icon: {}", picturePath, error.what());
    }
}

void RequireGlContext() {
    if (currentWindow) return;
    // Never destroyed: the GL driver's own exit handlers may run before a static destructor would.
    static GlWindow* offscreen = nullptr;
    if (offscreen) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto window = std::make_unique<GlWindow>();
    window->Open({}, 16, 16, SDL_WINDOW_HIDDEN);
    offscreen = window.release();
}

}  // namespace Morwick::Platform
