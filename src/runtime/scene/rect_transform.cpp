/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position for the
 * object. Setters that affect the size end in `Place`, which works out this rectangle from its
 * parent's and then does the same for the child rectangles, so parents must be right before their
 * children. `SetAnchoredPosition` writes the object's position directly, and `FollowObject` goes
 * the other way.
 */
#include "runtime/scene/rect_transform.h"

#include <cmath>
#include <utility>

namespace Morwick {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("pivot", &RectTransform::_pivot)
        .Field("position", &RectTransform::_anchoredPosition)
        .Field("size", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot) return;
    // Must come before `Place`, which would otherwise move the object to suit the old anchored
    // position.
    FollowObject();
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    SceneObject& object = Object();
    const Vec3 local(AnchorPoint() + position, object._localPosition.z);
    if (std::exchange(object._localPosition, local) != local) object.InvalidatePose();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Place();
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin)); }

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Uses the size delta just set. Offsets (10, 10) and (110, 60) give a delta of (100, 50) and,
    // with a centred pivot, the position (60, 35).
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    const SceneObject& object = Object();
    return {object.ToWorld({min, 0}), object.ToWorld({min.x, max.y, 0}), object.ToWorld({max, 0}),
            object.ToWorld({max.x, min.y, 0})};
}

std::optional<Vec2> RectTransform::ToLocal(Vec2 worldPoint) const {
    const Mat4& matrix = Object().LocalToWorld();
    const Vec2 xAxis = matrix[0];
    const Vec2 yAxis = matrix[1];
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(xAxis, yAxis);
    // Also turns away infinite, NaN and denormal areas, which would make the division below
    // meaningless.
    if (!std::isnormal(area)) return std::nullopt;
    const Vec2 offset = worldPoint - Vec2(matrix[3]);
    // Solves for the two axes by Cramer's rule. With axes (2, 0) and (0, 4) the area is 8, and an
    // offset of (6, 8) gives (24, 16) / 8 = (3, 2).
    return Vec2(cross(offset, yAxis), cross(xAxis, offset)) / area;
}

bool RectTransform::ContainsWorldPoint(Vec2 worldPoint) const {
    const auto local = ToLocal(worldPoint);
    return local && LocalRect().Contains(*local);
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    return parent && parent->FindRect() ? parent->FindRect()->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks a point within the span of the anchors. Across a parent from -100 to 100,
    // anchors 0.25 and 0.75 with pivot 0.5 give -100 + 200 * 0.5 = 0.
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place() {
    _size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    SetAnchoredPosition(_anchoredPosition);
    for (const SceneObject* child : Object().Children()) {
        if (child->FindRect()) child->FindRect()->Place();
    }
}

void RectTransform::FollowObject() { _anchoredPosition = Vec2(Object().LocalPosition()) - AnchorPoint(); }

}  // namespace Morwick
