/*
 * Treats a scroller as a wheel: items get world angles one step apart, and turning the root is
 * expected to carry them round. A drag turns the root, the inertia behaviour measures that turn
 * and lets it run on, and the snap ends on a whole step. While dragging, a few slots hold the
 * indices of the items on show, and an item past the border hands its slot to a hidden one.
 * Initializer and wrapping must share a configuration, since both take the first visible items as
 * the ones on show.
 */
#include "foundation/ui/round_scroll.h"

#include <algorithm>
#include <numeric>

#include "foundation/geometry.h"

namespace Morwick {

namespace {

float AngleOf(const SceneObject& object) { return object.Euler().z; }

// Only the turn about z changes; x and y are written back as they were.
void SetAngle(SceneObject& object, float angle) { object.SetEuler({Vec2(object.Euler()), angle}); }

}  // namespace

void RoundScrollConfiguration::Describe(Type<RoundScrollConfiguration>& type) {
    type.Base<BaseScrollConfiguration>().Field("_rotationBetweenContents",
                                               &RoundScrollConfiguration::_rotationBetweenContents);
}

void CircleComponents::Describe(Type<CircleComponents>& type) {
    type.Field("_circleCentre", &CircleComponents::_circleCentre).Field("_circleEdge", &CircleComponents::_circleEdge);
}

float CircleComponents::Radius() {
    // Moving the edge marker after the first call has no effect on the radius, whereas
    // `GetObjectPosition` reads the centre afresh each time. Depth is left out of the distance.
    if (!_radius) _radius = glm::distance(Vec2(_circleCentre->Position()), Vec2(_circleEdge->Position()));
    return *_radius;
}

Vec2 CircleComponents::GetObjectPosition(float rotation) {
    return CircleUtils::GetPositionInCircle(_circleCentre->Position(), CircleUtils::GetScreenRotation(rotation),
                                            Radius());
}

void RoundScrollInitializer::Describe(Type<RoundScrollInitializer>& type) {
    type.Base<ScrollBehaviour>().Field("_circleComponents", &RoundScrollInitializer::_circleComponents);
}

void RoundScrollInitializer::Init(const ScrollContents& contents) {
    ScrollBehaviour::Init(contents);
    const auto& configuration = Configuration<RoundScrollConfiguration>();
    const int visible = configuration.VisibleContentsCount();
    for (int index = 0; index < ContentCount(); ++index) {
        SceneObject& item = *Contents()[index];
        // Whole-number division picks the item at the top. With 3 visible and a step of 45, the
        // items get 45, 0, -45, -90 and so on; with 4 visible, the third one is at 0.
        const int stepsFromTop = visible / 2 - index;
        SetAngle(item, configuration.RotationBetweenContents() * static_cast<float>(stepsFromTop));
        // Items beyond the visible count get their angle too, but their active state is left as it
        // was.
        if (index < visible) item.SetActive(true);
    }
}

void RoundScrollMoveBehaviour::Describe(Type<RoundScrollMoveBehaviour>& type) {
    type.Base<ScrollBehaviour>().Field("_moveSpeed", &RoundScrollMoveBehaviour::_moveSpeed);
}

void RoundScrollMoveBehaviour::ScrollBegin(Vec2 pointer) {
    _scrollStartPosition = Along(pointer);
    _contentScrollStartRotation = AngleOf(*Root());
}

void RoundScrollMoveBehaviour::Scrolling(Vec2 pointer) {
    // The minus turns a positive drag into a clockwise turn, as angles about z grow anticlockwise.
    // At speed 2, a drag of 3 units lowers the angle by 6.
    SetAngle(*Root(), _contentScrollStartRotation - (Along(pointer) - _scrollStartPosition) * _moveSpeed);
}

void RoundScrollInertiaBehaviour::ScrollBegin(Vec2 /*pointer*/) {
    _isScrolling = true;
    _velocity = 0;
    _previousRotation = AngleOf(*Root());
}

void RoundScrollInertiaBehaviour::OnLateUpdate() {
    // After the release `_velocity` belongs to the glide, which counts it down; measuring on would
    // overwrite it. The last value measured during the drag is the one that `Execute` uses.
    if (!_isScrolling) return;
    const float angle = AngleOf(*Root());
    // A plain subtraction would read a small turn from 359 to 2 degrees as -357.
    _velocity = DeltaAngle(std::exchange(_previousRotation, angle), angle);
}

void RoundScrollInertiaBehaviour::Advance(float amount) { SetAngle(*Root(), AngleOf(*Root()) + amount); }

void RoundScrollSnapBehaviour::Describe(Type<RoundScrollSnapBehaviour>& type) {
    type.Base<ScrollTweenBehaviour>()
        .Field("_snapSpeed", &RoundScrollSnapBehaviour::_snapSpeed)
        .Field("_minSnapDuration", &RoundScrollSnapBehaviour::_minSnapDuration)
        .Field("_onSnapping", &RoundScrollSnapBehaviour::_onSnapping);
}

float RoundScrollSnapBehaviour::GetRotationOffset(float angle) const {
    const float step = Configuration<RoundScrollConfiguration>().RotationBetweenContents();
    const float past = Repeat(angle, step);
    // With a step of 45, an angle of 100 is 10 past a step and gives -10, back to 90; 120 is 30
    // past and gives 15, on to 135.
    return past > step / 2 ? step - past : -past;
}

void RoundScrollSnapBehaviour::Execute() {
    const float offset = GetRotationOffset(AngleOf(*Root()));
    // Here the duration has a lower bound, not an upper one: 0.5 degrees at speed 5 would take 0.1
    // seconds and gets 0.2. A wheel already on a step still plays that short tween, and completes
    // through it.
    const float duration = std::max(_minSnapDuration, std::abs(offset) / _snapSpeed);
    const auto report = [this] { _onSnapping.Raise(); };
    Play(Tweens::Rotate(*Root(), Root()->Euler() + Vec3(0, 0, offset), duration), report, Completion());
}

void RoundScrollInfiniteBehaviour::Describe(Type<RoundScrollInfiniteBehaviour>& type) {
    type.Base<ScrollBehaviour>().Field("_circleComponents", &RoundScrollInfiniteBehaviour::_circleComponents);
}

void RoundScrollInfiniteBehaviour::Init(const ScrollContents& contents) {
    ScrollBehaviour::Init(contents);
    const auto& configuration = Configuration<RoundScrollConfiguration>();
    const int visible = configuration.VisibleContentsCount();
    // Half a step beyond the outermost visible item: 45 * 3 / 2 = 67.5, where the outer items rest
    // at 45 and -45.
    _borderRotation = configuration.RotationBetweenContents() * static_cast<float>(visible) / 2;
    // Clamped so that a slot never refers to an item that doesn't exist.
    _visibleContents.resize(std::clamp(visible, 0, ContentCount()));
    std::iota(_visibleContents.begin(), _visibleContents.end(), 0);
}

void RoundScrollInfiniteBehaviour::Scrolling(Vec2 /*pointer*/) {
    const int visible = static_cast<int>(_visibleContents.size());
    // With 3 items in 3 slots, index + 3 would lead back to the leaving item itself.
    if (ContentCount() <= visible) return;
    for (int& index : _visibleContents) {
        SceneObject& leaving = *Contents()[index];
        const float angle = CircleUtils::GetClampedRotation(AngleOf(leaving));
        if (std::abs(angle) <= _borderRotation) continue;

        // With 5 items and 3 slots, item 0 leaving at 70 is followed by item 3 at 70 - 135 = -65;
        // item 2 leaving at -70 by item 4 at 65. Adding the count less the visible ones, rather
        // than subtracting, keeps the remainder from going negative. `leaving` has to be looked up
        // before this, as the slot is overwritten here.
        index = (index + (angle >= 0 ? visible : ContentCount() - visible)) % ContentCount();
        SceneObject& entering = *Contents()[index];
        SetAngle(entering, angle - std::copysign(2 * _borderRotation, angle));
        leaving.SetActive(false);
        entering.SetActive(true);
    }
}

}  // namespace Morwick
