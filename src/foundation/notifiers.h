#pragma once

#include <functional>

#include "runtime/core/event.h"

namespace Morwick {

class SceneObject;

/// Something that the child can choose.
struct ISelectedNotifier {
    virtual ~ISelectedNotifier() = default;

    Event<> OnSelected;
};

/// Says a game's task aloud.
struct ITaskVoicePlayer {
    virtual ~ITaskVoicePlayer() = default;

    /// Raised when the task has been said to its end.
    Event<> OnTaskPlayed;
};

/// Something that comes into view and leaves it over time. The completion actions may be empty.
struct IAppearing {
    virtual ~IAppearing() = default;
    virtual SceneObject& GetObject() const = 0;
    virtual void Appear(std::function<void()> onComplete = {}) = 0;
    virtual void Disappear(std::function<void()> onComplete = {}) = 0;
};

}  // namespace Morwick
