#pragma once

#include <compare>

#include "runtime/scene/component.h"

namespace Morwick {

class Camera;
class DrawList;

/// A place in a camera's drawing order: by sorting layer, then by order, then from far (large z) to near.
struct SortKey {
    int layer = 0;
    int order = 0;
    float nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// The rank of a sorting layer. From back to front they are "Background", "Default", "Foreground", "UI", "Drag" and
/// "Top". Any other name throws `ArgumentError`.
int SortingLayerRank(std::string_view name);

/// What has a sorting layer and an order in it. Fields: sortingLayer, sortingOrder.
class Sorted : public Component {
public:
    static void Describe(Type<Sorted>& type);

    const std::string& SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(std::string name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    virtual SortKey GetSortKey() const;

private:
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
};

/// Sorts the renderers on and below its object as one, at its own place; among themselves they keep their order.
class SortingGroup final : public Sorted {};

/// A component that draws, while it is active and enabled. Those with equal sort keys draw in the order of the tree.
class Renderer : public Sorted {
public:
    /// Adds the field `layer`.
    static void Describe(Type<Renderer>& type);

    /// A free name by which cameras choose what they show.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    /// Called in the render phase, once for each camera that shows it. It must not change the tree.
    virtual void Draw(DrawList& list) = 0;
    /// An overlay is drawn after all cameras, and its world units are screen pixels.
    virtual bool IsOverlay() const { return false; }
    virtual bool IsSeenBy(const Camera& camera) const;

private:
    std::string _layer = "Default";
};

/// Where something comes in the whole frame: the greater is drawn later, so a ray meets it first.
struct DrawOrder {
    /// `camera` is the one that shows it; none for an overlay.
    static DrawOrder Of(const Renderer& renderer, const Camera* camera);
    /// That of the object's renderer, or else of the nearest one above it, or else of the default layer at order 0.
    static DrawOrder Of(const SceneObject& object, const Camera* camera);

    auto operator<=>(const DrawOrder&) const = default;

    /// A sorting group or the renderer itself.
    struct Level {
        SortKey key;
        std::vector<int> treePath;

        auto operator<=>(const Level&) const = default;
    };

    float cameraDepth = 0;      ///< Infinite for an overlay.
    std::vector<Level> levels;  ///< From the outermost group inwards.
};

}  // namespace Morwick
