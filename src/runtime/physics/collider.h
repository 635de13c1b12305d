#pragma once

#include <vector>

#include "runtime/scene/component.h"

namespace Morwick {

/// A path or a filled outline in the world, thickened by a radius. A circle is a path of one point.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;
    bool filled = false;

    Rect Bounds() const;
    bool Overlaps(const Shape& other) const;
};

/// A flat shape that follows its object's position, rotation and scale, for rays, queries and triggers. Its measures
/// are in the object's own space, which under a canvas means reference pixels. Nothing is ever pushed by one.
class Collider : public Component {
public:
    /// Fields: `offset`, `isTrigger`, `rayTarget`.
    static void Describe(Type<Collider>& type);

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    /// Two colliders report meeting when at least one of them is a trigger. True at first.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// Whether the pointer can hit it; it then sorts by the `DrawOrder` of its object. True at first.
    bool IsRayTarget() const { return _rayTarget; }
    void SetRayTarget(bool rayTarget) { _rayTarget = rayTarget; }

    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(Vec2 worldPoint) const { return WorldShape().Overlaps({{worldPoint}}); }
    bool Overlaps(const Collider& other) const { return WorldShape().Overlaps(other.WorldShape()); }

protected:
    /// Takes points and a radius around the offset to the world. A radius grows with the larger of the two scales.
    Shape ToWorld(Shape local) const;

private:
    void OnCreated() override;

    Vec2 _offset{0};
    bool _isTrigger = true;
    bool _rayTarget = true;
};

class BoxCollider final : public Collider {
public:
    /// Field: `size`.
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Shape WorldShape() const override;

private:
    Vec2 _size{1};
};

class CircleCollider final : public Collider {
public:
    /// Field: `radius`.
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    Shape WorldShape() const override { return ToWorld({{Vec2(0)}, _radius}); }

private:
    float _radius = 0.5F;
};

/// A filled outline, which need not be convex.
class PolygonCollider final : public Collider {
public:
    /// Field: `points`.
    static void Describe(Type<PolygonCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    Shape WorldShape() const override { return ToWorld({_points, 0, true}); }

private:
    std::vector<Vec2> _points;
};

/// An open path, and everything within a radius of it.
class EdgeCollider final : public Collider {
public:
    /// Fields: `points`, `radius`.
    static void Describe(Type<EdgeCollider>& type);

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    Shape WorldShape() const override { return ToWorld({_points, _radius}); }

private:
    std::vector<Vec2> _points;
    float _radius = 0;
};

enum class BodyType { Kinematic, Static };

/// Groups the colliders on and below its object: they don't meet each other, and while it is static they meet nothing.
/// Colliders need no body to report triggers.
class Body final : public Component {
public:
    /// Field: `bodyType`.
    static void Describe(Type<Body>& type);

    BodyType GetBodyType() const { return _bodyType; }
    void SetBodyType(BodyType type) { _bodyType = type; }
    /// Keeps the depth.
    void MoveTo(Vec2 worldPosition) { Object().SetPosition(Vec3(worldPosition, Object().Position().z)); }

private:
    BodyType _bodyType = BodyType::Kinematic;
};

/// Hears, in the fixed step, when a collider of its own object meets another. Switching either collider off parts
/// them; nothing is reported about a destroyed one, or to a disabled component.
struct ITriggerReceiver {
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step while they overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// Queries over the enabled colliders.
namespace Physics {

/// In order of creation.
std::vector<Handle<Collider>> Colliders();
std::vector<Handle<Collider>> Overlapping(const Shape& shape);
/// The collider at this point with the lowest z, or null.
Collider* ColliderAt(Vec2 worldPoint);

/// Reports the triggers. For the frame loop.
void Step();

}  // namespace Physics

}  // namespace Morwick
