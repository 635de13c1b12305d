/*
 * Keeps the logical size as per-run state, so ResetPerRunState brings back the reference size.
 */
#include "runtime/core/screen.h"

#include <algorithm>

#include "runtime/core/per_run.h"

namespace Morwick::Screen {
namespace {

struct LogicalScreen {
    Vec2i size{ReferenceWidth, ReferenceHeight};
};

}  // namespace

Vec2i Size() { return PerRun<LogicalScreen>().size; }
int Width() { return Size().x; }
int Height() { return Size().y; }
bool IsLandscape() { return Width() > Height(); }

float ReferenceScale() {
    const Vec2 size = Size();
    // At 2400 by 1080 the ratios are 1.25 and 1, so the height decides.
    return std::min(size.x / ReferenceWidth, size.y / ReferenceHeight);
}

// At least 1 each way, which keeps Aspect from dividing by zero.
void SetSize(Vec2i pixels) { PerRun<LogicalScreen>().size = glm::max(pixels, 1); }

}  // namespace Morwick::Screen
