#pragma once

#include <unordered_map>

#include "runtime/scene/component.h"

namespace Morwick {

class Canvas;
class CanvasGroup;
class FlattenWhileMoving;
class Graphic;
class Mask;

/// The components of one object that matter to a canvas. They enter themselves here, which spares the walk over the
/// interface a search through every object's components in every frame.
struct CanvasParts {
    static const CanvasParts& Of(const SceneObject& object);

    template <class Part>
    static void Enter(Part* CanvasParts::*slot, Part& part) {
        All()[&part.Object()].*slot = &part;
    }

    template <class Part>
    static void Leave(Part* CanvasParts::*slot, Part& part) {
        const auto found = All().find(&part.Object());
        if (found == All().end() || found->second.*slot != &part) return;
        found->second.*slot = nullptr;
        if (found->second == CanvasParts{}) All().erase(found);
    }

    bool operator==(const CanvasParts&) const = default;

    Canvas* canvas = nullptr;  ///< Also while it is disabled; the others only while they are enabled.
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    FlattenWhileMoving* flatten = nullptr;

private:
    using Table = std::unordered_map<const SceneObject*, CanvasParts>;
    static Table& All() { return PerRun<Table>(); }
};

inline const CanvasParts& CanvasParts::Of(const SceneObject& object) {
    static constexpr CanvasParts None;
    const auto found = All().find(&object);
    return found == All().end() ? None : found->second;
}

}  // namespace Morwick
