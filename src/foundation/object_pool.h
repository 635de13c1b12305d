#pragma once

#include <functional>
#include <queue>
#include <utility>

#include "runtime/core/errors.h"

namespace Morwick {

/// Reusable items, first in, first out. `T` is a handle or a shared pointer. The pool resets and destroys nothing.
template <class T>
class ObjectPool {
public:
    using Factory = std::function<T()>;

    /// Makes `size` items at once.
    ObjectPool(Factory factory, int size) : _factory(std::move(factory)) {
        if (size < 0) throw ArgumentError("The size of a pool can't be negative", "size");
        for (int made = 0; made < size; ++made) _availableItems.push(_factory());
    }

    /// The number of free items.
    int Count() const { return static_cast<int>(_availableItems.size()); }

    /// The item that has been free longest, or a new one.
    T GetItem() {
        if (_availableItems.empty()) return _factory();
        T item = std::move(_availableItems.front());
        _availableItems.pop();
        return item;
    }

    void ReleaseItem(T item) { _availableItems.push(std::move(item)); }

private:
    std::queue<T> _availableItems;
    Factory _factory;
};

namespace Common {
using Morwick::ObjectPool;
}

/// One pooled item, and whether it is in use.
template <class T>
struct ObjectPoolContainer {
    void Consume() { IsUsed = true; }
    void Release() { IsUsed = false; }

    T Item{};
    bool IsUsed = false;
};

}  // namespace Morwick
