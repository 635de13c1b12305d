#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// The app's one random generator. A seed replays the same numbers on every platform.
namespace Morwick::Random {

void Seed(std::uint64_t seed);

/// In [min, maxExclusive); an empty range answers `min`.
int Range(int min, int maxExclusive);
/// Between the two bounds.
float Range(float min, float max);
/// In [0, 1).
float Value();

/// A random position in a list; 0 for an empty one.
template <class List>
std::size_t IndexIn(const List& list) {
    return static_cast<std::size_t>(Range(0, static_cast<int>(list.size())));
}

template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[last], list[Range(0, last + 1)]);
    }
}

/// A new GUID in its usual lower-case text form. It comes from the system, so no seed repeats it.
std::string NewGuid();

}  // namespace Morwick::Random
