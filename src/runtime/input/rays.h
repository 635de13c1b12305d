#pragma once

#include <optional>
#include <vector>

#include "runtime/input/pointer_event.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// A source of ray hits of its own making. While enabled it is asked after every graphic and collider.
class Raycaster : public Component {
public:
    virtual std::optional<RayHit> Cast(Vec2 screenPoint) = 0;

protected:
    /// A class that overrides this calls it too.
    void OnCreated() override;
};

/// Finds what lies under a point of the screen: graphics and colliders that are ray targets, in reverse draw order.
namespace Rays {

/// What a press at this point would land on.
RayHit Cast(Vec2 screenPoint);
/// Everything under the point, topmost first.
std::vector<RayHit> CastAll(Vec2 screenPoint);

/// Lets rays pass through all canvases until `RestoreInterface`, or until `owner` is destroyed.
void IgnoreInterface(const Tracked& owner);
void RestoreInterface();

/// Where an object's middle is on the screen: that of its collider or rectangle, or else its position.
Vec2 ScreenPointOf(const SceneObject& object);
/// A point of the screen in the world of the camera or canvas that shows `object`, at the object's depth.
Vec3 WorldPointFor(const SceneObject& object, Vec2 screenPoint);

}  // namespace Rays

}  // namespace Morwick
