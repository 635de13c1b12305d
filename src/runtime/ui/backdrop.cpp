/*
 * Measures a picture and the views it has to cover as world boxes, then scales the object up by
 * the largest factor that any side needs. The result is worked out from the scale stored at
 * creation, so fitting again doesn't pile growth on growth.
 */
#include "runtime/ui/backdrop.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "runtime/graphics/camera.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/canvas.h"

namespace Morwick {

namespace {

Rect BoxAround(const std::array<Vec3, 4>& corners) {
    Vec2 min = corners[0];
    Vec2 max = min;
    for (const Vec3& corner : corners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return Rect::Between(min, max);
}

}  // namespace

void Backdrop::Fit() {
    // Both the picture and what it must cover are measured in the world.
    std::optional<Rect> picture;
    std::vector<Rect> views;
    if (const RectTransform* rect = Object().FindRect()) {
        picture = BoxAround(rect->WorldCorners());
        if (const auto* canvas = Object().FindInParents<Canvas>()) {
            if (const RectTransform* root = canvas->Root().Object().FindRect()) {
                views.push_back(BoxAround(root->WorldCorners()));
            }
        }
    } else if (const auto* renderer = Object().Find<SpriteRenderer>(); renderer && renderer->GetSprite()) {
        picture = renderer->Bounds();
        for (const auto& camera : Scenes::FindAll<Camera>()) {
            if (camera->IsEnabled() && renderer->IsSeenBy(*camera)) views.push_back(camera->View());
        }
    }
    // Only x is compared, so the present scale is taken to be a uniform multiple of the authored
    // one. A zero or mirrored ratio ends the fit below, before it is divided by.
    const float present = _authoredScale.x != 0 ? Object().LocalScale().x / _authoredScale.x : 0;
    if (!picture || present <= 0) return;

    // How far the picture reaches from the pivot at the scale it was created with, on each side.
    const Vec2 pivot = Object().Position();
    const Vec2 below = (pivot - picture->Min()) / present;
    const Vec2 above = (picture->Max() - pivot) / present;
    float grow = 1;
    for (const Rect& view : views) {
        for (const int axis : {0, 1}) {
            // With the pivot at 0, a picture reaching 5 to the left and a view reaching 6 need 6 /
            // 5 = 1.2. A side that doesn't extend past the pivot is left out, since scaling can't
            // push it outwards.
            if (below[axis] > 0) grow = std::max(grow, (pivot[axis] - view.Min()[axis]) / below[axis]);
            if (above[axis] > 0) grow = std::max(grow, (view.Max()[axis] - pivot[axis]) / above[axis]);
        }
    }
    const Vec3 scale = _authoredScale * Vec3(grow, grow, 1);
    if (scale != Object().LocalScale()) Object().SetLocalScale(scale);
}

}  // namespace Morwick
