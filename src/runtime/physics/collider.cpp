/*
 * Tests flat shapes against each other and turns the overlaps into trigger events. Each collider
 * registers itself on creation and builds its world shape anew whenever it is asked, so a moved
 * object needs no update call. Every shape is a list of points with a radius, which lets one
 * overlap test serve boxes, circles, polygons and edges. `Step` finds the present contacts, swaps
 * them with those kept from the step before, and tells from the difference who entered, stayed or
 * left.
 */
#include "runtime/physics/collider.h"

#include <algorithm>

#include "runtime/scene/receivers.h"

namespace Morwick {

namespace {

struct Segment {
    Vec2 from, to;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Clamping keeps the nearest point on the segment. For (0, 0) to (2, 0) and the point (5, 4), t is
// 2.5, clamped to 1, and the distance to (2, 0) is 5. A segment without length counts as its start
// point, which also avoids dividing by zero.
float Distance(Vec2 point, const Segment& segment) {
    const Vec2 along = segment.to - segment.from;
    const float lengthSquared = glm::dot(along, along);
    const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - segment.from, along) / lengthSquared) : 0;
    return glm::distance(point, segment.from + along * t);
}

// Whether the ends lie strictly on opposite sides of the endless line. An end exactly on it gives
// 0 and so false; the end distances below cover that case.
bool Straddles(const Segment& segment, const Segment& line) {
    const Vec2 along = line.to - line.from;
    return Cross(along, segment.from - line.from) * Cross(along, segment.to - line.from) < 0;
}

float Distance(const Segment& a, const Segment& b) {
    if (Straddles(a, b) && Straddles(b, a)) return 0;
    // Segments that don't cross are nearest at an end of one of them, so four distances are
    // enough.
    return std::min({Distance(a.from, b), Distance(a.to, b), Distance(b.from, a), Distance(b.to, a)});
}

/// The side that starts at a point. The last point of an open path is a side without length.
Segment SideOf(const Shape& shape, std::size_t index) {
    // With three points, the side at index 2 leads back to point 0 when filled, and stays at point
    // 2 when open.
    const std::size_t afterLast = shape.filled ? 0 : index;
    return {shape.points[index], shape.points[index + 1 < shape.points.size() ? index + 1 : afterLast]};
}

// Counts the sides crossed to the right of the point; an odd count is inside. In a square from (0,
// 0) to (2, 2), the point (1, 1) crosses just the side at x = 2. An open path encloses nothing.
bool Encloses(const Shape& shape, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; shape.filled && i < shape.points.size(); ++i) {
        const auto [from, to] = SideOf(shape, i);
        // Treats a corner at the point's height as below it, so two sides meeting there aren't
        // both counted by mistake. It also skips level sides, which would divide by zero below.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
    }
    return inside;
}

// Shared edges count, as they do in `Shape::Overlaps`.
bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.Max().x && b.x <= a.Max().x && a.y <= b.Max().y && b.y <= a.Max().y;
}

/// `own` is on an object with a trigger receiver, and overlaps `other`.
struct Contact {
    // The pair has a direction: when both objects listen, each gets a contact of its own.
    Handle<Collider> own, other;

    bool operator==(const Contact&) const = default;
};

struct PhysicsState {
    // In order of creation. Handles of destroyed colliders stay until `Physics::Colliders` drops
    // them.
    std::vector<Handle<Collider>> colliders;
    std::vector<Contact> contacts;
};

std::vector<Contact> FindContacts() {
    const auto colliders = Physics::Colliders();
    const auto listens = [](const Handle<Collider>& collider) {
        return HasReceiver<ITriggerReceiver>(collider->Object());
    };
    // Spares building any shape when nobody would hear of a contact.
    if (std::ranges::none_of(colliders, listens)) return {};

    struct Placed {
        Collider* collider;
        const Body* body;
        Shape shape;
        Rect bounds;
    };
    std::vector<Placed> placed;
    for (const auto& collider : colliders) {
        const Body* body = collider->Object().FindInParents<Body>();
        // Left out altogether, so a static collider is neither `own` nor `other`.
        if (body && body->GetBodyType() == BodyType::Static) continue;
        Shape shape = collider->WorldShape();
        const Rect bounds = shape.Bounds();
        placed.push_back({collider.Get(), body, std::move(shape), bounds});
    }

    std::vector<Contact> contacts;
    for (const Placed& own : placed) {
        if (!listens(own.collider)) continue;
        for (const Placed& other : placed) {
            if (!Touch(own.bounds, other.bounds)) continue;
            // The null check matters: two colliders without a body would otherwise pass for parts
            // of the same one.
            if (&own.collider->Object() == &other.collider->Object() || (own.body && own.body == other.body)) continue;
            if (!own.collider->IsTrigger() && !other.collider->IsTrigger()) continue;
            if (own.shape.Overlaps(other.shape)) contacts.push_back({own.collider, other.collider});
        }
    }
    return contacts;
}

}  // namespace

Rect Shape::Bounds() const {
    if (points.empty()) return {};
    Vec2 min = points[0];
    Vec2 max = points[0];
    for (const Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // A circle at (3, 4) with radius 2 gives (1, 2) to (5, 6).
    return Rect::Between(min - radius, max + radius);
}

bool Shape::Overlaps(const Shape& other) const {
    if (points.empty() || other.points.empty()) return false;
    // One point is enough: if no sides meet, a shape lies wholly inside or wholly outside the
    // other's outline.
    if (Encloses(*this, other.points[0]) || Encloses(other, points[0])) return true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = 0; j < other.points.size(); ++j) {
            // Touching counts: circles of radius 1 and 2 whose centres are 3 apart overlap.
            if (Distance(SideOf(*this, i), SideOf(other, j)) <= radius + other.radius) return true;
        }
    }
    return false;
}

void Collider::Describe(Type<Collider>& type) {
    type.Field("offset", &Collider::_offset)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("rayTarget", &Collider::_rayTarget);
}

void Collider::OnCreated() { PerRun<PhysicsState>().colliders.emplace_back(this); }

Shape Collider::ToWorld(Shape local) const {
    const Vec2 scale = glm::abs(Vec2(Object().WorldScale()));
    // An object flattened to nothing gets a shape without points, which overlaps nothing.
    if (scale.x == 0 || scale.y == 0) return {};
    for (Vec2& point : local.points) point = Object().ToWorld(Vec3(point + _offset, 0));
    // The scale was made positive above, so mirroring can't turn the radius negative: a scale of
    // (2, -3) takes 0.5 to 1.5.
    local.radius *= std::max(scale.x, scale.y);
    return local;
}

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::_size); }

Shape BoxCollider::WorldShape() const {
    const Vec2 half = _size / 2.0F;
    // The corners go around the outline in order; swapping two would make the sides cross.
    return ToWorld({{-half, {-half.x, half.y}, half, {half.x, -half.y}}, 0, true});
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::_radius);
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>().Field("points", &PolygonCollider::_points);
}

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
    type.Base<Collider>().Field("points", &EdgeCollider::_points).Field("radius", &EdgeCollider::_radius);
}

void Body::Describe(Type<Body>& type) { type.Field("bodyType", &Body::_bodyType); }

namespace Physics {

std::vector<Handle<Collider>> Colliders() {
    auto& all = PerRun<PhysicsState>().colliders;
    // Must come before the filter, which dereferences every handle.
    std::erase(all, nullptr);
    std::vector<Handle<Collider>> enabled;
    std::ranges::copy_if(all, std::back_inserter(enabled), [](const auto& one) { return one->IsActiveAndEnabled(); });
    return enabled;
}

std::vector<Handle<Collider>> Overlapping(const Shape& shape) {
    auto colliders = Colliders();
    std::erase_if(colliders, [&](const auto& collider) { return !collider->WorldShape().Overlaps(shape); });
    return colliders;
}

Collider* ColliderAt(Vec2 worldPoint) {
    const auto found = Overlapping({{worldPoint}});
    const auto depth = [](const Handle<Collider>& collider) { return collider->Object().Position().z; };
    // At equal depth the collider created first wins, since the first minimum is taken.
    return found.empty() ? nullptr : std::ranges::min(found, {}, depth).Get();
}

void Step() {
    const auto now = FindContacts();
    // The new contacts are stored before any receiver runs. A pair found in steps 1 to 3 gets
    // enter, stay, stay, and then exit in step 4.
    const auto before = std::exchange(PerRun<PhysicsState>().contacts, now);

    for (const Contact& contact : before) {
        // A destroyed collider leaves a null handle, so its contact ends without an exit.
        if (!contact.own || !contact.other || std::ranges::find(now, contact) != now.end()) continue;
        SendTo(contact.own->Object(), &ITriggerReceiver::OnTriggerExit, *contact.other);
    }
    for (const Contact& contact : now) {
        // An earlier receiver may have taken either of them out of play.
        if (!contact.own->IsActiveAndEnabled() || !contact.other->IsActiveAndEnabled()) continue;
        const bool isNew = std::ranges::find(before, contact) == before.end();
        SendTo(contact.own->Object(), isNew ? &ITriggerReceiver::OnTriggerEnter : &ITriggerReceiver::OnTriggerStay,
               *contact.other);
    }
}

}  // namespace Physics

}  // namespace Morwick
