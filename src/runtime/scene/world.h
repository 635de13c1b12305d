#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/component.h"
#include "runtime/scene/template.h"

// The inside of the scene system, for the frame loop and this folder only.

namespace Morwick {

/// Builds inert trees, from data or as copies, and brings them to life.
class TreeBuilder {
public:
    static std::unique_ptr<SceneObject> BuildObject(const Data& object);
    /// Answers an object that holds the scene's roots.
    static std::unique_ptr<SceneObject> BuildScene(const Data& scene);
    static SceneObject& Instantiate(const SceneObject& original, const Placement& placement);
    /// Sizes the canvases and rectangles of a tree that has just got its parent.
    static void Place(SceneObject& object);

private:
    struct UnreadComponent {
        Component* component;
        const Data* fields;
    };

    void Fill(SceneObject& object, const Data& data);
    /// Reads the object's own members, and answers its children, if it has any.
    static const Data::List* ReadMembers(SceneObject& object, const Data& data);
    void AddChild(SceneObject& parent, const Data& data);
    void AddComponent(SceneObject& object, const Data& data);
    void ReadFields() const;
    static std::unique_ptr<SceneObject> CopyShape(const SceneObject& original, CopyContext& context);
    static void CopyFields(const SceneObject& original, const CopyContext& context);

    std::vector<UnreadComponent> _unread;
};

/// The living objects, and the phases of the frame that call them.
class World {
public:
    static World& Instance() { return PerRun<World>(); }

    World();

    SceneObject& Top() { return *_top; }
    const std::string& ActiveKey() const { return _activeKey; }
    bool IsQuitting() const { return _quitting; }

    /// Has a component that was just enabled started and updated.
    void Enlist(Component& component);
    void FreeLater(SceneObject& object) { _destroyedObjects.emplace_back(object); }
    void FreeLater(Component& component) { _destroyedComponents.emplace_back(component); }
    /// Completes once the scene is in place, at the end of this frame.
    Task<> ReplaceSceneLater(std::string key, std::unique_ptr<SceneObject> scene);
    void ReplaceScene(const std::string& key, std::unique_ptr<SceneObject> scene);

    void RunStarts();
    void RunFixedUpdates() { CallRunning(FixedUpdates, &Component::OnFixedUpdate); }
    void RunUpdates() { CallRunning(Updates, &Component::OnUpdate); }
    void RunLateUpdates() { CallRunning(LateUpdates, &Component::OnLateUpdate); }
    void FreeDestroyed();
    void RunSceneReplacements();
    void Quit();

private:
    struct Replacement {
        std::string key;
        std::unique_ptr<SceneObject> scene;
        TaskSource<> done;
    };

    /// The phases that update components, each with a list of those that may do something in it.
    enum Phase : std::uint8_t { FixedUpdates, Updates, LateUpdates, Phases };
    static constexpr std::uint8_t BitOf(Phase phase) {
        constexpr std::array<std::uint8_t, Phases> Bits{Component::FixedUpdateBit, Component::UpdateBit,
                                                        Component::LateUpdateBit};
        return Bits[phase];
    }

    void CallRunning(Phase phase, void (Component::*callback)());
    void DestroyRoots(bool includingKept);
    static void NotifyDestroyed(SceneObject& object);
    static void NotifyDestroyed(Component& component);
    /// Tells everything that was destroyed, also what the telling destroys.
    void NotifyAllDestroyed();

    std::unique_ptr<SceneObject> _top;
    std::string _activeKey;
    bool _quitting = false;
    std::vector<Handle<Component>> _unstarted;
    std::array<std::vector<Handle<Component>>, Phases> _running;
    std::vector<Handle<SceneObject>> _destroyedObjects;
    std::vector<Handle<Component>> _destroyedComponents;
    std::vector<Replacement> _replacements;
};

}  // namespace Morwick
