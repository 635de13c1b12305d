#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "runtime/core/handle.h"
#include "runtime/core/math.h"
#include "runtime/core/reflection.h"

namespace Morwick {

class Component;
class RectTransform;

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search enters objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene tree: a name, a pose (its transform), components and children.
/// Its parent owns it; keep a `Handle` to it, not a pointer.
class SceneObject final : public Tracked {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new, empty and active object in the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    // Life

    bool IsActiveSelf() const { return _activeSelf; }
    /// Always false inside a template.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Disables it and takes it out of its parent's children at once; frees it at the frame's end. Harmless twice.
    void Destroy();
    /// Makes this object a root that survives scene loads.
    void KeepAcrossScenes();

    // Tree. Sibling order is draw order.

    /// Null for a root.
    SceneObject* Parent() const { return _parent && !_parent->_holdsRoots ? _parent : nullptr; }
    /// The parent, or for the root of a scene the object that holds all its roots.
    SceneObject* Container() const { return _parent; }
    /// Becomes the last child of `parent`, or a root. Under a parent of scale 0 it keeps its local pose.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// The live list: copy it before a loop that destroys or moves children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws when the index is out of range.
    SceneObject& Child(int index) const;
    /// A descendant by its path of names, such as "Panel/Close" (".." goes up); null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    /// True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DestroyChildren();

    // Pose

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    /// The angles as they were set, each wrapped into [0, 360).
    Vec3 LocalEuler() const { return _localEuler; }
    void SetLocalEuler(Vec3 degrees);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// Exact while the ancestors turn about z only.
    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
    /// An axis of scale 0 gives 0, never NaN.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Set whenever the world pose changes, and cleared only by `ClearChanged`.
    bool HasChanged() const { return _changed; }
    void ClearChanged();

    /// Null unless the object is a rectangle of the interface.
    RectTransform* FindRect() const { return _rect; }
    /// Throws when it isn't.
    RectTransform& GetRect() const;

    // Components. `T` may be a base class or an interface; all searches go in component order, depth first.

    const std::vector<Component*>& Components() const { return _components; }

    /// On an active object the new component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    template <class T>
    T* Find() const {
        for (auto* component : ComponentsFor<T>()) {
            if (auto* found = As<T>(component)) return found;
        }
        return nullptr;
    }

    /// Throws `MissingObjectError` when there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissingComponent(typeid(T));
    }

    template <class T>
    std::vector<Handle<T>> FindAll() const {
        std::vector<Handle<T>> all;
        for (auto* component : ComponentsFor<T>()) {
            if (auto* found = As<T>(component)) all.emplace_back(found);
        }
        return all;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* FindInParents() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* found = object->Find<T>()) return found;
        }
        return nullptr;
    }

    /// Searches this object, then its descendants.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const {
        if (T* found = Find<T>()) return found;
        for (const SceneObject* child : _children) {
            if (search == Search::ActiveOnly && !child->_activeSelf) continue;
            if (T* found = child->FindInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Handle<T>> all = FindAll<T>();
        for (const SceneObject* child : _children) {
            if (search == Search::ActiveOnly && !child->_activeSelf) continue;
            for (auto& found : child->FindAllInChildren<T>(search)) all.push_back(std::move(found));
        }
        return all;
    }

private:
    friend class Component;
    friend class RectTransform;
    friend class TreeBuilder;
    friend class World;

    /// A component of a final class is one exactly when its dynamic type is that class, which is much quicker to tell
    /// than a cast that searches the bases; searches of the layout and the canvas run in every frame.
    template <class T, class C>
    static T* As(C* component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<C, T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    /// Defers the need for a complete `Component` to where a search is used.
    template <class T>
    const std::vector<std::conditional_t<sizeof(T) != 0, Component, T>*>& ComponentsFor() const {
        return _components;
    }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(const TypeInfo& type);
    void RefreshActivity();
    void SpreadActivity(std::vector<Handle<Component>>& affected);
    void MarkTreeDestroyed();
    void InvalidatePose();

    std::string _name;
    std::string _tag;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _holdsRoots = false;
    bool _keptAcrossScenes = false;
    bool _destroying = false;

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<SceneObject>> _ownedChildren;  ///< In no order.
    std::vector<Component*> _components;
    std::vector<std::unique_ptr<Component>> _ownedComponents;  ///< Includes the destroyed, until they are freed.
    RectTransform* _rect = nullptr;

    Vec3 _localPosition{0};
    Vec3 _localScale{1};
    Vec3 _localEuler{0};
    Quat _localRotation{1, 0, 0, 0};
    bool _changed = true;
    mutable bool _poseStale = true;
    mutable Mat4 _localToWorld{1};
};

}  // namespace Morwick
