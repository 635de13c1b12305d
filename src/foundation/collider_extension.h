#pragma once

#include "runtime/physics/collider.h"

namespace Morwick::ColliderExtension {

/// Gives the box this size in the world, along each axis whose scale is positive.
void AdjustSize(BoxCollider& box, Vec2 size);

/// The points of a polygon or an edge in the world. For a box: its top left, top right, bottom left and bottom right
/// corners, neither scaled nor rotated, around its centre in the world. Throws `ArgumentError` for any other collider.
std::vector<Vec2> GetWorldColliderPoints(const Collider& collider);

}  // namespace Morwick::ColliderExtension
