#pragma once

#include <optional>

#include "foundation/notifiers.h"
#include "runtime/scene/component.h"

namespace Morwick {

class Animator;
class ParticlesPlayer;

/// Shows the mascot saying the task. It leaves for good when the task has been said or the first round is solved.
class PimbleInvoker final : public Component {
public:
    static void Describe(Type<PimbleInvoker>& type);

    void TaskPlay();
    /// Sends the mascot away, the first time it is called.
    void TaskEnd();

private:
    void OnCreated() override { TaskPlay(); }
    void OnEnabled() override;

    Handle<ITaskVoicePlayer> _taskPlayer;  ///< May be absent.
    Handle<SceneObject> _pimble;
    Handle<SceneObject> _pimbleParent;
    Handle<ParticlesPlayer> _particles;
    float _duration = 0.2F;
    Handle<Animator> _pimbleAnimator;
    std::string _taskExplanation = "PimbleTaskSaying";
    Handle<SceneObject> _successor;  ///< Grows from nothing as the mascot leaves. May be absent.

    bool _hasGone = false;
};

/// Puts its object near the right edge of the screen, clear of a side bar if there is one.
class PimblePositioner final : public Component {
public:
    static void Describe(Type<PimblePositioner>& type);

private:
    void OnStart() override;

    bool _hasSidebar = false;
    float _rightPadding = 2.7F;  ///< In world units.
    /// In world units above the screen's bottom edge, for a play area as tall as the screen; without it the object
    /// keeps its height, beside a play area of the reference screen's height.
    std::optional<float> _bottomPadding;
};

/// Lets the mascot nod at a solved round and shake its head at a wrong move.
class ReactionAnimations final : public Component {
public:
    static void Describe(Type<ReactionAnimations>& type);

    void SetStateYes() const;
    void SetStateNo() const;

private:
    void OnEnabled() override;

    Handle<Animator> _animator;
    std::string _yesState;
    std::string _noState;
};

}  // namespace Morwick
