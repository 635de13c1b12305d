#pragma once

#include <string>

#include "runtime/scene/scene_object.h"

namespace Morwick::Drive {

/// One indented line for each object from `root` down: its name, where it is on the screen (in pixels from the bottom
/// left), its components and its text. What is below an object that is switched off is left out.
std::string DumpTree(const SceneObject& root);

}  // namespace Morwick::Drive
