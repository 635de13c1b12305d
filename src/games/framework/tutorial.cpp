/*
 * Runs the hint as a loop in a coroutine: it waits out the idle time, starts a tween sequence that
 * takes the hand to the target, waits again and repeats. The start of a drag stops the coroutine
 * and kills the sequence, and its end begins a new wait. A separate preferences file holds the
 * flag for the spelling tutorial.
 */
#include "games/framework/tutorial.h"

#include "foundation/ui/drag.h"
#include "storage/saved_prefs.h"

namespace Morwick {

namespace {

constexpr const char* SpellingWordKey = "SpellingWord";

struct TutorialFile : SavedPrefs {
    TutorialFile() : SavedPrefs("TutorialPrefs") {}
};

}  // namespace

void TutorialShower::Describe(Type<TutorialShower>& type) {
    type.Field("_hand", &TutorialShower::_hand)
        .Field("_dragPoint", &TutorialShower::_dragPoint)
        .Field("_moveDuration", &TutorialShower::_moveDuration)
        .Field("_tutorialDelay", &TutorialShower::_tutorialDelay)
        .Field("_moveDelay", &TutorialShower::_moveDelay)
        .Field("_nextShowDelay", &TutorialShower::_nextShowDelay)
        .Method("WaitTutorial", &TutorialShower::WaitTutorial)
        .Method("HideTutorial", &TutorialShower::HideTutorial)
        .Method("DisableTutorial", &TutorialShower::DisableTutorial);
}

void TutorialShower::OnCreated() {
    _startPosition = _hand->Position();
    _showWait = Seconds(_tutorialDelay);
    _nextShowWait = Seconds(_nextShowDelay);
    // Comes last because it may start the loop at once, and the loop needs the start position and
    // both waits. The waits are built here once from their delays.
    OnAwaken();
}

void TutorialShower::OnEnabled() {
    ListenWhileEnabled<DragStartSignal>(&TutorialShower::HideTutorial);
    ListenWhileEnabled<DragEndSignal>(&TutorialShower::WaitTutorial);
}

void TutorialShower::WaitTutorial() {
    // Stops a loop that is already running, so repeated calls leave one loop and not several that
    // move the same hand.
    HideTutorial();
    if (IsActiveAndEnabled()) _waitStep = ShowWhileIdle();
}

void TutorialShower::HideTutorial() {
    _waitStep.Stop();
    _moveSequence.Kill();
    _hand->SetActive(false);
}

void TutorialShower::DisableTutorial() {
    HideTutorial();
    Object().SetActive(false);
}

Step TutorialShower::ShowWhileIdle() {
    while (IsActiveAndEnabled()) {
        co_await _showWait;
        OnMove();
        // The move above only starts the sequence, so this wait has to cover it. With the defaults
        // a hint lasts 0.3 + 1 + 0.3 = 1.6 seconds, within the 2 waited here, and the next one
        // starts 2 + 2 = 4 seconds after it began.
        co_await _nextShowWait;
    }
}

void TutorialShower::OnMove() { Move(_dragPoint->Position()); }

void TutorialShower::OnMoveStart() {
    _hand->SetPosition({_startPosition, 0});
    _moveSequence.Kill();
    _moveSequence = Sequence(*this);
}

void TutorialShower::Move(Vec2 target, std::function<void()> onMoveComplete) {
    OnMoveStart();
    _moveSequence.AppendCallback([this] { _hand->SetActive(true); })
        .AppendInterval(_moveDelay)
        .Append(Tweens::Move(*_hand, {target, 0}, _moveDuration));
    if (onMoveComplete) _moveSequence.AppendCallback(std::move(onMoveComplete));
    _moveSequence.AppendInterval(_moveDelay).AppendCallback([this] {
        _hand->SetActive(false);
        _hand->SetPosition({_startPosition, 0});
    });
}

bool TutorialPrefs::IsSpellingWordPassed() { return PerRun<TutorialFile>().Bool(SpellingWordKey); }

void TutorialPrefs::SetSpellingWordPassStatus(bool passed) { PerRun<TutorialFile>().Set(SpellingWordKey, passed); }

}  // namespace Morwick
