#pragma once

#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/core/task.h"
#include "runtime/scene/component.h"

/// The one loaded scene, together with the objects that survive loads.
namespace Morwick::Scenes {

/// Loads the scene with this key ("scenes/Splash") and, at the end of a frame, once its pictures and sounds are
/// decoded, puts it in place of the present one. The task completes after the new scene's creation and enable
/// callbacks and before its starts. When it fails, the present scene stays.
Task<> LoadAsync(std::string key);

/// Puts a scene in place at once. Only between frames: for start-up and tests.
void Load(const std::string& key);
/// The same from a scene's data, `{"objects": [...]}`.
void Load(const std::string& key, const Data& scene);

/// The key of the present scene, and its name, which is the key without "scenes/".
const std::string& ActiveKey();
std::string ActiveName();

/// Raised with a scene's key once its objects are gone, before the next scene is created.
struct UnloadedSignal : Signal<const std::string&> {};

/// The parent of all roots. It is not itself an object of the scene.
const SceneObject& Top();

/// The first `T` on an active object, or null.
template <class T>
T* Find(Search search = Search::ActiveOnly) {
    return Top().FindInChildren<T>(search);
}

template <class T>
std::vector<Handle<T>> FindAll(Search search = Search::ActiveOnly) {
    return Top().FindAllInChildren<T>(search);
}

/// The first active object whose path ends with `path` ("Close", "Panel/Close"), or null.
SceneObject* FindObject(std::string_view path);
/// The first active object with this tag, or null.
SceneObject* FindWithTag(std::string_view tag);

/// True from just before the components' `OnQuit`.
bool IsQuitting();

}  // namespace Morwick::Scenes
