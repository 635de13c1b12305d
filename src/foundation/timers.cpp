/*
 * Runs countdowns in game time, and switches scene objects after a delay. A timer's countdown is a
 * coroutine that wakes once a frame: pausing only keeps it from adding time, while stopping
 * changes the number that it compares with its own after each wait. The loading indicator and the
 * delayed activation leave their waiting to `Utility` and pass it the action to run at the end.
 */
#include "foundation/timers.h"

#include "foundation/utility.h"
#include "runtime/widgets/control.h"

namespace Morwick {

void Timer::Describe(Type<Timer>& type) {
    type.Field("_repeat", &Timer::_repeat)
        .Field("_durationInSeconds", &Timer::_durationInSeconds)
        .Method("Launch", &Timer::Launch)
        .Method("Pause", &Timer::Pause)
        .Method("Resume", &Timer::Resume)
        .Method("Stop", &Timer::Stop);
}

void Timer::Launch() {
    _isPause = false;
    if (!_counting.IsAlive()) CountDown();
    OnLaunched.Raise();
}

void Timer::Pause() {
    _isPause = true;
    OnSuspended.Raise();
}

void Timer::Resume() {
    _isPause = false;
    OnLaunched.Raise();
}

// The event goes out first, so a countdown that a listener launches from it is ended by the lines
// below too.
void Timer::Stop() {
    _isPause = false;
    OnSuspended.Raise();
    _counting = {};
    ++_countdownId;
}

// A listener may stop the timer before this call has answered a handle, so a countdown goes by a number instead, and
// ends by itself once that is no longer the current one.
Step Timer::CountDown() {
    const int id = ++_countdownId;
    _counting = StepScope();
    // Time is added before the wait, so with a duration of 1 and frames of 0.4 the count goes 0.4,
    // 0.8, 1.2 and the loop ends after the third wait. A duration of zero skips the loop and
    // elapses at once.
    for (float count = 0; count < _durationInSeconds;) {
        if (!_isPause) count += Time::Delta();
        co_await Utility::WAIT_FOR_END_OF_FRAME;
        if (id != _countdownId) co_return;
    }
    OnElapsed.Raise();
    // Puts at least one frame between the rounds of a repeating timer, even when its duration is
    // zero.
    co_await Utility::WAIT_FOR_END_OF_FRAME;
    if (id != _countdownId) co_return;
    // Must come before `Launch`, which starts a countdown only when none is alive.
    _counting = {};
    if (_repeat) Launch();
}

void WaitingObject::Describe(Type<WaitingObject>& type) {
    type.Field("_loadingWindow", &WaitingObject::_loadingWindow)
        .Field("_selectable", &WaitingObject::_selectable)
        .Method("OnLoadingStarted", &WaitingObject::OnLoadingStarted)
        .Method("OnLoadingCompleted", &WaitingObject::OnLoadingCompleted)
        .Method("BreakWaiting", &WaitingObject::BreakWaiting)
        .Method("Switch", &WaitingObject::Switch);
}

// The newest request wins, as it drops the pending switch even if the window is already in the
// wanted state. With a show due after 0.5 seconds and a hide at 0.2, the window never appears.
void WaitingObject::Request(bool show, std::optional<float> delay) {
    BreakWaiting();
    if (_loadingWindow->IsActiveSelf() == show) return;
    if (delay) {
        Waiting(*delay, [this, show] { Switch(show); });
    } else {
        Switch(show);
    }
}

void WaitingObject::Waiting(float delay, std::function<void()> onCompletedAction) {
    _waitingStep = Utility::TimeStep(*this, delay, std::move(onCompletedAction));
}

void WaitingObject::Switch(bool isOn) {
    // Without a change of the window the control is left alone, so a repeated call doesn't
    // override a lock set elsewhere.
    if (_loadingWindow->IsActiveSelf() == isOn) return;
    _loadingWindow->SetActive(isOn);
    if (_selectable) _selectable->SetInteractable(!isOn);
}

void DelayAppear::Describe(Type<DelayAppear>& type) {
    type.Field("_objects", &DelayAppear::_objects).Field("_duration", &DelayAppear::_duration);
}

void DelayAppear::OnStart() {
    Utility::Timeout(*this, _duration, [this] {
        for (const auto& object : _objects) {
            // Tested when the delay ends, so empty entries are passed over and the rest still
            // appear.
            if (object) object->SetActive(true);
        }
    });
}

}  // namespace Morwick
