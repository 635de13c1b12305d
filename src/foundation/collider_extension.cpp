/*
 * Converts between a collider's own measures and those of the world, for setting a box's size and
 * for reading a collider's points.
 */
#include "foundation/collider_extension.h"

namespace Morwick::ColliderExtension {

namespace {

std::vector<Vec2> InWorld(const SceneObject& object, std::vector<Vec2> points) {
    // The points are a copy, so the collider keeps its own.
    for (Vec2& point : points) point = object.ToWorld({point, 0});
    return points;
}

}  // namespace

void AdjustSize(BoxCollider& box, Vec2 size) {
    const Vec3 scale = box.Object().WorldScale();
    // Dividing cancels the object's scale: a width of 6 at scale 2 is stored as 3. An axis with a
    // zero or negative scale takes the size as it is, which also avoids dividing by zero.
    box.SetSize({scale.x > 0 ? size.x / scale.x : size.x, scale.y > 0 ? size.y / scale.y : size.y});
}

std::vector<Vec2> GetWorldColliderPoints(const Collider& collider) {
    const SceneObject& object = collider.Object();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec2 centre = object.ToWorld({box->Offset(), 0});
        const Vec2 half = box->Size() / 2.0F;
        // The corners come row by row, not around the outline, so joining them in this order would
        // cross the box.
        return {centre + Vec2(-half.x, half.y), centre + half, centre - half, centre + Vec2(half.x, -half.y)};
    }
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider))
        return InWorld(object, polygon->Points());
    if (const auto* edge = dynamic_cast<const EdgeCollider*>(&collider)) return InWorld(object, edge->Points());
    throw ArgumentError(fmt::format("Collider type {} is not valid!", collider.GetType().ShortName()));
}

}  // namespace Morwick::ColliderExtension
