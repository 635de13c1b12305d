#pragma once

#include <array>

#include "runtime/scene/component.h"

namespace Morwick {

/// Makes an object a rectangle that is placed by anchors in its parent's rectangle. It keeps the object's local
/// position at its pivot, and follows when that position is set directly.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    Vec2 Pivot() const { return _pivot; }
    /// The object stays where it is, so the rectangle moves.
    void SetPivot(Vec2 pivot);

    /// Where the pivot is, from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);

    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    Vec2 Size() const { return _size; }
    /// Sets the size whatever the anchors are.
    void SetSize(Vec2 size);

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return Rect::Between(-_size * _pivot, _size * (1.0F - _pivot)); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The point of the object's plane that lies over `worldPoint`, in its own space; none while it has no area.
    std::optional<Vec2> ToLocal(Vec2 worldPoint) const;
    bool ContainsWorldPoint(Vec2 worldPoint) const;

private:
    friend class SceneObject;
    friend class TreeBuilder;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    /// Works out the size and the object's position, and those of the rectangles below.
    void Place();
    void FollowObject();

    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Vec2 _size{100};
};

/// A component that sizes or places its own object, such as a canvas. In a new tree it does so before any creation
/// callback, so that every rectangle is right from the start.
struct IPlacesItself {
    virtual ~IPlacesItself() = default;
    virtual void PlaceItself() = 0;
};

}  // namespace Morwick
