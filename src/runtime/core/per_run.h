#pragma once

#include <memory>

namespace Morwick {

namespace Detail {
void AtEndOfRun(void (*reset)());
}

/// The one `T` of this run of the app, made on first use. All process-wide state lives here rather than in statics,
/// so that one process can start the app many times. A constructor that throws leaves nothing behind. Main thread only.
template <class T>
T& PerRun() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        Detail::AtEndOfRun([] { instance.reset(); });
    }
    return *instance;
}

/// Destroys every `PerRun` instance, newest first.
void ResetPerRunState();

}  // namespace Morwick
