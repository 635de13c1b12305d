#pragma once

#include <functional>
#include <optional>

#include "runtime/scene/component.h"

namespace Morwick {

class Control;

struct ITimerElapsedNotifier {
    virtual ~ITimerElapsedNotifier() = default;

    Event<> OnElapsed;
};

/// A countdown in game time. Each operation raises its event, whatever the state.
struct ITimer : ITimerElapsedNotifier {
    /// A countdown that is running or paused goes on from where it is.
    virtual void Launch() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;

    Event<> OnLaunched;   ///< By `Launch` and `Resume`.
    Event<> OnSuspended;  ///< By `Pause` and `Stop`.
};

/// Counts down once, or again and again. Disabling it stops it.
class Timer final : public Component, public ITimer {
public:
    static void Describe(Type<Timer>& type);

    void Launch() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;

private:
    void OnDisabled() override { Stop(); }

    Step CountDown();

    bool _repeat = false;
    float _durationInSeconds = 0;
    bool _isPause = false;
    Liveness _counting;  ///< Alive while a countdown is kept.
    int _countdownId = 0;
};

/// Shows and hides a loading indicator, at once or after a delay, and locks a control while it shows.
class WaitingObject final : public Component {
public:
    static void Describe(Type<WaitingObject>& type);

    void OnLoadingStarted(std::optional<float> delay) { Request(true, delay); }
    void OnLoadingCompleted(std::optional<float> delay) { Request(false, delay); }
    void Waiting(float delay, std::function<void()> onCompletedAction);
    void BreakWaiting() { _waitingStep.Stop(); }
    void Switch(bool isOn);

private:
    void Request(bool show, std::optional<float> delay);

    Handle<SceneObject> _loadingWindow;
    Handle<Control> _selectable;
    Step _waitingStep;
};

/// Activates some objects a while after the scene starts.
class DelayAppear final : public Component {
public:
    static void Describe(Type<DelayAppear>& type);

private:
    void OnStart() override;

    std::vector<Handle<SceneObject>> _objects;
    float _duration = 3;
};

}  // namespace Morwick
