/*
 * Leads the drawer along the stroke's curve after the finger, and shows, scales and hides it
 * around each stroke. StateSetupSignal starts a stroke: DrawerDrag drops its pull to a joint, and
 * CharacterBehaviour places the drawer and makes it draggable once it has grown. Drag events then
 * move it through Follow, and a release that counts as a trace raises OnTraceComplete, on which
 * CharacterBehaviour hides it.
 */
#include "games/tracing/drawer.h"

#include "foundation/particles.h"
#include "games/tracing/letters.h"
#include "runtime/animation/animator.h"
#include "runtime/graphics/camera.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/scenes.h"

namespace Morwick::TraceSymbol {

namespace {

/// The name of the animator's trigger, and the tag of its state.
constexpr const char* Tap = "Tap";
/// The search for the nearest time never answers 1.
constexpr float EndOfPiece = 0.95F;
/// So near to a joint, in world units, the drawer steps onto it.
constexpr float LastStep = 0.3F;

// The finger leads only over the trace area or the drawer itself. A hit may have no object, so
// that is tested before the tags are read.
bool LeadsDrawer(const RayHit& hit) {
    return hit.object &&
           (hit.object->GetTag() == TraceConstants::traceArea || hit.object->GetTag() == TraceConstants::drawerTag);
}

}  // namespace

void DrawerDrag::Describe(Type<DrawerDrag>& type) {
    type.Field("_dragHandler", &DrawerDrag::_dragHandler)
        .Field("_moveSpeed", &DrawerDrag::_moveSpeed)
        .Field("_maxTouchThreshold", &DrawerDrag::_maxTouchThreshold)
        .Field("_minDistanceToComplete", &DrawerDrag::_minDistanceToComplete)
        .Field("_jointReach", &DrawerDrag::_jointReach)
        .Field("_positionZ", &DrawerDrag::_positionZ);
}

void DrawerDrag::OnCreated() {
    _stroke = Scenes::Find<BezierInitializator>();
    _mainCamera = Camera::Main();
}

void DrawerDrag::OnEnabled() {
    ListenWhileEnabled(_dragHandler->OnDragging, [this](PointerEvent& event) { Follow(event); });
    ListenWhileEnabled(_dragHandler->PointerUp, &DrawerDrag::Release);
    ListenWhileEnabled<StateSetupSignal>([this](bool completeWithClick) {
        _completeWithClick = completeWithClick;
        _isBoundForJoint = false;
    });
}

void DrawerDrag::Follow(const PointerEvent& event) {
    if (!LeadsDrawer(event.hit)) return;
    const Bezier& curve = _stroke->GetBezier();
    const Vec2 touch = _mainCamera->ScreenToWorld(event.position);
    const Vec2 place = Object().Position();
    const float touchTime = curve.ClosestTimeOnBezier(Vec3(touch, 0));
    const float time = curve.ClosestTimeOnBezier(Object().Position());
    // Taken from where the drawer stands, not from the finger, so a finger that runs ahead earns
    // no progress. Going back doesn't lower it.
    _maxMovedPosition = std::max(_maxMovedPosition, _stroke->ProgressAt(time));

    // Half of a short piece is less than the drawer trails behind a quick finger.
    const bool isClose = _stroke->HasJoints() && glm::distance(touch, place) <= 2 * _jointReach;
    // With the default threshold, a drawer at 0.2 ignores a finger at 0.8, as 0.6 is more than
    // 0.5. This stops the finger from skipping to a distant part of the curve. A drawer that is
    // bound for a joint, or close to the finger on a stroke with joints, follows regardless.
    if (!_isBoundForJoint && !isClose && std::abs(touchTime - time) > _maxTouchThreshold) return;

    const Vec2 joint = curve.P4;
    if (_stroke->HasNextPiece() && (touchTime >= EndOfPiece || glm::distance(touch, joint) <= _jointReach)) {
        _isBoundForJoint = true;
    }
    const float target = _isBoundForJoint ? 1 : touchTime;
    // Covers only a part of the remaining time: at a speed of 0.2, a drawer at 0.5 that is bound
    // for 1 goes to 0.6, then to 0.68. Such steps shrink and would never quite arrive, which is
    // why the joint is reached by the LastStep jump below.
    const Vec2 next = curve.Evaluate(time + (target - time) * Clamp01(_moveSpeed));
    if (!_isBoundForJoint || glm::distance(next, joint) > LastStep) return MoveTo(next);

    MoveTo(joint);
    _stroke->NextPiece();
    // The pull belongs to the piece just finished. If it stayed set, the drawer would run to the
    // end of the next piece wherever the finger was.
    _isBoundForJoint = false;
}

void DrawerDrag::Release() {
    OnTraceEnd.Raise();
    // By default a progress of 0.75 leaves 0.25 open, which is more than 0.2, so the stroke isn't
    // done; the progress is kept and the next drag can add to it. A stroke that completes with a
    // click passes at any progress.
    if (1 - _maxMovedPosition > _minDistanceToComplete && !_completeWithClick) return;
    // The progress is back at zero before the handlers run, so the next stroke starts from
    // nothing.
    OnTraceComplete.Raise(std::exchange(_maxMovedPosition, 0.0F));
    Dispatch<CanShowParticleSignal>();
}

void CharacterAnimation::Describe(Type<CharacterAnimation>& type) {
    type.Field("_animator", &CharacterAnimation::_animator);
}

void CharacterAnimation::PlayTapAnimation() const {
    if (_animator->CurrentState().tag != Tap) _animator->SetTrigger(Tap);
}

void CharacterBehaviour::Describe(Type<CharacterBehaviour>& type) {
    type.Field("_dragHandler", &CharacterBehaviour::_dragHandler)
        .Field("_animation", &CharacterBehaviour::_animation)
        .Field("_drawerDrag", &CharacterBehaviour::_drawerDrag)
        .Field("_rigidbody", &CharacterBehaviour::_rigidbody)
        .Field("_scaleDuration", &CharacterBehaviour::_scaleDuration)
        .Field("_touchScale", &CharacterBehaviour::_touchScale)
        .Field("_touchScaleDuration", &CharacterBehaviour::_touchScaleDuration)
        .Method("Hide", &CharacterBehaviour::Hide);
}

void CharacterBehaviour::OnCreated() {
    // Has to be read before the scale is set to zero below, since Show grows the drawer to this
    // size and PointerExit returns it there.
    _startScale = Object().LocalScale().x;
    _traceStateSetter = Scenes::Find<TraceStateSetter>();
    SetDraggable(false);
    Object().SetLocalScale(Vec3(0));
}

void CharacterBehaviour::OnEnabled() {
    ListenWhileEnabled(_dragHandler->PointerEnter, [this] { Scale(_touchScale, _touchScaleDuration); });
    ListenWhileEnabled(_dragHandler->PointerExit, [this] { Scale(_startScale, _touchScaleDuration); });
    ListenWhileEnabled(_dragHandler->PointerDown, [this] { _animation->PlayTapAnimation(); });
    ListenWhileEnabled(_drawerDrag->OnTraceComplete, &CharacterBehaviour::Hide);
    ListenWhileEnabled<StateSetupSignal>(&CharacterBehaviour::Show);
}

void CharacterBehaviour::Show() {
    Object().SetPosition(Vec3(_traceStateSetter->CurrentShape()->DrawerPosition(), 0));
    Scale(_startScale, _scaleDuration).OnComplete(*this, [this] { SetDraggable(true); });
}

void CharacterBehaviour::Hide() {
    SetDraggable(false);
    Scale(0, _scaleDuration);
}

Tween CharacterBehaviour::Scale(float scale, float seconds) {
    // One scaling at a time: a touch that ends early would otherwise leave two tweens pulling the
    // same scale to different sizes.
    _scaling.Kill();
    return _scaling = Tweens::Scale(Object(), scale, seconds);
}

void CharacterBehaviour::SetDraggable(bool draggable) const {
    _rigidbody->SetBodyType(draggable ? BodyType::Kinematic : BodyType::Static);
    _dragHandler->SetEnabled(draggable);
}

}  // namespace Morwick::TraceSymbol
