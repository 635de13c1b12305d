#include "runtime/core/per_run.h"

#include <vector>

namespace Morwick {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void Detail::AtEndOfRun(void (*reset)()) { Resets().push_back(reset); }

void ResetPerRunState() {
    // A destructor may bring another instance back, which is then the newest.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

}  // namespace Morwick
