#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

class CommandList;

enum class CameraClear { Color, Nothing };

/// Shows a rectangle of the world, centred on its object and turned with it, in a rectangle of the screen. Cameras draw
/// in order of depth, and overlays after all of them.
class Camera final : public Component {
public:
    /// Fields: size, fitReference, depth, clear, background, viewport, near, far, layers.
    static void Describe(Type<Camera>& type);

    /// The active camera whose object is tagged "MainCamera", or else the first active one; null when there is none.
    /// It answers already before a scene's creation callbacks.
    static Camera* Main();

    /// Half the height of the view, in world units. With `fitReference`, which is the default, it is the authored size
    /// enlarged on a screen narrower than the reference, so that the whole reference view shows.
    float Size() const;
    /// Sets exactly this size, whatever the screen's shape.
    void SetSize(float size);
    /// Width over height of the view: that of the viewport, unless one is set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { _aspect = aspect; }
    /// The part of the world that it shows, before it is turned by `Angle`.
    Rect View() const;
    float Angle() const { return Object().Euler().z; }

    /// In fractions of the screen.
    Rect Viewport() const { return _viewport; }
    void SetViewport(Rect viewport) { _viewport = viewport; }
    /// The viewport in whole screen pixels.
    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraClear GetClear() const { return _clear; }
    void SetClear(CameraClear clear) { _clear = clear; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// It shows what lies from `near` to `far` ahead of it along z; by default from -1000 to 1000.
    void SetClipPlanes(float near, float far);
    /// The layers (see `Renderer::Layer`) that it shows: "Default" at first, and all of them for an empty list.
    void SetLayers(std::vector<std::string> layers) { _layers = std::move(layers); }
    bool Sees(const std::string& layer, float z) const;

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// Viewport points run from (0, 0) at the view's bottom left to (1, 1).
    Vec2 ViewportToWorld(Vec2 viewportPoint) const;
    Vec2 WorldToViewport(Vec2 worldPoint) const;

    /// Draws the list in every frame, after everything else that this camera shows.
    void AddCommands(std::shared_ptr<const CommandList> commands) { _commands.push_back(std::move(commands)); }
    void RemoveCommands(const std::shared_ptr<const CommandList>& commands) { std::erase(_commands, commands); }
    const std::vector<std::shared_ptr<const CommandList>>& Commands() const { return _commands; }

private:
    void OnEnabled() override;

    float _size = ReferenceHeight / PixelsPerUnit / 2;
    bool _fitReference = true;
    std::optional<float> _aspect;
    float _depth = 0;
    CameraClear _clear = CameraClear::Color;
    Color _background = Color::Black;
    Rect _viewport{0, 0, 1, 1};
    float _near = -1000;
    float _far = 1000;
    std::vector<std::string> _layers{"Default"};
    std::vector<std::shared_ptr<const CommandList>> _commands;
};

}  // namespace Morwick
