#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <queue>
#include <random>
#include <vector>

#include "runtime/core/errors.h"
#include "runtime/core/random.h"
#include "runtime/core/task.h"

namespace Morwick {

/// A random order of some elements that draws each one only when it is reached. Every walk is a new order.
template <class T>
class Shuffled {
public:
    class Iterator {
    public:
        explicit Iterator(Shuffled& owner) : _buffer(owner._source), _generator(&owner._generator) { Draw(); }

        const T& operator*() const { return _buffer[_position]; }
        void operator++() {
            ++_position;
            Draw();
        }
        bool operator==(std::default_sentinel_t /*end*/) const { return _position == _buffer.size(); }

    private:
        void Draw() {
            const std::size_t left = _buffer.size() - _position;
            if (left > 0) std::swap(_buffer[_position], _buffer[_position + (*_generator)() % left]);
        }

        std::vector<T> _buffer;
        std::mt19937_64* _generator;
        std::size_t _position = 0;
    };

    Shuffled(std::vector<T> source, std::mt19937_64 generator) : _source(std::move(source)), _generator(generator) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<T> _source;
    std::mt19937_64 _generator;
};

/// Helpers over lists and maps. A position outside the list throws `std::out_of_range`.
namespace EnumerableExtensions {

template <class Elements>
auto ToQueue(const Elements& elements) {
    std::queue<typename Elements::value_type> queue;
    for (const auto& element : elements) queue.push(element);
    return queue;
}

/// The key of the first entry, in the map's order, that holds `value`.
template <class Map, class Value>
auto TryGetKeyByValue(const Map& map, const Value& value) {
    using Result = std::optional<std::remove_const_t<typename Map::value_type::first_type>>;
    for (const auto& entry : map) {
        if (entry.second == value) return Result(entry.first);
    }
    return Result();
}

template <class Items, class Predicate>
std::vector<int> FindIndices(const Items& items, Predicate predicate) {
    std::vector<int> indices;
    int index = 0;
    for (const auto& item : items) {
        if (predicate(item)) indices.push_back(index);
        ++index;
    }
    return indices;
}

/// The last match; a default element and -1 when there is none.
template <class T, class Predicate>
std::pair<T, int> FindElementAndItsIndex(const std::vector<T>& list, Predicate predicate) {
    const std::vector<int> indices = FindIndices(list, predicate);
    if (indices.empty()) return {T{}, -1};
    return {list[indices.back()], indices.back()};
}

/// -1 when absent.
template <class Items, class T>
int IndexOf(const Items& items, const T& element) {
    const auto found = std::find(items.begin(), items.end(), element);
    return found == items.end() ? -1 : static_cast<int>(std::distance(items.begin(), found));
}

template <class T>
int GetNextIndexCyclically(const std::vector<T>& list, int currentIndex) {
    return list.empty() ? currentIndex + 1 : (currentIndex + 1) % static_cast<int>(list.size());
}

template <class T>
T GetNextElementCyclically(const std::vector<T>& list, int currentIndex) {
    return list.at(GetNextIndexCyclically(list, currentIndex));
}

/// The first element when `currentElement` is not in the list.
template <class T>
T GetNextElementCyclically(const T& currentElement, const std::vector<T>& list) {
    return GetNextElementCyclically(list, IndexOf(list, currentElement));
}

template <class T>
T GetPreviousElementCyclically(const std::vector<T>& list, int currentIndex) {
    return GetNextElementCyclically(list, currentIndex + static_cast<int>(list.size()) - 2);
}

/// The last but one when `currentElement` is not in the list.
template <class T>
T GetPreviousElementCyclically(const T& currentElement, const std::vector<T>& list) {
    return GetPreviousElementCyclically(list, IndexOf(list, currentElement));
}

template <class T>
Shuffled<T> Shuffle(std::vector<T> source, std::mt19937_64 generator) {
    return {std::move(source), generator};
}

/// Seeded from the app's generator.
template <class T>
Shuffled<T> Shuffle(std::vector<T> source) {
    return Shuffle(std::move(source), std::mt19937_64(Random::Range(0, std::numeric_limits<int>::max())));
}

/// Starts `start` for every element, and joins the lists that they end with in the order of the elements.
template <class Source, class Start, class Result = decltype(std::declval<Start>()(std::declval<Source>()).Result())>
Task<Result> SelectManyAsync(std::vector<Source> elements, Start start) {
    std::vector<Task<Result>> tasks;
    std::vector<Task<>> endings;
    tasks.reserve(elements.size());
    endings.reserve(elements.size());
    for (const Source& element : elements) endings.push_back(WithoutResult(tasks.emplace_back(start(element))));
    co_await WhenAll(endings);
    Result all;
    for (const auto& task : tasks) {
        for (auto& item : task.Result()) all.push_back(std::move(item));
    }
    co_return all;
}

/// Whether both hold the same elements equally often, in any order.
template <class T, class Equal = std::equal_to<>>
bool ScrambledEquals(const std::vector<T>& first, const std::vector<T>& second, Equal equal = {}) {
    return std::is_permutation(first.begin(), first.end(), second.begin(), second.end(), equal);
}

}  // namespace EnumerableExtensions

namespace Tools {
namespace EnumerableExtensions = Morwick::EnumerableExtensions;
}

/// Helpers over linked lists. A node is an iterator, and the list's end stands for no node.
namespace LinkedListExtension {

using EnumerableExtensions::IndexOf;

template <class T>
using Node = std::list<T>::const_iterator;

template <class T>
Node<T> NextCircular(const std::list<T>& list, Node<T> node) {
    return ++node == list.end() ? list.begin() : node;
}

template <class T>
Node<T> PreviousCircular(const std::list<T>& list, Node<T> node) {
    return std::prev(node == list.begin() ? list.end() : node);
}

/// Moves `node` (the first, when there is none) one step and answers its value; a default one when it leaves the list.
template <class T>
T GetValue(const std::list<T>& list, Node<T>& node, bool isNext) {
    if (list.empty()) throw MissingObjectError("The list has no first node");
    if (node == list.end()) node = list.begin();
    if (isNext) {
        ++node;
    } else {
        node = node == list.begin() ? list.end() : std::prev(node);
    }
    return node == list.end() ? T{} : *node;
}

}  // namespace LinkedListExtension

/// Gives a less-than predicate its three-way form.
template <class Self, class T>
struct Comparer {
    /// Negative when `x` comes first, positive when `y` does, and otherwise 0.
    int Compare(const T& x, const T& y) const {
        const auto& isBefore = static_cast<const Self&>(*this);
        return isBefore(x, y) ? -1 : isBefore(y, x) ? 1 : 0;
    }
};

/// Orders priorities from the lowest up.
struct PriorityComparer : Comparer<PriorityComparer, int> {
    bool operator()(int x, int y) const { return x < y; }
};

/// The opposite of another ordering.
template <class T>
class ReverseComparer : public Comparer<ReverseComparer<T>, T> {
public:
    using Less = std::function<bool(const T&, const T&)>;

    static ReverseComparer Default() { return Reverse(std::less<T>()); }
    static ReverseComparer Reverse(Less comparer) { return ReverseComparer(std::move(comparer)); }

    bool operator()(const T& x, const T& y) const { return _inner(y, x); }

private:
    explicit ReverseComparer(Less inner) : _inner(std::move(inner)) {}

    Less _inner;
};

}  // namespace Morwick
