/*
 * Converts points between screen pixels, fractions of the viewport and the world, and finds the
 * main camera. `PixelRect` turns the stored viewport into whole pixels; `Aspect` and `Size`, which
 * is half the visible height, then give `View`. That rectangle leaves out rotation, so the
 * conversions turn their offsets by `Angle` themselves.
 */
#include "runtime/graphics/camera.h"

#include <algorithm>

#include "runtime/core/screen.h"
#include "runtime/graphics/mesh.h"
#include "runtime/scene/scenes.h"

namespace Morwick {
namespace {

constexpr std::string_view MainTag = "MainCamera";

/// Spares a search of the whole tree at every call.
struct MainCamera {
    Handle<Camera> camera;
};

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("size", &Camera::_size)
        .Field("fitReference", &Camera::_fitReference)
        .Field("depth", &Camera::_depth)
        .Field("clear", &Camera::_clear)
        .Field("background", &Camera::_background)
        .Field("viewport", &Camera::_viewport)
        .Field("near", &Camera::_near)
        .Field("far", &Camera::_far)
        .Field("layers", &Camera::_layers);
}

// Keeps its last answer while that camera stays active and enabled. Otherwise it takes a tagged
// active camera, or else the first active one found; null when there is none.
Camera* Camera::Main() {
    Handle<Camera>& main = PerRun<MainCamera>().camera;
    if (main && main->IsActiveAndEnabled()) return main.Get();
    main = nullptr;
    for (const auto& camera : Scenes::FindAll<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        const bool tagged = camera->Object().GetTag() == MainTag;
        if (!main || tagged) main = camera;
        if (tagged) break;
    }
    return main.Get();
}

// Forgets the kept answer, since the camera just enabled may be the tagged one.
void Camera::OnEnabled() { PerRun<MainCamera>().camera = nullptr; }

float Camera::Size() const {
    if (!_fitReference) return _size;
    return _size * static_cast<float>(Screen::Height()) / (ReferenceHeight * Screen::ReferenceScale());
}

void Camera::SetSize(float size) {
    _size = size;
    // Otherwise `Size` would go on scaling the value with the screen's height.
    _fitReference = false;
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return _aspect.value_or(pixels.width / pixels.height);
}

Rect Camera::View() const {
    const Vec2 centre = Object().Position();
    const Vec2 half = Vec2(Aspect(), 1) * Size();
    return Rect::Between(centre - half, centre + half);
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    // Leaves at least one pixel each way, so that `Aspect` has a height to divide by: on a screen
    // 800 wide, a viewport from 1 to 1 becomes 799 to 800.
    const Vec2 min = glm::clamp(glm::round(_viewport.Min() * screen), Vec2(0), screen - 1.0F);
    return Rect::Between(min, glm::clamp(glm::round(_viewport.Max() * screen), min + 1.0F, screen));
}

void Camera::SetPixelRect(Rect pixels) {
    const Vec2 screen = Screen::Size();
    _viewport = Rect::Between(pixels.Min() / screen, pixels.Max() / screen);
}

void Camera::SetClipPlanes(float near, float far) {
    _near = near;
    _far = far;
}

bool Camera::Sees(const std::string& layer, float z) const {
    const float ahead = z - Object().Position().z;
    // Both clip distances are inclusive, and an empty `_layers` admits any layer.
    return ahead >= _near && ahead <= _far && (_layers.empty() || std::ranges::find(_layers, layer) != _layers.end());
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Rect pixels = PixelRect();
    // Applies a set `_aspect` to the width only. In 800 by 400 pixels with a size of 5, a point
    // 100 pixels right of the centre is 2.5 units away; an `_aspect` of 1 makes that 1.25.
    const Vec2 stretch(_aspect ? *_aspect * pixels.height / pixels.width : 1, 1);
    const Vec2 offset = (screenPoint - pixels.Center()) * (2 * Size()) / pixels.height * stretch;
    return Vec2(Object().Position()) + Turned(offset, Angle());
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    const Rect pixels = PixelRect();
    return pixels.Min() + WorldToViewport(worldPoint) * pixels.Size();
}

Vec2 Camera::ViewportToWorld(Vec2 viewportPoint) const {
    const Rect view = View();
    return view.Center() + Turned((viewportPoint - 0.5F) * view.Size(), Angle());
}

Vec2 Camera::WorldToViewport(Vec2 worldPoint) const {
    const Rect view = View();
    // With a size of 0 the division below has no meaning, so the centre stands for any point.
    if (view.height == 0) return Vec2(0.5F);
    return Turned(worldPoint - view.Center(), -Angle()) / view.Size() + 0.5F;
}

}  // namespace Morwick
