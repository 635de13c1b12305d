/*
 * Records an object's stage in memory shared with every `Liveness` copied from it, so all of them
 * see it destroyed or freed.
 */
#include "runtime/core/handle.h"

#include "runtime/core/errors.h"

namespace Morwick {

Liveness Liveness::Forever() {
    // One stage for all callers, and it stays `Alive`.
    static const auto stage = std::make_shared<Stage>(Stage::Alive);
    Liveness forever;
    forever._stage = stage;
    return forever;
}

Tracked::Tracked() { _liveness._stage = std::make_shared<Liveness::Stage>(Liveness::Stage::Alive); }

Tracked::~Tracked() { *_liveness._stage = Liveness::Stage::Freed; }

void Tracked::MarkDestroyed() { *_liveness._stage = Liveness::Stage::Destroyed; }

void Detail::ThrowMissingObject() { throw MissingObjectError("The object is not set or has been destroyed"); }

}  // namespace Morwick
