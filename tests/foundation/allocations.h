#pragma once

namespace Morwick {

/// How many times this thread has called `operator new` so far.
long AllocationsSoFar();

}  // namespace Morwick
