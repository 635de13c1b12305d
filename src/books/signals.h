#pragma once

#include "runtime/core/event.h"

namespace Morwick::Books {

/// A sheet has been turned; with the book's current sheet.
struct BookPageFlipSignal : Signal<int> {};

/// Asks for a text page to be read from one of its words. A page that doesn't exist silences the reading.
struct PlayPageSyncSignal : Signal<int, int> {};

/// This text page has been read to its end.
struct PageSyncCompleteSignal : Signal<int> {};

/// Auto play was switched on or off.
struct AutoPlaySignal : Signal<bool> {};

}  // namespace Morwick::Books
