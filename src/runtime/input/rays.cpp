/*
 * Gathers what lies under a screen point as one list, topmost first. Graphics come from the
 * canvases and colliders from the physics list; each gets a rank from its draw order and its place
 * in the tree, and both kinds are sorted together. Hits of enabled raycasters are appended after
 * the sort, so `Cast`, which takes the front, returns one of those when no graphic or collider was
 * met. The state per run holds the raycasters, which add themselves on creation, and the owner
 * that hides the graphics.
 */
#include "runtime/input/rays.h"

#include <algorithm>

#include "runtime/graphics/camera.h"
#include "runtime/physics/collider.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/graphic.h"

namespace Morwick {

namespace {

struct RayState {
    Liveness interfaceIgnorer;
    std::vector<Handle<Raycaster>> raycasters;
};

/// A hit's place in the frame. Within one canvas the order of the tree decides.
struct Rank {
    DrawOrder order;
    std::vector<int> treePath;

    // Compares the members as declared, so the path counts between equal draw orders.
    auto operator<=>(const Rank&) const = default;
};

// The path runs from the root down, and a parent's path is the start of its child's. So {1, 2}
// ranks above {1} and {1, 0}, but below {2}.
Rank RankOf(const SceneObject& object, DrawOrder order) {
    std::vector<int> path;
    for (const SceneObject* step = &object; step; step = step->Parent()) path.push_back(step->SiblingIndex());
    std::ranges::reverse(path);
    return {std::move(order), std::move(path)};
}

/// The canvas whose sorting places the object's graphics, or null.
const Canvas* SortingCanvasOf(const SceneObject& object) {
    const Canvas* canvas = object.FindInParents<Canvas>();
    while (canvas && !canvas->SortsItself()) {
        // Starts at the parent, since a search from the canvas's own object would find the same
        // canvas again.
        canvas = canvas->Object().Parent()->FindInParents<Canvas>();
    }
    return canvas;
}

RayHit HitOn(SceneObject& object, Vec2 worldPoint) { return {object, Vec3(worldPoint, object.Position().z)}; }

}  // namespace

void Raycaster::OnCreated() {
    auto& raycasters = PerRun<RayState>().raycasters;
    std::erase(raycasters, nullptr);
    raycasters.emplace_back(this);
}

namespace Rays {

RayHit Cast(Vec2 screenPoint) {
    const auto hits = CastAll(screenPoint);
    return hits.empty() ? RayHit() : hits.front();
}

std::vector<RayHit> CastAll(Vec2 screenPoint) {
    std::vector<std::pair<Rank, RayHit>> ranked;

    std::vector<GraphicHit> graphics;
    if (!PerRun<RayState>().interfaceIgnorer.IsAlive()) Canvases::FindHits(screenPoint, graphics);
    for (const auto& [graphic, canvas, worldPoint] : graphics) {
        SceneObject& object = graphic->Object();
        ranked.emplace_back(RankOf(object, DrawOrder::Of(*canvas, canvas->GetCamera())), HitOn(object, worldPoint));
    }

    const Camera* mainCamera = Camera::Main();
    for (const auto& collider : Physics::Colliders()) {
        if (!collider->IsRayTarget()) continue;
        SceneObject& object = collider->Object();
        const Canvas* canvas = SortingCanvasOf(object);
        if (!canvas && !mainCamera) continue;
        // Worked out per collider, because a canvas and the main camera can map the same screen
        // point to different places.
        const Vec2 worldPoint = canvas ? canvas->ScreenToWorld(screenPoint) : mainCamera->ScreenToWorld(screenPoint);
        if (!collider->Contains(worldPoint)) continue;
        const Camera* camera = canvas ? canvas->GetCamera() : mainCamera;
        // A collider beside a renderer sorts as that object does, even below a canvas.
        const bool sortsWithCanvas = canvas != nullptr && object.Find<Renderer>() == nullptr;
        DrawOrder order = sortsWithCanvas ? DrawOrder::Of(*canvas, camera) : DrawOrder::Of(object, camera);
        ranked.emplace_back(RankOf(object, std::move(order)), HitOn(object, worldPoint));
    }

    // Stable, so equal ranks keep their order: a graphic before a collider on the same object, and
    // older colliders before newer ones.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RayHit> hits;
    hits.reserve(ranked.size());
    for (auto& [rank, hit] : ranked) hits.push_back(std::move(hit));

    // Walks a copy, because a raycaster created during a cast changes the list itself.
    for (const auto& raycaster : std::vector(PerRun<RayState>().raycasters)) {
        if (!raycaster || !raycaster->IsActiveAndEnabled()) continue;
        RunGuarded(raycaster->GetType().name, [&] {
            if (auto hit = raycaster->Cast(screenPoint)) hits.push_back(std::move(*hit));
        });
    }
    return hits;
}

// There is one slot: a later owner replaces the earlier one, and a single restore ends it for
// whoever asked. Colliders are still hit meanwhile.
void IgnoreInterface(const Tracked& owner) { PerRun<RayState>().interfaceIgnorer = owner.Watch(); }
void RestoreInterface() { PerRun<RayState>().interfaceIgnorer = {}; }

Vec2 ScreenPointOf(const SceneObject& object) {
    Vec2 middle(0);
    if (const auto* collider = object.Find<Collider>()) {
        // The offset stands for the middle, wherever the points of a polygon or edge lie around
        // it.
        middle = collider->Offset();
    } else if (const RectTransform* rect = object.FindRect()) {
        middle = rect->LocalRect().Center();
    }
    return Canvases::WorldToScreen(object, object.ToWorld(Vec3(middle, 0)));
}

Vec3 WorldPointFor(const SceneObject& object, Vec2 screenPoint) {
    return {Canvases::ScreenToWorld(object, screenPoint), object.Position().z};
}

}  // namespace Rays

}  // namespace Morwick
