/*
 * Keeps the running tweens and moves them on. A `Tween` is a weak handle; the list kept per run
 * owns the states. `Advance` adds the frame's time to those that are due and calls `Seek`, which
 * starts a tween once, shows its present state and runs callbacks. `Show` passes the progress to
 * `apply`, or in a sequence moves a head along the timeline that seeks the elements. Elements stay
 * in the same list, but `Advance` leaves them to their sequence. `Kill` only marks a state, and
 * `Advance` takes it out at the end of its pass.
 */
#include "runtime/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "runtime/core/errors.h"
#include "runtime/core/per_run.h"
#include "runtime/core/time.h"

namespace Morwick {
namespace {

using StatePtr = std::shared_ptr<Detail::TweenState>;

/// Forgives the rounding of frame times.
constexpr double TimeTolerance = 1e-5;

// Silent once its owner is gone, even if the tween's own target lives on.
struct OwnedCallback {
    void operator()() const {
        // On a copy: the callback may replace itself.
        if (call && owner.IsAlive()) RunGuarded("Tween callback", Tween::Callback(call));
    }

    Liveness owner;
    Tween::Callback call;
};

struct RunningTweens {
    std::vector<StatePtr> all;
};

}  // namespace

/// A tween, or a sequence when it has no `begin`.
struct Detail::TweenState {
    struct Element {
        double start;
        StatePtr tween;
    };

    bool IsAlive() const { return !killed && target.IsAlive(); }
    double TotalLength() const { return delay + duration * std::max(loops, 1); }
    bool RunsBackwards(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
    // A custom curve is left out at the end, so a tween ends on exactly 1 whatever the curve's
    // last key says.
    float Eased(float time) const { return curve && time < 1 ? curve->Evaluate(time) : Evaluate(ease, time); }

    void Kill() {
        killed = true;
        for (const Element& element : elements) element.tween->Kill();
    }

    /// Shows the state `time` seconds after the creation, and runs the callbacks that are due.
    void Seek(double time) {
        time -= delay;
        // Before the delay is over nothing happens, but a tween that has started accepts an
        // earlier time: a sequence running backwards must put it at its start values.
        if (!IsAlive() || (time < -TimeTolerance && !started)) return;
        if (!std::exchange(started, true)) {
            if (begin) apply = begin();
            onStart();
            if (!IsAlive()) return;
        }
        const bool finished = loops != Tween::Endless && time >= duration * loops - TimeTolerance;
        if (finished) {
            // The end is shown as the last loop at time 1; counting cycles would make two loops of
            // 1 second at time 2 the start of a third.
            Show(loops - 1, 1);
        } else {
            // With a duration of 1, a time of 2.5 is halfway through loop 2, counted from 0. An
            // endless tween without duration stays at its start.
            const double cycles = duration > 0 ? std::max(time, 0.0) / duration : 0;
            Show(static_cast<int>(cycles), static_cast<float>(cycles - std::floor(cycles)));
        }
        if (IsAlive()) onUpdate();
        if (!finished || !IsAlive() || std::exchange(completed, true)) return;
        // An element stays alive, since its sequence may rewind it. Others are killed before the
        // callback, which thus finds them inactive.
        if (!inSequence) Kill();
        onComplete();
    }

    void Show(int loopIndex, float time) {
        const float progress = Eased(RunsBackwards(loopIndex) ? 1 - time : time);
        if (apply)
            return apply(loopType == LoopType::Incremental ? progress + static_cast<float>(loopIndex) : progress);
        // A long frame may skip whole loops; they are played to their ends so that elements and
        // their callbacks aren't missed.
        for (; loop < loopIndex && IsAlive(); ++loop) {
            MoveHeadTo(RunsBackwards(loop) ? 0 : duration);
            // A yoyo leaves the head where it is, since the next loop runs the other way.
            if (loopType != LoopType::Yoyo) RewindElements();
        }
        MoveHeadTo(progress * duration);
    }

    void MoveHeadTo(double position) {
        const double previous = std::exchange(head, position);
        // By index: a callback may add elements.
        for (std::size_t i = 0; i < elements.size() && IsAlive(); ++i) {
            if (position >= previous) {
                const Element element = elements[i];
                const bool reached = position >= element.start - TimeTolerance;
                if (reached && !element.tween->completed) element.tween->Seek(position - element.start);
            } else {
                const Element element = elements[elements.size() - 1 - i];
                // Touched only if the head was past its start and lands before its end: for an
                // element from 1 to 3, going from 3.5 to 2 seeks it to 1, while going to 3.2
                // leaves it finished.
                const bool crossed =
                    previous >= element.start && position < element.start + element.tween->TotalLength();
                if (!crossed || !element.tween->started) continue;
                element.tween->completed = false;
                element.tween->Seek(position - element.start);
            }
        }
    }

    void RewindElements() {
        head = 0;
        // Last element first, so where several change one property, the value from before the
        // first of them is what remains.
        std::ranges::for_each(elements | std::views::reverse, [](const Element& element) { element.tween->Rewind(); });
    }

    /// Puts the start values back; they are not read again.
    void Rewind() {
        elapsed = 0;
        loop = 0;
        completed = false;
        RewindElements();
        if (apply && IsAlive()) apply(0);
    }

    Liveness target;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    std::optional<Curve> curve;
    bool unscaled = false;
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    OwnedCallback onStart, onUpdate, onComplete;

    double elapsed = 0;
    bool started = false;
    bool paused = false;
    bool completed = false;
    bool killed = false;
    bool inSequence = false;

    std::vector<Element> elements;  ///< In order of their start.
    double lastAppendedStart = 0;
    double head = 0;
    int loop = 0;
};

namespace {

using Detail::TweenState;

StatePtr NewTween(Liveness target, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->target = std::move(target);
    // A travel time of 0 / 0 is no time at all.
    state->duration = seconds > 0 ? seconds : 0;
    return PerRun<RunningTweens>().all.emplace_back(std::move(state));
}

void IfAlive(const std::weak_ptr<TweenState>& handle, const std::function<void(TweenState&)>& change) {
    // Changes to a tween that has ended are dropped without a word; the locked pointer keeps the
    // state for the length of the change.
    if (const StatePtr state = handle.lock(); state && state->IsAlive()) change(*state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    IfAlive(_state, [&](TweenState& state) {
        state.ease = ease;
        state.curve.reset();
    });
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    IfAlive(_state, [&](TweenState& state) {
        if (!curve.keys.empty()) state.curve = std::move(curve);
    });
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    IfAlive(_state, [&](TweenState& state) { state.delay = seconds; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    IfAlive(_state, [&](TweenState& state) {
        state.loops = count < 0 ? Endless : std::max(count, 1);
        state.loopType = type;
    });
    return *this;
}

Tween Tween::SetUnscaled() const {
    IfAlive(_state, [](TweenState& state) { state.unscaled = true; });
    return *this;
}

Tween Tween::OnStart(const Tracked& owner, Callback callback) const {
    IfAlive(_state, [&](TweenState& state) { state.onStart = {owner.Watch(), std::move(callback)}; });
    return *this;
}

Tween Tween::OnUpdate(const Tracked& owner, Callback callback) const {
    IfAlive(_state, [&](TweenState& state) { state.onUpdate = {owner.Watch(), std::move(callback)}; });
    return *this;
}

Tween Tween::OnComplete(const Tracked& owner, Callback callback) const {
    IfAlive(_state, [&](TweenState& state) { state.onComplete = {owner.Watch(), std::move(callback)}; });
    return *this;
}

bool Tween::IsActive() const {
    const StatePtr state = _state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return IsActive() && !_state.lock()->paused; }

float Tween::Duration() const {
    const StatePtr state = _state.lock();
    return state ? static_cast<float>(state->duration) : 0;
}

void Tween::Kill() const { IfAlive(_state, &TweenState::Kill); }

void Tween::Complete() const {
    IfAlive(_state, [](TweenState& state) {
        // Goes through `Seek`, so a tween that hasn't started yet is started first and its
        // callbacks run. An endless one has no end to go to.
        if (state.loops != Endless) state.Seek(state.TotalLength());
    });
}

void Tween::Pause() const {
    IfAlive(_state, [](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
    IfAlive(_state, [](TweenState& state) { state.paused = false; });
}

void Tween::Restart() const {
    // Does nothing to a finished tween outside a sequence, which is dead by then.
    IfAlive(_state, &TweenState::Rewind);
    Play();
}

// Starts without length, which `Insert` extends. `Linear` lets the head run evenly, as the
// elements ease themselves.
Sequence::Sequence(const Tracked& owner) : Tween(NewTween(owner.Watch(), 0)) { SetEase(Ease::Linear); }

Sequence Sequence::Append(const Tween& tween) const {
    // After a tween of 1 second and a joined one of 2, the next starts at 2, the end of the
    // longest.
    IfAlive(_state, [](TweenState& state) { state.lastAppendedStart = state.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    IfAlive(_state, [&](TweenState& state) { Insert(static_cast<float>(state.lastAppendedStart), tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const StatePtr element = tween._state.lock();
    if (!element) return *this;
    IfAlive(_state, [&](TweenState& state) {
        element->inSequence = true;
        element->loops = std::max(element->loops, 1);
        // Among equal starts the new one goes last, so elements run in the order they were added.
        const auto place = std::ranges::upper_bound(state.elements, atSeconds, {}, &TweenState::Element::start);
        state.elements.insert(place, {atSeconds, element});
        // Measured now: loops or a delay set on the element later don't lengthen the sequence.
        state.duration = std::max(state.duration, atSeconds + element->TotalLength());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    IfAlive(_state, [&](TweenState& state) { Append(Tween(NewTween(state.target, seconds))); });
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    IfAlive(_state, [&](TweenState& state) {
        // A tween without length completes on the first seek that reaches it, which runs the
        // callback; a rewind readies it for the next loop.
        const StatePtr moment = NewTween(state.target, 0);
        moment->onComplete = {state.target, std::move(callback)};
        Append(Tween(moment));
    });
    return *this;
}

namespace Tweens {

Tween Custom(const Tracked& target, float seconds, std::function<std::function<void(float)>()> begin) {
    const StatePtr state = NewTween(target.Watch(), seconds);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween DelayedCall(const Tracked& owner, float seconds, Tween::Callback callback) {
    return Tween(NewTween(owner.Watch(), seconds)).OnComplete(owner, std::move(callback));
}

void KillAllOf(const Tracked& target) {
    for (const StatePtr& state : PerRun<RunningTweens>().all) {
        // Only marks, so a callback may call this while `Advance` walks the list. Elements of
        // sequences are in the list as well.
        if (state->target == target.Watch()) state->Kill();
    }
}

bool IsTweening(const Tracked& target) {
    return std::ranges::any_of(PerRun<RunningTweens>().all, [&](const StatePtr& state) {
        return state->target == target.Watch() && state->IsAlive() && !state->completed;
    });
}

void Advance() {
    auto& tweens = PerRun<RunningTweens>().all;
    // Those that a callback starts wait for the next pass.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        // Refers to the state rather than its place in the list, whose storage may move when a
        // callback starts a tween.
        TweenState& state = *tweens[i];
        // For a tween whose target has died, this marks it for removal and takes its elements
        // along.
        if (!state.IsAlive()) state.Kill();
        if (state.killed || state.paused || state.inSequence) continue;
        state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
        try {
            state.Seek(state.elapsed);
        } catch (...) {
            LogCurrentException("Tween");
            state.Kill();
        }
    }
    // Freed only once the list is whole again: what a callback has captured may touch tweens as it goes.
    std::vector<StatePtr> ended;
    std::ranges::copy_if(tweens, std::back_inserter(ended), &TweenState::killed);
    std::erase_if(tweens, std::mem_fn(&TweenState::killed));
}

}  // namespace Tweens

}  // namespace Morwick
