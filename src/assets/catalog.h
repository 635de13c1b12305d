#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/core/errors.h"
#include "runtime/core/task.h"

namespace Morwick {

/// A fixed table of entries by case-sensitive id, with one cached model for each id that has been loaded.
template <class Entry, class Model>
class Catalog {
public:
    using Factory = Task<std::shared_ptr<Model>> (*)(Entry entry);

    Catalog(std::string name, Factory create) : _name(std::move(name)), _create(create) {}

    /// The first entry of an id wins.
    void Add(const std::string& id, const Entry& entry) { _collection.emplace(id, entry); }

    const Entry& At(const std::string& id) const {
        const auto entry = _collection.find(id);
        if (entry == _collection.end()) throw KeyNotFoundError(fmt::format("'{}' is not in '{}'", id, _name));
        return entry->second;
    }

    /// Null for an unknown id. Requests that overlap each get a model of their own, and the first is cached.
    Task<std::shared_ptr<Model>> Load(std::string id) {
        if (const auto cached = _loadedCollection.find(id); cached != _loadedCollection.end()) co_return cached->second;
        if (!_collection.contains(id)) co_return nullptr;
        const auto creation = _create(At(id));
        const std::shared_ptr<Model> model = co_await creation;
        _loadedCollection.emplace(id, model);
        co_return model;
    }

    /// Takes a copy of the id, which may belong to the very model that goes.
    void Forget(std::string id) { _loadedCollection.erase(id); }  // NOLINT(performance-unnecessary-value-param)

private:
    std::string _name;
    Factory _create;
    std::unordered_map<std::string, Entry> _collection;
    std::unordered_map<std::string, std::shared_ptr<Model>> _loadedCollection;
};

}  // namespace Morwick
