/*
 * Builds tweens for an object's position, scale and angles and for a rectangle's position and
 * size. Apart from `Value` and `PunchScale`, the functions pair a getter with a setter in a
 * short-lived `Channel`, and closures over these go to `Tweens::To` or `Custom`. The closures hold
 * a copy of the channel and reach the property through its handle, since the channel itself is
 * gone by the time they run.
 */
#include <algorithm>

#include "runtime/scene/rect_transform.h"
#include "runtime/tween/tween.h"

namespace Morwick::Tweens {
namespace {

/// A vector property of an object or its rectangle, to be tweened whole or along one axis.
template <class Owner, class Vector>
struct Channel {
    Tween To(Vector end, float seconds) const {
        return Tweens::To(
            target, [*this] { return (*owner.*get)(); }, [*this](Vector value) { (*owner.*set)(value); }, end, seconds);
    }

    Tween AxisTo(int axis, float end, float seconds) const {
        // Reads the whole vector again at each step and replaces one component, so tweens of x and
        // y can run side by side on one property.
        const auto setAxis = [*this, axis](float value) {
            Vector vector = (*owner.*get)();
            vector[axis] = value;
            (*owner.*set)(vector);
        };
        return Tweens::To(
            target, [*this, axis] { return (*owner.*get)()[axis]; }, setAxis, end, seconds);
    }

    const SceneObject& target;
    Handle<Owner> owner;
    Vector (Owner::*get)() const;
    void (Owner::*set)(Vector);
};

using ObjectChannel = Channel<SceneObject, Vec3>;
using RectChannel = Channel<RectTransform, Vec2>;

ObjectChannel PositionOf(SceneObject& object) {
    return {object, object, &SceneObject::Position, &SceneObject::SetPosition};
}

ObjectChannel LocalPositionOf(SceneObject& object) {
    return {object, object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
}

RectChannel AnchoredPositionOf(RectTransform& rect) {
    return {rect.Object(), rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition};
}

// The angles are read when the tween starts, after its delay, so a turn in a sequence begins where
// the one before it ended.
Tween TurnBy(const ObjectChannel& angles, Vec3 degrees, float seconds, Turn turn) {
    return Custom(angles.target, seconds, [=]() -> std::function<void(float)> {
        const Vec3 start = (*angles.owner.*angles.get)();
        // `Relative` adds to the start; otherwise `degrees` is the aim. From 350 to 10 the plain
        // change is -340, and `Shortest` makes it 20.
        Vec3 change = turn == Turn::Relative ? degrees : degrees - start;
        if (turn == Turn::Shortest)
            change = {DeltaAngle(0, change.x), DeltaAngle(0, change.y), DeltaAngle(0, change.z)};
        const Vec3 end = turn == Turn::Relative ? start + degrees : degrees;
        // The last step sets the end itself, which drops rounding and gives 10 rather than 370
        // after such a shortest turn.
        return [=](float t) { (*angles.owner.*angles.set)(t == 1 ? end : start + change * t); };
    });
}

}  // namespace

// The getter answers a constant, so `from` is the start whatever `set` has done before.
Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(SceneObject& object, Vec3 worldPosition, float seconds) {
    return PositionOf(object).To(worldPosition, seconds);
}
Tween MoveX(SceneObject& object, float worldX, float seconds) { return PositionOf(object).AxisTo(0, worldX, seconds); }
Tween MoveY(SceneObject& object, float worldY, float seconds) { return PositionOf(object).AxisTo(1, worldY, seconds); }
Tween LocalMove(SceneObject& object, Vec3 position, float seconds) {
    return LocalPositionOf(object).To(position, seconds);
}
Tween LocalMoveX(SceneObject& object, float x, float seconds) { return LocalPositionOf(object).AxisTo(0, x, seconds); }
Tween LocalMoveY(SceneObject& object, float y, float seconds) { return LocalPositionOf(object).AxisTo(1, y, seconds); }

Tween Scale(SceneObject& object, Vec3 scale, float seconds) {
    return ObjectChannel{object, object, &SceneObject::LocalScale, &SceneObject::SetLocalScale}.To(scale, seconds);
}

Tween Scale(SceneObject& object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }

Tween Rotate(SceneObject& object, Vec3 worldDegrees, float seconds, Turn turn) {
    return TurnBy({object, object, &SceneObject::Euler, &SceneObject::SetEuler}, worldDegrees, seconds, turn);
}

Tween LocalRotate(SceneObject& object, Vec3 degrees, float seconds, Turn turn) {
    return TurnBy({object, object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler}, degrees, seconds, turn);
}

Tween PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // A `vibrato` of 10 over 0.35 seconds makes 3 swings. With a single swing nothing would move,
    // as the last one ends at zero.
    const int swings = std::max(2, RoundToInt(std::floor(static_cast<float>(vibrato) * seconds)));
    // How far out the scale is after so many swings: less each time, and on the other side after the even ones.
    const auto reachAfter = [=](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0F;
        // For 4 swings and an elasticity of 1 the reaches are 1, -0.75, 0.5 and 0. An elasticity
        // of 0 stops at the start scale instead of passing it.
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? strength : -strength * Clamp01(elasticity);
    };
    // The start scale is read when the tween starts. The plain reference relies on the tween
    // checking that its target, this object, is alive before it calls either closure.
    const auto begin = [=, &object]() -> std::function<void(float)> {
        return [=, &object, start = object.LocalScale()](float t) {
            // The whole part counts finished swings and the rest is the way through the present
            // one: 0.625 of 4 swings is 2.5, half the time from the second reach to the third.
            const float position = Clamp01(t) * static_cast<float>(swings);
            const auto done = static_cast<int>(position);
            const float within = Evaluate(Ease::OutQuad, position - static_cast<float>(done));
            object.SetLocalScale(start + punch * Lerp(reachAfter(done), reachAfter(done + 1), within));
        };
    };
    // Swings are eased one by one; the default ease over the whole would crowd them towards the
    // start.
    return Custom(object, seconds, begin).SetEase(Ease::Linear);
}

Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds) {
    return AnchoredPositionOf(rect).To(position, seconds);
}
Tween AnchoredMoveX(RectTransform& rect, float x, float seconds) {
    return AnchoredPositionOf(rect).AxisTo(0, x, seconds);
}
Tween AnchoredMoveY(RectTransform& rect, float y, float seconds) {
    return AnchoredPositionOf(rect).AxisTo(1, y, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return RectChannel{rect.Object(), rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta}.To(sizeDelta,
                                                                                                        seconds);
}

}  // namespace Morwick::Tweens
