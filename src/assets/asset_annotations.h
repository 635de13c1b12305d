#pragma once

#include "foundation/annotations.h"

namespace Morwick {

/// The text is a key of the "Sound description" catalog.
struct SoundDescriptionAttribute {};
/// The text is an id of the "Draggable Objects" catalog.
struct DraggableObjectAttribute {};
/// The field names something to tap in a location, or a location's levels.
struct EnvironmentClickableObjectAttribute {};
struct LocationLevelsAttribute {};

}  // namespace Morwick
