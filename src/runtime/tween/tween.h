#pragma once

#include <functional>
#include <memory>

#include "runtime/core/handle.h"
#include "runtime/core/math.h"
#include "runtime/tween/ease.h"

namespace Morwick {

class RectTransform;
class SceneObject;

enum class LoopType { Restart, Yoyo, Incremental };

namespace Detail {
struct TweenState;
}

/// A handle to an animation that runs on the frame loop. Every operation is safe on an empty or stale handle and
/// from the tween's own callbacks; dropping the handle leaves the tween running.
///
/// A tween reads its start value when it starts, never steps inside its creation, and dies silently with its target.
/// A callback is skipped once the owner given with it is destroyed; setting one replaces the one before.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or `Endless`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;

    Tween OnStart(const Tracked& owner, Callback callback) const;
    /// After each step, the last included.
    Tween OnUpdate(const Tracked& owner, Callback callback) const;
    Tween OnComplete(const Tracked& owner, Callback callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// The length of one loop, in seconds.
    float Duration() const;

    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween has no end, and goes on.
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Goes back to the start value and plays again.
    void Restart() const;

protected:
    friend class Sequence;

    std::weak_ptr<Detail::TweenState> _state;
};

/// Tweens, waits and calls on one timeline, which is linear unless given an ease. It takes over the tweens put in it.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// Starts an empty sequence that dies with `owner`, as do its callbacks.
    explicit Sequence(const Tracked& owner);

    /// Starts when everything before it has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with the element appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
};

/// Starts tweens. The first parameter is the target.
namespace Tweens {

/// Calls `begin` when the tween starts, then the function that it answers with the eased progress of every step.
Tween Custom(const Tracked& target, float seconds, std::function<std::function<void(float)>()> begin);

/// Takes a float, vector or colour from what `get` answers at the start to `end`.
template <class T, class Getter, class Setter>
Tween To(const Tracked& target, Getter get, Setter set, T end, float seconds) {
    return Custom(target, seconds, [get = std::move(get), set = std::move(set), end]() -> std::function<void(float)> {
        return [set, end, start = T(get())](float t) { set(t == 1 ? end : LerpUnclamped(start, end, t)); };
    });
}

Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
Tween DelayedCall(const Tracked& owner, float seconds, Tween::Callback callback);

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds);
Tween MoveX(SceneObject& object, float worldX, float seconds);
Tween MoveY(SceneObject& object, float worldY, float seconds);
Tween LocalMove(SceneObject& object, Vec3 position, float seconds);
Tween LocalMoveX(SceneObject& object, float x, float seconds);
Tween LocalMoveY(SceneObject& object, float y, float seconds);
Tween Scale(SceneObject& object, Vec3 scale, float seconds);
Tween Scale(SceneObject& object, float scale, float seconds);

/// How a rotation reaches its angles: the short way round, through every degree between the two, or by adding them.
enum class Turn { Shortest, Literal, Relative };
Tween Rotate(SceneObject& object, Vec3 worldDegrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// Swings the scale away by `punch` and back, `vibrato` times a second, ending where it began. `elasticity`, from 0
/// to 1, is how far it overshoots the other way.
Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

// The target of these is the rectangle's object.
Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds);
Tween AnchoredMoveX(RectTransform& rect, float x, float seconds);
Tween AnchoredMoveY(RectTransform& rect, float y, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float seconds);

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Target& target, Color color, float seconds) {
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color value) { target.SetColor(value); }, color,
        seconds);
}

/// For anything with `Alpha` and `SetAlpha`, or else with a colour.
template <class Target>
Tween Fade(Target& target, float alpha, float seconds) {
    if constexpr (requires { target.Alpha(); }) {
        return To(
            target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
            seconds);
    } else {
        return To(
            target, [&target] { return target.GetColor().a; },
            [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); }, alpha, seconds);
    }
}

/// For anything with `Volume` and `SetVolume`.
template <class Target>
Tween Volume(Target& target, float volume, float seconds) {
    return To(
        target, [&target] { return target.Volume(); }, [&target](float value) { target.SetVolume(value); }, volume,
        seconds);
}

void KillAllOf(const Tracked& target);
bool IsTweening(const Tracked& target);

/// Steps every tween. For the frame loop.
void Advance();

}  // namespace Tweens

}  // namespace Morwick
