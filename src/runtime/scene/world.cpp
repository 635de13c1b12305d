/*
 * Runs the living objects, which hang below one hidden top object. Enlist puts an enabled
 * component in the start queue and in the list of each phase that isn't plain for it; CallRunning
 * first runs the waiting starts and then walks one such list. What FreeLater queued stays in
 * memory until FreeDestroyed tells it, frees it and tidies the lists. Replacing a scene clears the
 * old roots the same way and then moves the new ones below the top.
 */
#include "runtime/scene/world.h"

#include <algorithm>
#include <utility>

#include "platform/memory.h"
#include "runtime/scene/scenes.h"

namespace Morwick {

World::World() : _top(std::make_unique<SceneObject>("")) { _top->_holdsRoots = _top->_activeInHierarchy = true; }

// A component enabled twice before its start is queued twice; RunStarts skips the second entry,
// because `_started` is set by then.
void World::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(component);
    for (std::uint8_t phase = 0; phase < Phases; ++phase) {
        const std::uint8_t bit = BitOf(static_cast<Phase>(phase));
        // `_listed` holds the lists the component is already in, so enabling it again doesn't have
        // it called twice in a phase.
        if (((component._listed | component._plain) & bit) != 0) continue;
        component._listed |= bit;
        _running[phase].emplace_back(component);
    }
}

void World::RunStarts() {
    while (!_unstarted.empty()) {
        // The batch is taken out first, so what an OnStart enlists goes into a new queue, which
        // the outer loop runs too. A component that isn't running is dropped unstarted, and a
        // later Enlist queues it again.
        for (const auto& component : std::exchange(_unstarted, {})) {
            if (!component || !component->_running || component->_started) continue;
            component->_started = true;
            component->Call(&Component::OnStart);
        }
    }
}

// The count is fixed at the beginning: with 3 listed, a fourth that a callback enlists waits for
// the next run of this phase. One that was listed before but hasn't started is passed over.
void World::CallRunning(Phase phase, void (Component::*callback)()) {
    RunStarts();
    std::vector<Handle<Component>>& running = _running[phase];
    // By index: a callback may enable more components.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = running[i].Get();
        if (component && component->_running && component->_started) component->Call(callback);
    }
}

void World::NotifyDestroyed(Component& component) {
    // Clearing `_created` before the call limits a component to one OnDestroyed, even when it was
    // queued both by itself and with its object.
    if (std::exchange(component._created, false)) component.Call(&Component::OnDestroyed);
}

void World::NotifyDestroyed(SceneObject& object) {
    // Both loops walk copies, since a callback that changes the object's lists would invalidate
    // their iterators.
    for (Component* component : std::vector(object._components)) NotifyDestroyed(*component);
    for (SceneObject* child : std::vector(object._children)) NotifyDestroyed(*child);
}

void World::NotifyAllDestroyed() {
    // The sizes are read again on each pass, because a callback may append. Components go first:
    // if telling object 0 queues a component, that one is told before object 1.
    for (std::size_t components = 0, objects = 0;
         components < _destroyedComponents.size() || objects < _destroyedObjects.size();) {
        if (components < _destroyedComponents.size()) {
            if (auto* component = _destroyedComponents[components++].GetInMemory()) NotifyDestroyed(*component);
        } else if (auto* object = _destroyedObjects[objects++].GetInMemory()) {
            NotifyDestroyed(*object);
        }
    }
}

void World::FreeDestroyed() {
    Scheduler::DropStopped();
    if (!_destroyedComponents.empty() || !_destroyedObjects.empty()) {
        // Everything is told before anything is freed, and the telling may destroy more.
        NotifyAllDestroyed();
        Scheduler::DropStopped();
        for (const auto& handle : std::exchange(_destroyedComponents, {})) {
            if (const Component* component = handle.GetInMemory()) {
                std::erase_if(component->_object->_ownedComponents,
                              [component](const auto& owned) { return owned.get() == component; });
            }
        }
        for (const auto& handle : std::exchange(_destroyedObjects, {})) {
            // Nobody takes what Detach hands over, so the object is freed here.
            if (SceneObject* object = handle.GetInMemory()) object->Detach();
        }
    }
    for (std::uint8_t phase = 0; phase < Phases; ++phase) {
        const std::uint8_t bit = BitOf(static_cast<Phase>(phase));
        // The bit is cleared together with the entry; if it stayed set, Enlist would take the
        // component for listed and it would never be called in this phase again.
        std::erase_if(_running[phase], [bit](const Handle<Component>& component) {
            if (!component) return true;
            if (component->_running && (component->_plain & bit) == 0) return false;
            component->_listed &= static_cast<std::uint8_t>(~bit);
            return true;
        });
    }
}

void World::DestroyRoots(bool includingKept) {
    const auto isDoomed = [includingKept](const SceneObject* root) {
        return includingKept || !root->_keptAcrossScenes;
    };
    // Again and again, because a dying component may leave new objects behind.
    while (std::ranges::any_of(_top->_children, isDoomed)) {
        std::vector<SceneObject*> doomed;
        std::ranges::copy_if(_top->_children, std::back_inserter(doomed), isDoomed);
        // All are disabled before any is destroyed, so that a component can still reach the others as it leaves.
        for (SceneObject* root : doomed) root->SetActive(false);
        for (SceneObject* root : doomed) root->Destroy();
        FreeDestroyed();
    }
}

Task<> World::ReplaceSceneLater(std::string key, std::unique_ptr<SceneObject> scene) {
    _replacements.push_back({std::move(key), std::move(scene)});
    return _replacements.back().done.GetTask();
}

void World::RunSceneReplacements() {
    // A replacement that is asked for during this loop lands in the new queue and waits for the
    // next call.
    for (Replacement& replacement : std::exchange(_replacements, {})) {
        ReplaceScene(replacement.key, std::move(replacement.scene));
        replacement.done.SetResult();
    }
}

void World::ReplaceScene(const std::string& key, std::unique_ptr<SceneObject> scene) {
    DestroyRoots(false);
    // The key changes before the signal, so listeners already read the new one, though the new
    // roots aren't in place yet. For the first scene the old key is empty and no signal is sent.
    const std::string unloaded = std::exchange(_activeKey, key);
    if (!unloaded.empty()) Dispatch<Scenes::UnloadedSignal>(unloaded);

    // Copied, because detaching the roots changes the scene's own list. Each step below covers all
    // roots before the next begins, so the first component refreshed finds the whole scene in
    // place.
    const std::vector<SceneObject*> roots = scene->_children;
    for (SceneObject* root : roots) _top->Adopt(root->Detach());
    std::vector<Handle<Component>> activated;
    for (SceneObject* root : roots) root->SpreadActivity(activated);
    for (SceneObject* root : roots) TreeBuilder::Place(*root);
    for (const auto& component : activated) {
        if (component) component->Refresh();
    }
    // What the old scene held is free now, but mostly in holes that the C library would keep.
    Platform::ReturnFreeMemory();
}

// Every created component hears OnQuit before the first one is destroyed. The replacements are
// cleared last, so one that a dying component asks for is dropped too.
void World::Quit() {
    _quitting = true;
    for (const auto& component : _top->FindAllInChildren<Component>()) {
        if (component && component->_created) component->Call(&Component::OnQuit);
    }
    DestroyRoots(true);
    _replacements.clear();
}

}  // namespace Morwick
