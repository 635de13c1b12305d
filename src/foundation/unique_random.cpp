/*
 * Draws positions rather than values: `_list` holds the unused indices into `_array`.
 */
#include "foundation/unique_random.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/log.h"

namespace Morwick {

UniqueRandom::UniqueRandom(int min, int max) {
    // The 64-bit counter can pass the largest `int`, so the loop ends even when `max` is that
    // value.
    for (std::int64_t value = std::min(min, max); value <= max; ++value) _array.push_back(static_cast<int>(value));
    Refill();
}

int UniqueRandom::Next() {
    if (_list.empty()) {
        Log::Message("Unique random: List is empty! Reset list!");
        Refill();
    }
    std::size_t position = 0;
    // A lone position is taken without comparing, since redrawing it could loop forever.
    if (_list.size() > 1) {
        do {
            position = Random::IndexIn(_list);
        } while (_list[position] == _lastId);
    }
    _lastId = _list[position];
    _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(position));
    return _array[_lastId];
}

void UniqueRandom::Clear() {
    std::ranges::fill(_array, 0);
    _list.clear();
}

void UniqueRandom::Refill() {
    _list.resize(_array.size());
    std::iota(_list.begin(), _list.end(), 0);
}

}  // namespace Morwick
