#pragma once

#include <algorithm>
#include <vector>

#include "runtime/core/random.h"

namespace Morwick {

/// Hands out the numbers of a range in random order, each once in a cycle. A new cycle begins by itself, and never
/// with the number that ended the last.
class UniqueRandom {
public:
    /// Both bounds are included. When `max` is less than `min` the range is just `max`: over an empty list, -1.
    UniqueRandom(int min, int max);

    int Next();
    /// How many numbers are left in this cycle.
    int Count() const { return static_cast<int>(_list.size()); }
    /// From now on every number is 0.
    void Clear();

private:
    void Refill();

    std::vector<int> _array;
    std::vector<int> _list;  ///< The positions in `_array` that this cycle has not yet used.
    int _lastId = -1;
};

/// Random picks from lists. Picking from an empty list throws `std::out_of_range`.
namespace RandomExtension {

/// No element comes twice until all have come.
template <class T>
std::vector<T> GetAmountedRandom(const std::vector<T>& things, int amount) {
    UniqueRandom positions(0, static_cast<int>(things.size()) - 1);
    std::vector<T> picked;
    picked.reserve(std::max(amount, 0));
    for (int pick = 0; pick < amount; ++pick) picked.push_back(things.at(positions.Next()));
    return picked;
}

template <class Items>
auto Random(const Items& items) {
    const std::vector list(items.begin(), items.end());
    return list.at(Morwick::Random::IndexIn(list));
}

}  // namespace RandomExtension

}  // namespace Morwick
