/*
 * Holds the run's three folder paths, which have to be set before the first question.
 */
#include "runtime/services/folders.h"

#include "runtime/core/errors.h"
#include "runtime/core/per_run.h"

namespace Morwick::Folders {

namespace {

struct Paths {
    std::string persistentData, cache, pictures;
};

const Paths& Chosen() {
    const Paths& paths = PerRun<Paths>();
    // The data path alone tells whether the folders are set, so setting it empty makes the other
    // two throw as well.
    if (paths.persistentData.empty()) throw InvalidOperationError("This run has no folders yet");
    return paths;
}

}  // namespace

const std::string& PersistentData() { return Chosen().persistentData; }

const std::string& Cache() { return Chosen().cache; }

const std::string& Pictures() { return Chosen().pictures; }

void Set(std::string persistentData, std::string cache, std::string pictures) {
    PerRun<Paths>() = {std::move(persistentData), std::move(cache), std::move(pictures)};
}

// The root must come without a trailing slash, or the paths get a double one.
void SetBelow(const std::string& root) { Set(root + "/data", root + "/cache", root + "/pictures"); }

}  // namespace Morwick::Folders
