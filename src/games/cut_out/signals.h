#pragma once

#include "runtime/core/event.h"

namespace Morwick::Cutout {

/// A new piece is in the side panel.
struct ItemInstantiatedSignal : Signal<> {};
/// A piece has been picked up.
struct DragElementBeginSignal : Signal<> {};
/// A piece has been placed, and its sound is over.
struct ItemPlacedSignal : Signal<> {};
/// A piece was let go in the wrong place, and is on its way back to the panel.
struct ItemReturnToPlasterSignal : Signal<> {};

}  // namespace Morwick::Cutout
