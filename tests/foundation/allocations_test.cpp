#include "foundation/allocations.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "foundation/bezier.h"
#include "support/scene_test.h"

namespace {

thread_local long allocationsOnThisThread = 0;

// NOLINTBEGIN(cppcoreguidelines-no-malloc): a replaced operator new can only take its memory from malloc.

void* Allocate(std::size_t size) noexcept {
    ++allocationsOnThisThread;
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Counted, and otherwise as usual. Every plain form is replaced, so that each allocation is freed by its own kind.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept { std::free(memory); }
// NOLINTEND(cppcoreguidelines-no-malloc)

namespace Morwick {

long AllocationsSoFar() { return allocationsOnThisThread; }

namespace {

using AllocationsTest = SceneTest;

TEST_F(AllocationsTest, TheNearestPointOfACurveIsFoundWithoutAllocating) {
    auto& curve = SceneObject::Create("Curve").Add<Bezier>();
    curve.SetPoints({0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0});
    const long before = AllocationsSoFar();
    float sum = 0;
    for (int move = 0; move < 100; ++move) sum += curve.ClosestTimeOnBezier({static_cast<float>(move) / 25, 1, 0});
    EXPECT_EQ(AllocationsSoFar() - before, 0);

    const auto kept = std::make_unique<float>(sum);
    EXPECT_EQ(AllocationsSoFar() - before, 1);
}

}  // namespace
}  // namespace Morwick
