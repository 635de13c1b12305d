/*
 * Works out where a renderer or a plain object comes in the frame's drawing order. Both
 * DrawOrder::Of functions choose a sort key and a camera and leave the rest to OrderOf, which puts
 * the enabled sorting groups on and above the object in front of its own key. Comparison then
 * takes the camera depth first and the levels from the outside in.
 */
#include "runtime/graphics/renderer.h"

#include <algorithm>
#include <array>
#include <limits>

#include "runtime/graphics/camera.h"

namespace Morwick {
namespace {

constexpr std::array<std::string_view, 6> SortingLayers{"Background", "Default", "Foreground", "UI", "Drag", "Top"};

// Sibling indices from the root down. Compared in order, a parent comes before its children and
// these before its next sibling: {0, 2}, {0, 2, 1}, {0, 3}.
std::vector<int> TreePath(const SceneObject& object) {
    std::vector<int> path;
    for (const SceneObject* step = &object; step; step = step->Parent()) path.push_back(step->SiblingIndex());
    std::ranges::reverse(path);
    return path;
}

DrawOrder OrderOf(const SceneObject& object, SortKey key, const Camera* camera) {
    DrawOrder order{camera ? camera->Depth() : std::numeric_limits<float>::infinity(), {{key, TreePath(object)}}};
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto* group = above->Find<SortingGroup>();
        // The group's tree path keeps two groups with equal keys from mixing their members.
        if (group && group->IsEnabled()) order.levels.push_back({group->GetSortKey(), TreePath(*above)});
    }
    std::ranges::reverse(order.levels);
    return order;
}

}  // namespace

int SortingLayerRank(std::string_view name) {
    const auto* found = std::ranges::find(SortingLayers, name);
    if (found == SortingLayers.end())
        throw ArgumentError(fmt::format("There is no sorting layer \"{}\"", name), "name");
    // One less than the index, so that "Default" has rank 0, like a SortKey left at its initial
    // values.
    return static_cast<int>(found - SortingLayers.begin()) - 1;
}

void Sorted::Describe(Type<Sorted>& type) {
    type.Field("sortingLayer", &Sorted::_sortingLayer).Field("sortingOrder", &Sorted::_sortingOrder);
}

void Sorted::SetSortingLayer(std::string name) {
    // Called for its throw: an unknown name leaves the old layer in place.
    SortingLayerRank(name);
    _sortingLayer = std::move(name);
}

SortKey Sorted::GetSortKey() const { return {SortingLayerRank(_sortingLayer), _sortingOrder, -Object().Position().z}; }

void Renderer::Describe(Type<Renderer>& type) { type.Base<Sorted>().Field("layer", &Renderer::_layer); }

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.Sees(_layer, Object().Position().z); }

DrawOrder DrawOrder::Of(const Renderer& renderer, const Camera* camera) {
    return OrderOf(renderer.Object(), renderer.GetSortKey(), renderer.IsOverlay() ? nullptr : camera);
}

DrawOrder DrawOrder::Of(const SceneObject& object, const Camera* camera) {
    const auto* renderer = object.FindInParents<Renderer>();
    if (!renderer) return OrderOf(object, {.nearness = -object.Position().z}, camera);
    return OrderOf(object, renderer->GetSortKey(), renderer->IsOverlay() ? nullptr : camera);
}

}  // namespace Morwick
