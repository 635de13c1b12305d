/*
 * Draws numbers from one per-run Mersenne Twister, which the system seeds until Seed replaces its
 * state; GUIDs bypass it.
 */
#include "runtime/core/random.h"

#include <fmt/core.h>

#include <random>

#include "runtime/core/per_run.h"

namespace Morwick::Random {
namespace {

std::uint64_t FromSystem() {
    std::random_device device;
    return std::uint64_t{device()} << 32U | device();
}

struct Generator {
    std::mt19937_64 engine{FromSystem()};
};

// The standard distributions differ between libraries, so the numbers are cut to range here.
std::uint64_t Next() { return PerRun<Generator>().engine(); }

}  // namespace

void Seed(std::uint64_t seed) { PerRun<Generator>().engine.seed(seed); }

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Subtracts in 64 bits, since the span from the lowest to the highest int would overflow 32.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

// Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24.
float Value() { return static_cast<float>(Next() >> 40U) * 0x1p-24F; }

std::string NewGuid() {
    const std::uint64_t high = FromSystem();
    const std::uint64_t low = FromSystem();
    // The version digit is 4, and the variant bits make the fourth group start with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32U, high >> 16U & 0xFFFFU, high & 0xFFFU,
                       low >> 50U | 0x8000U, low & 0xFFFF'FFFF'FFFFU);
}

}  // namespace Morwick::Random
