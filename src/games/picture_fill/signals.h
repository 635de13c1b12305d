#pragma once

#include <string>

#include "runtime/core/event.h"

namespace Morwick::PictureFill {

/// An item has arrived in its slot.
struct TargetIsAchivedByDragSignal : Signal<> {};
/// A group has shown an item. Carries the group's capacity, and how many items still wait behind this one.
struct TargetItemIsAchivedByDragSignal : Signal<int, int> {};
/// The group of this name has no more items.
struct OnItemGroupExhausted : Signal<const std::string&> {};

}  // namespace Morwick::PictureFill
