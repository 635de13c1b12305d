#pragma once

#include <functional>

#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"

namespace Morwick {

/// Shows an idle child what to do: a hand moves to the target of the expected drag, again and again until a drag
/// begins. A game derives from it to choose the target and when hints start and stop.
///
/// Fields: `_hand`, `_dragPoint`, and the durations below.
class TutorialShower : public Component {
public:
    static void Describe(Type<TutorialShower>& type);

    /// Hides the hint and counts the idle time from the beginning.
    void WaitTutorial();
    void HideTutorial();
    /// Switches its object off, so that no hint comes again.
    void DisableTutorial();

protected:
    /// Follows the creation, and starts the wait unless overridden.
    virtual void OnAwaken() { WaitTutorial(); }
    /// Lets `DragStartSignal` hide the hint and `DragEndSignal` restart the wait.
    void OnEnabled() override;
    /// A class that overrides it calls this one too.
    void OnDisabled() override { _moveSequence.Kill(); }

    /// A hint is due. Moves to the drag point unless overridden.
    virtual void OnMove();
    /// Plays one hint towards a point of the world. `onMoveComplete` runs when the hand arrives.
    virtual void Move(Vec2 target, std::function<void()> onMoveComplete = {});
    /// Puts the hand at its start, and begins an empty `_moveSequence`.
    virtual void OnMoveStart();

    Handle<SceneObject> _hand;
    Handle<SceneObject> _dragPoint;
    float _moveDuration = 1;
    float _tutorialDelay = 2;  ///< The idle time before a hint.
    float _moveDelay = 0.3F;   ///< The pause before and after the move.
    float _nextShowDelay = 2;  ///< From the start of a hint until the idle time counts again.
    Vec2 _startPosition;       ///< In the world: where the hand was at the creation.
    Sequence _moveSequence;

private:
    void OnCreated() final;

    Step ShowWhileIdle();

    Wait _showWait;
    Wait _nextShowWait;
    Step _waitStep;
};

/// Remembers which tutorials the child has passed.
namespace TutorialPrefs {

bool IsSpellingWordPassed();
/// Saves at once.
void SetSpellingWordPassStatus(bool passed);

}  // namespace TutorialPrefs

}  // namespace Morwick
