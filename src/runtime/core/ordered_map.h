/*
 * Stores pairs in one vector and searches it from the front, so keys need equality but no hash or
 * ordering. Both at and operator[] go through Find and differ on a missing key: the first throws,
 * the second appends a default value.
 */
#pragma once

#include <utility>
#include <vector>

#include "runtime/core/errors.h"

namespace Morwick {

/// A small map that keeps its entries in the order they were added or authored. Look-ups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Entries are taken as given: a repeated key stays twice, Find sees the first, and erase
    // removes both.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        for (const auto& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw KeyNotFoundError("The given key was not present in the map");
    }
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        // Appending may move the storage, so pointers, references and iterators obtained earlier
        // may stop being valid.
        return _entries.emplace_back(key, Value{}).second;
    }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

}  // namespace Morwick
