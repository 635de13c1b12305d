#pragma once

#include "runtime/core/resource.h"
#include "runtime/scene/component.h"

namespace Morwick {

/// An inert tree of objects: it can be read and copied, but none of its callbacks ever runs.
class Template : public Resource {
public:
    /// Builds the tree of one object. Throws `FormatError` naming the object's path and the field.
    explicit Template(const Data& object);

    SceneObject& Root() const { return *_root; }

private:
    std::unique_ptr<SceneObject> _root;
};

/// Where a new copy goes. Without a position it has the original's local pose, or with `Keep::WorldPose` the
/// original's world pose.
struct Placement {
    Placement() = default;
    Placement(SceneObject* parent, Keep keep = Keep::LocalPose) : parent(parent), keep(keep) {}
    Placement(SceneObject& parent, Keep keep = Keep::LocalPose) : Placement(&parent, keep) {}
    Placement(const Handle<SceneObject>& parent, Keep keep = Keep::LocalPose) : Placement(parent.Get(), keep) {}
    Placement(SceneObject* parent, Vec3 worldPosition) : parent(parent), worldPosition(worldPosition) {}

    SceneObject* parent = nullptr;
    Keep keep = Keep::LocalPose;
    std::optional<Vec3> worldPosition;
};

/// Copies an object of a template or of the scene, with its described fields and its descendants. References inside
/// the copy point into the copy. It is placed, then created and enabled, before this returns; it starts later.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});
/// Throws `MissingObjectError` for an empty asset.
SceneObject& Instantiate(const Asset<Template>& original, const Placement& placement = {});

/// Instantiates a template and answers the `T` on the copy's root.
template <class T>
T& Instantiate(const Asset<Template>& original, const Placement& placement = {}) {
    return Instantiate(original, placement).Get<T>();
}

/// Instantiates a component's object and answers the `T` on the copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    return Instantiate(original.Object(), placement).template Get<T>();
}

}  // namespace Morwick
