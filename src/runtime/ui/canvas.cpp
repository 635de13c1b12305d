/*
 * Fits screen-filling canvases to their cameras, and walks the objects below a canvas either to
 * draw them or to find what lies under a point. Both walks pass the same entry test and carry the
 * combined effect of the groups downwards. Drawing visits a parent before its children, and hit
 * testing goes exactly the other way round, so the hits of one canvas come out topmost first. The
 * per-run list of canvases drives placing and hit testing.
 */
#include "runtime/ui/canvas.h"

#include <algorithm>
#include <ranges>

#include "runtime/core/screen.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/draw_list.h"
#include "runtime/ui/flatten.h"
#include "runtime/ui/image.h"
#include "runtime/ui/parts.h"

namespace Morwick {

namespace {

/// Every canvas that has been created, enabled or not.
struct CanvasList {
    std::vector<Canvas*> all;
};

/// What the groups at and above an object do to it.
struct GroupEffect {
    // Climbs to the top of the tree first and applies the groups on the way back down, so each one
    // is combined with everything above it.
    static GroupEffect On(const SceneObject* object) {
        return object ? On(object->Parent()).With(CanvasParts::Of(*object).group) : GroupEffect{};
    }

    // Alpha 0.5 below alpha 0.5 gives 0.25. A group that ignores its parents starts from the
    // neutral effect instead and gives 0.5.
    GroupEffect With(const CanvasGroup* group) const {
        if (!group) return *this;
        const GroupEffect above = group->IgnoresParentGroups() ? GroupEffect{} : *this;
        return {above.alpha * group->Alpha(), above.interactable && group->IsInteractable(),
                above.blocksRays && group->BlocksRays()};
    }

    float alpha = 1;
    bool interactable = true;
    bool blocksRays = true;
};

/// Whether the walk of the canvas `owner` enters an object: not when it can't be seen, or has a walk of its own.
bool BelongsTo(const Canvas& owner, const SceneObject& object, const CanvasParts& parts) {
    if (!object.IsActiveSelf() || object.LocalScale().x == 0 || object.LocalScale().y == 0) return false;
    const Canvas* canvas = parts.canvas;
    // The owner's own object has to pass here, as each walk begins with it. A destroyed canvas
    // counts as absent, so its object is walked like a plain one.
    if (!canvas || canvas == &owner || canvas->IsDestroyed()) return true;
    // A disabled inner canvas hides its whole subtree. One that overrides sorting is left to its
    // own walk, or it would be drawn and hit twice.
    return canvas->IsEnabled() && !canvas->OverridesSorting();
}

// Leaves the mask in force: the caller draws the children and then calls PopMask. The vertices
// must come in groups of four, one group to a quad.
void DrawMaskShape(DrawList& list, Graphic& graphic) {
    const std::vector<GraphicVertex>& quads = graphic.Quads();
    list.BeginMask();
    for (std::size_t first = 0; first < quads.size(); first += 4) {
        Quad quad;
        for (int corner = 0; corner < 4; ++corner)
            quad[corner] = {quads[first + corner].position, quads[first + corner].uv};
        list.AddQuad(quad, graphic.Object().LocalToWorld(), graphic.MainTexture());
    }
    list.EndMask();
}

void DrawTree(const Canvas& owner, const SceneObject& object, GroupEffect groups, DrawList& list,
              bool flattened = false) {
    const CanvasParts parts = CanvasParts::Of(object);
    if (!BelongsTo(owner, object, parts)) return;
    // The callback enters this same object again with `flattened` set, which ends the recursion.
    // The groups are handed on before this object's own is applied, because the second entry
    // applies it; otherwise its alpha would count twice.
    if (parts.flatten && !flattened) {
        return parts.flatten->Draw(list, [&](DrawList& into) { DrawTree(owner, object, groups, into, true); });
    }
    groups = groups.With(parts.group);

    if (Graphic* graphic = parts.graphic; graphic && (!parts.mask || parts.mask->ShowsGraphic())) {
        const Color tint = graphic->Tint().WithAlpha(graphic->Tint().a * groups.alpha);
        // An invisible graphic is skipped, but its mask still applies and its children are still
        // visited.
        if (tint.a > 0 && graphic->GetColor().a > 0) graphic->Draw(list, object.LocalToWorld(), tint);
    }

    // A mask takes the shape of its graphic when that has a texture, and otherwise clips to the
    // rectangle. Whichever was pushed is popped after the children.
    const bool shaped = parts.mask != nullptr && parts.graphic != nullptr && parts.graphic->MainTexture();
    const bool clipped = parts.mask != nullptr && !shaped && object.FindRect() != nullptr;
    if (shaped) DrawMaskShape(list, *parts.graphic);
    if (clipped) {
        const std::array<Vec3, 4> corners = object.GetRect().WorldCorners();
        list.PushClip({corners[0], corners[1], corners[2], corners[3]});
    }
    for (const SceneObject* child : object.Children()) DrawTree(owner, *child, groups, list);
    if (clipped) list.PopClip();
    if (shaped) list.PopMask();
}

/// Appends the hits, topmost first.
void HitTree(Canvas& owner, const SceneObject& object, GroupEffect groups, Vec2 point, std::vector<GraphicHit>& hits) {
    const CanvasParts parts = CanvasParts::Of(object);
    if (!BelongsTo(owner, object, parts) || (parts.canvas && !parts.canvas->TakesRays())) return;
    // Rays are cut by the mask's rectangle even where drawing is masked by the graphic's shape.
    if (parts.mask && object.FindRect() && !object.GetRect().ContainsWorldPoint(point)) return;
    groups = groups.With(parts.group);

    const std::vector<SceneObject*>& children = object.Children();
    for (SceneObject* child : children | std::views::reverse) HitTree(owner, *child, groups, point, hits);
    // Blocking is tested for each graphic rather than ending the walk, since a group further down
    // may ignore its parents and take rays again.
    if (parts.graphic && groups.blocksRays && parts.graphic->IsRayTarget() &&
        parts.graphic->ContainsWorldPoint(point)) {
        hits.push_back({parts.graphic, &owner, point});
    }
}

// A canvas that overrides sorting starts its own walk, which never passes the canvases above it,
// so their ray switches are checked here.
bool RaysReach(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        const Canvas* canvas = CanvasParts::Of(*object).canvas;
        if (canvas && !canvas->TakesRays()) return false;
    }
    return true;
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Renderer>()
        .Field("space", &Canvas::_space)
        .Field("camera", &Canvas::_camera)
        .Field("overrideSorting", &Canvas::_overrideSorting)
        .Field("takesRays", &Canvas::_takesRays);
}

void Canvas::OnCreated() {
    CanvasParts::Enter(&CanvasParts::canvas, *this);
    PerRun<CanvasList>().all.push_back(this);
    PlaceItself();
}

void Canvas::OnDestroyed() {
    CanvasParts::Leave(&CanvasParts::canvas, *this);
    std::erase(PerRun<CanvasList>().all, this);
}

// Starts at the parent so that a canvas never finds itself.
const Canvas* Canvas::Outer() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->FindInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

bool Canvas::SortsItself() const { return _overrideSorting || Outer() == nullptr; }

// A camera given to an inner canvas has no effect, as only the root's is read.
Camera* Canvas::GetCamera() const {
    const Canvas& root = Root();
    if (root._space == CanvasSpace::Overlay) return nullptr;
    return root._camera ? root._camera.Get() : Camera::Main();
}

float Canvas::ScaleFactor() const { return Screen::ReferenceScale(); }

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Camera* camera = GetCamera();
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    const Camera* camera = GetCamera();
    return camera ? camera->WorldToScreen(worldPoint) : Vec2(worldPoint);
}

// On a 3840 x 2160 screen with a scale factor of 2, the size is 1920 x 1080; a camera view 10
// units high then gives a scale of 10 / 1080. For an overlay the view is the screen itself, so the
// scale is 2160 / 1080 = 2. World and inner canvases keep the place they have.
void Canvas::PlaceItself() {
    if (_space == CanvasSpace::World || Outer()) return;
    SceneObject& object = Object();
    RectTransform& rect = object.FindRect() ? object.GetRect() : object.Add<RectTransform>();

    const Camera* camera = GetCamera();
    const Rect screen = Rect::Between(Vec2(0), Screen::Size());
    const Rect view = camera ? camera->View() : screen;
    const Vec2 size = (camera ? camera->PixelRect() : screen).Size() / ScaleFactor();
    // The height is the divisor of the scale below.
    if (size.y <= 0) return;
    const Vec3 scale(view.height / size.y);
    const Vec3 position(view.Min() + view.Size() * rect.Pivot(), object.Position().z);

    if (rect.Size() != size) rect.SetSize(size);
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (object.Position() != position) object.SetPosition(position);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const CanvasSpace space = Space();
    // An overlay has no camera, so this answers false for every camera.
    return space == CanvasSpace::World ? Renderer::IsSeenBy(camera) : &camera == GetCamera();
}

void Canvas::Draw(DrawList& list) {
    // Starts with the parent's effect because DrawTree applies this object's own group.
    if (SortsItself()) DrawTree(*this, Object(), GroupEffect::On(Object().Parent()), list);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRays", &CanvasGroup::_blocksRays)
        .Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups)
        .Method("SetAlpha", &CanvasGroup::SetAlpha)
        .Method("SetInteractable", &CanvasGroup::SetInteractable)
        .Method("SetBlocksRays", &CanvasGroup::SetBlocksRays);
}

bool CanvasGroup::AllowInteraction(const SceneObject& object) { return GroupEffect::On(&object).interactable; }

// A disabled group leaves the parts and so has no effect. A canvas stays entered until it is
// destroyed, which is why BelongsTo asks whether it is enabled.
void CanvasGroup::OnEnabled() { CanvasParts::Enter(&CanvasParts::group, *this); }

void CanvasGroup::OnDisabled() { CanvasParts::Leave(&CanvasParts::group, *this); }

namespace Canvases {

void PlaceAll() {
    for (Canvas* canvas : PerRun<CanvasList>().all) {
        if (canvas->IsActiveAndEnabled()) canvas->PlaceItself();
    }
}

void FindHits(Vec2 screenPoint, std::vector<GraphicHit>& hits) {
    hits.clear();
    for (Canvas* canvas : PerRun<CanvasList>().all) {
        if (!canvas->IsActiveAndEnabled() || !canvas->SortsItself()) continue;
        const SceneObject& object = canvas->Object();
        if (!RaysReach(&object)) continue;
        HitTree(*canvas, object, GroupEffect::On(object.Parent()), canvas->ScreenToWorld(screenPoint), hits);
    }
    // Each canvas adds its hits in one unbroken run, so equal ends mean that a single canvas was
    // hit and the order is already right.
    if (hits.empty() || hits.front().canvas == hits.back().canvas) return;

    const auto orderOf = [](const Canvas& canvas) { return DrawOrder::Of(canvas, canvas.GetCamera()); };
    // Hits of the same canvas compare as equal, and the stable sort keeps them topmost first while
    // whole canvases change places.
    std::ranges::stable_sort(hits, [&](const GraphicHit& one, const GraphicHit& other) {
        return one.canvas != other.canvas && orderOf(*one.canvas) > orderOf(*other.canvas);
    });
}

Vec2 ScreenToWorld(const SceneObject& object, Vec2 screenPoint) {
    if (const Canvas* canvas = object.FindInParents<Canvas>()) return canvas->ScreenToWorld(screenPoint);
    const Camera* camera = Camera::Main();
    // Without any camera, world and screen points are taken to be the same, as on an overlay.
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 WorldToScreen(const SceneObject& object, Vec3 worldPoint) {
    if (const Canvas* canvas = object.FindInParents<Canvas>()) return canvas->WorldToScreen(worldPoint);
    const Camera* camera = Camera::Main();
    return camera ? camera->WorldToScreen(worldPoint) : Vec2(worldPoint);
}

std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint) {
    return rect.ToLocal(ScreenToWorld(rect.Object(), screenPoint));
}

bool ContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint) {
    return rect.ContainsWorldPoint(ScreenToWorld(rect.Object(), screenPoint));
}

}  // namespace Canvases

}  // namespace Morwick
