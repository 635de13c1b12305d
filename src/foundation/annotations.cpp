/*
 * Keeps the marks on described fields in one list for the whole process, guarded by a mutex. Add
 * appends to it, and Find searches it from a class up through its bases.
 */
#include "foundation/annotations.h"

#include <deque>
#include <mutex>

namespace Morwick::Annotations {
namespace {

struct Annotation {
    const std::type_info* declarer;
    std::string field;
    std::any mark;
};

/// Like the descriptions that fill it, this outlives runs, and grows on whichever thread first needs one of them.
struct Registry {
    static Registry& Instance() {
        static Registry registry;
        return registry;
    }

    std::mutex mutex;
    // A deque, because push_back leaves existing elements where they are. Find hands out pointers
    // that are used after the lock is released, and a growing vector would invalidate them.
    std::deque<Annotation> annotations;
};

}  // namespace

void Add(const std::type_info& declarer, std::string field, std::any mark) {
    Registry& registry = Registry::Instance();
    const std::scoped_lock lock(registry.mutex);
    registry.annotations.push_back({&declarer, std::move(field), std::move(mark)});
}

const std::any* Find(const TypeInfo& type, std::string_view field, const std::type_info& markType) {
    Registry& registry = Registry::Instance();
    const std::scoped_lock lock(registry.mutex);
    // The class comes before its bases, so its own mark wins over an inherited one of the same
    // kind.
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const Annotation& candidate : registry.annotations) {
            const bool isOnField = *candidate.declarer == *level->id && candidate.field == field;
            if (isOnField && candidate.mark.type() == markType) return &candidate.mark;
        }
    }
    return nullptr;
}

}  // namespace Morwick::Annotations
