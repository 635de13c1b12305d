/*
 * Keeps the values in one map that `PerRun` holds, shared by `Set` and `Find`.
 */
#include "storage/session_state.h"

#include <unordered_map>

#include "runtime/core/per_run.h"

namespace Morwick::SessionState {
namespace {

struct Session {
    std::unordered_map<std::string, std::any> values;
};

}  // namespace

void Set(const std::string& key, std::any value) { PerRun<Session>().values[key] = std::move(value); }

// The pointer leads into the map: adding other keys leaves it valid.
const std::any* Find(const std::string& key) {
    const auto& values = PerRun<Session>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace Morwick::SessionState
