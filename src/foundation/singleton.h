#pragma once

#include <mutex>

#include "runtime/scene/scenes.h"

namespace Morwick {

namespace Common {

/// The base of a component `T` of which the app wants one, reachable from anywhere.
template <class T>
class Singleton : public Component {
public:
    /// The active `T` of the scene, which goes with that scene; or else a new one, which stays for the run.
    static Handle<T> Instance() {
        auto& slot = PerRun<Slot>();
        const std::scoped_lock lock(slot.mutex);
        if (!slot.instance) slot.instance = Scenes::Find<T>();
        if (!slot.instance) {
            auto& object = SceneObject::Create(NameOfType(typeid(T)) + " (Singleton)");
            object.KeepAcrossScenes();
            slot.instance = object.Add<T>();
        }
        return slot.instance;
    }

private:
    struct Slot {
        std::recursive_mutex mutex;  ///< The new component may ask for the instance while it is being created.
        Handle<T> instance;
    };
};

}  // namespace Common

/// A single-instance component that is absent, rather than made anew, once the app is quitting.
template <class T>
class Singleton : public Common::Singleton<T> {
public:
    static Handle<T> Instance() {
        if (!Scenes::IsQuitting()) return Common::Singleton<T>::Instance();
        Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", NameOfType(typeid(T)));
        return nullptr;
    }
};

template <class T>
using SerializedSingleton = Singleton<T>;

}  // namespace Morwick
