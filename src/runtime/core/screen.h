#pragma once

#include "runtime/core/math.h"

/// The logical screen. Its size in pixels is fixed when the app starts; a resized window is letterboxed.
namespace Morwick::Screen {

Vec2i Size();
int Width();
int Height();
/// The width divided by the height.
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
bool IsLandscape();

/// Screen pixels per reference pixel: the largest scale at which the whole reference screen is in view.
float ReferenceScale();

/// For start-up and tests; the reference size until then.
void SetSize(Vec2i pixels);

}  // namespace Morwick::Screen
