#pragma once

#include <optional>
#include <vector>

#include "runtime/graphics/renderer.h"
#include "runtime/scene/rect_transform.h"

namespace Morwick {

class Camera;
class Graphic;

enum class CanvasSpace {
    Camera,   ///< Fills its camera's view and is centred on it: at the usual zoom, 108 reference pixels to a unit.
    Overlay,  ///< Drawn over all cameras; its world units are screen pixels.
    World,    ///< Stays where, and as large as, its object is.
};

/// Draws the graphics at and below its object. A screen-filling canvas is measured in reference pixels: at least
/// 1920 x 1080, and more along one axis on a wider or taller screen.
///
/// A canvas inside another is drawn in its turn as part of that one, unless it overrides sorting: then its own layer
/// and order place it, for drawing and for rays, and masks above it don't clip it.
///
/// Fields: `space`, `camera` (the main one unless given), `overrideSorting`, `takesRays` (on), and a renderer's
/// sorting.
class Canvas final : public Renderer, public IPlacesItself {
public:
    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above this one, which decides the space and the camera.
    const Canvas& Root() const;
    CanvasSpace Space() const { return Root()._space; }
    /// Null for an overlay, and while the scene has no camera.
    Camera* GetCamera() const;
    void SetCamera(Handle<Camera> camera) { _camera = std::move(camera); }
    /// Screen pixels per reference pixel.
    float ScaleFactor() const;

    bool OverridesSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }
    /// When off, rays pass through everything on and below this canvas.
    bool TakesRays() const { return _takesRays; }
    void SetTakesRays(bool takesRays) { _takesRays = takesRays; }

    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;

    void PlaceItself() override;

    /// Whether it is drawn at its own place among the renderers, rather than as part of a canvas above it.
    bool SortsItself() const;
    void Draw(DrawList& list) override;
    bool IsOverlay() const override { return Space() == CanvasSpace::Overlay; }
    bool IsSeenBy(const Camera& camera) const override;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    const Canvas* Outer() const;

    CanvasSpace _space = CanvasSpace::Camera;
    Handle<Camera> _camera;
    bool _overrideSorting = false;
    bool _takesRays = true;
};

/// Fades, locks or hides from rays everything on and below its object.
///
/// Fields: `alpha`, `interactable`, `blocksRays`, `ignoreParentGroups`.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRays() const { return _blocksRays; }
    void SetBlocksRays(bool blocksRays) { _blocksRays = blocksRays; }
    bool IgnoresParentGroups() const { return _ignoreParentGroups; }

    /// Whether the groups at and above an object let its widgets be used.
    static bool AllowInteraction(const SceneObject& object);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRays = true;
    bool _ignoreParentGroups = false;
};

/// A ray target under the pointer.
struct GraphicHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  ///< The one whose sorting places it.
    Vec2 worldPoint;
};

namespace Canvases {

/// Fits the screen-filling canvases to their cameras. Part of the layout phase.
void PlaceAll();

/// Replaces `hits` with the ray targets under a screen point, the one drawn last first. Masks and groups are honoured.
void FindHits(Vec2 screenPoint, std::vector<GraphicHit>& hits);

// These go by the canvas above the object, or by the main camera when there is none.

Vec2 ScreenToWorld(const SceneObject& object, Vec2 screenPoint);
Vec2 WorldToScreen(const SceneObject& object, Vec3 worldPoint);
/// The point in the rectangle's own space; none while it has no area.
std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint);
bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

}  // namespace Canvases

}  // namespace Morwick
