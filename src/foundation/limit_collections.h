#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

#include "runtime/core/errors.h"

namespace Morwick {

namespace Detail {

inline int PositiveLimit(int limit) {
    if (limit <= 0) throw ArgumentError("Limit should be a positive value");
    return limit;
}

}  // namespace Detail

/// A list, oldest first, that drops its oldest entry when it grows beyond a limit. Entries are answered by value,
/// because the next `Add` may evict them.
template <class T>
class LimitLinkedList {
public:
    explicit LimitLinkedList(int limit) : _limit(Detail::PositiveLimit(limit)) {}

    int Count() const { return static_cast<int>(_entries.size()); }

    void Add(T item) {
        _entries.push_back(std::move(item));
        if (Count() > _limit) RemoveFirst();
    }

    /// Removes the oldest equal entry, if there is one.
    void Remove(const T& item) {
        const auto found = std::find(_entries.begin(), _entries.end(), item);
        if (found != _entries.end()) _entries.erase(found);
    }

    void RemoveFirst() {
        if (_entries.empty()) throw InvalidOperationError("The list is empty");
        _entries.pop_front();
    }

    T GetFirst() const { return _entries.at(0); }

    T GetLast() const {
        if (_entries.empty()) throw std::runtime_error("Last item doesn't exist");
        return _entries.back();
    }

    T Get(int index) const {
        if (index > _limit) throw ArgumentError(fmt::format("Index {} is more than Limit", index));
        return _entries.at(index);
    }

    /// 0 is the newest entry.
    T GetFromEnd(int skipAmount) const {
        if (skipAmount >= Count()) throw ArgumentError(fmt::format("Index {} is more than Count", skipAmount));
        return _entries.at(_entries.size() - 1 - skipAmount);
    }

private:
    int _limit;
    std::deque<T> _entries;
};

/// A map that drops the key added first when it grows beyond a limit. Reading doesn't make a key newer.
template <class Key, class Value>
class LimitDictionary {
public:
    explicit LimitDictionary(int limit) : _limit(Detail::PositiveLimit(limit)) {}

    /// A key that is held already keeps its value and its age.
    void Add(const Key& key, Value value) {
        if (!_values.emplace(key, std::move(value)).second) return;
        _keys.push_back(key);
        if (static_cast<int>(_keys.size()) <= _limit) return;
        _values.erase(_keys.front());
        _keys.pop_front();
    }

    std::optional<Value> TryGetValue(const Key& key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? std::nullopt : std::optional<Value>(found->second);
    }

    void Remove(const Key& key) {
        if (_values.erase(key) > 0) _keys.erase(std::find(_keys.begin(), _keys.end(), key));
    }

private:
    int _limit;
    std::map<Key, Value> _values;
    std::deque<Key> _keys;  ///< Oldest first.
};

}  // namespace Morwick
