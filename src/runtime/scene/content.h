#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/data.h"
#include "runtime/core/errors.h"
#include "runtime/core/resource.h"
#include "runtime/core/task.h"

namespace Morwick {

/// Content that is missing or can't be read. The message names the key or the file.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One row of the content manifest.
struct ContentEntry {
    std::string key;
    std::string kind;
    std::string path;  ///< Of its file; empty when it has none.
    std::vector<std::string> labels;
    Data details;  ///< The whole row.
};

/// The built content, by key. A key has one object at a time: a configuration asset stays for the run, and anything
/// else for as long as somebody holds it.
namespace Content {

/// Reads the manifest in `folder`. Throws `ContentError`.
void Open(const std::string& folder);
/// The folder that was opened last.
const std::string& Folder();

/// Makes the asset of one row. It is quick: heavy decoding belongs in `Resource::Prepare`.
using Loader = std::function<Asset<Resource>(const ContentEntry&)>;
void SetLoader(const std::string& kind, Loader loader);

/// Null for an unknown key.
const ContentEntry* FindEntry(const std::string& key);
/// All rows, in the manifest's order.
std::vector<const ContentEntry*> Entries();

/// Adds or replaces a scene, template or configuration asset (`kind`) that has no file. For tests and tools.
void Define(const std::string& key, const std::string& kind, Data document);
/// Adds or replaces a ready-made asset, and keeps it for the run. For tests and tools.
void Define(const std::string& key, Asset<Resource> asset);
/// Forgets a key, as if the content lacked it. For tests and tools.
void Remove(const std::string& key);

/// The JSON of a scene, template or configuration asset. Throws `ContentError`.
Data ReadDocument(const std::string& key);

/// Throws `ContentError`.
Asset<Resource> LoadResource(const std::string& key);
/// Completes on a later frame, once the asset and the pictures and sounds that it holds are decoded.
Task<Asset<Resource>> LoadResourceAsync(std::string key);

/// Runs `load`, and answers every asset that it asked for, except those behind a configuration asset: a catalog's
/// pictures are decoded when they are shown, not all at once.
std::vector<Asset<Resource>> CollectLoads(const std::function<void()>& load);
/// Prepares the assets, and completes on a later frame when all are ready.
Task<> WhenReady(std::vector<Asset<Resource>> assets);

[[noreturn]] void ThrowWrongType(const std::string& key, const std::type_info& wanted);

/// Throws `ContentError`, also for an asset of another type.
template <class T>
Asset<T> Load(const std::string& key) {
    if (auto asset = AssetAs<T>(LoadResource(key))) return asset;
    ThrowWrongType(key, typeid(T));
}

/// An asset by name; none when the content has no such key or it is of another type.
template <class T>
Asset<T> Find(const std::string& key) {
    return FindEntry(key) ? AssetAs<T>(LoadResource(key)) : nullptr;
}

}  // namespace Content

}  // namespace Morwick
