/*
 * Runs a picture made of dots, from building it to the win. `DotsAnimator` creates the dots and
 * announces their number, and `DotsRemover` counts down from it as its trigger meets them. The two
 * know each other only through `DotPointsCreatedSignal`, so the remover must be listening before
 * the picture is built. `FingerPositionMover` separately places an object under the first touch.
 */
#include "painting/glow/dots.h"

#include "foundation/particles.h"
#include "games/framework/game_objects.h"
#include "games/framework/signals.h"
#include "painting/signals.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/mesh_renderer.h"
#include "runtime/input/input.h"
#include "runtime/scene/template.h"

namespace Morwick::Glowing {

void DotsAnimator::Describe(Type<DotsAnimator>& type) {
    type.Field("_lines", &DotsAnimator::_lines)
        .Field("_dotTemplate", &DotsAnimator::_dotTemplate)
        .Field("_loopDelay", &DotsAnimator::_loopDelay)
        .Field("_showScale", &DotsAnimator::_showScale)
        .Field("_scale", &DotsAnimator::_scale)
        .Field("_scaleDuration", &DotsAnimator::_scaleDuration)
        .Field("_createOnStart", &DotsAnimator::_createOnStart);
}

void DotsAnimator::OnEnabled() { ListenWhileEnabled<Tintora::CanvasClearedSignal>(&DotsAnimator::DeleteAllDots); }

void DotsAnimator::OnStart() {
    // A clear before the start has made them already.
    if (_createOnStart && _usedPoints.empty()) CreateDots();
}

void DotsAnimator::CreateDots() {
    for (const auto& line : _lines) {
        // This appends, so `_linePoints` must be empty on entry, as `DeleteAllDots` ensures.
        // Leftover points would get a second dot and be counted twice.
        _linePoints.insert(_linePoints.end(), line->Positions().begin(), line->Positions().end());
    }
    // Sent before any dot exists, so that the count is in place before one can be touched.
    Dispatch<DotPointsCreatedSignal>(Quantity());

    _usedPoints.clear();
    // The old sequence loops endlessly and still refers to the former dots, so it has to be
    // stopped before it is replaced.
    _dotsAnimationSequence.Kill();
    _dotsAnimationSequence = Sequence(*this);
    for (const Vec3 point : _linePoints) {
        SceneObject& dot = Instantiate(_dotTemplate, {&Object(), point});
        _usedPoints.emplace_back(dot);
        // Each grows while the one before it shrinks.
        _dotsAnimationSequence.Join(Tweens::Scale(dot, _showScale, _scaleDuration))
            .Append(Tweens::Scale(dot, _scale, _scaleDuration));
    }
    // With three dots and the default times, the dots start growing at 0, 0.5 and 1 s, the last
    // has shrunk at 2 s, and the next pass begins at 3 s.
    _dotsAnimationSequence.AppendInterval(_loopDelay).SetLoops(Tween::Endless);
}

void DotsAnimator::DeleteAllDots() {
    for (const auto& dot : _usedPoints) {
        // Dots taken by `DotsRemover` are merely inactive, so they are still in the list and are
        // destroyed here too.
        if (dot) dot->Destroy();
    }
    _linePoints.clear();
    CreateDots();
}

void DotsRemover::Describe(Type<DotsRemover>& type) {
    type.Field("_collider", &DotsRemover::_collider).Method("SetQuantityMax", &DotsRemover::SetQuantityMax);
}

void DotsRemover::OnCreated() {
    Listen<DotPointsCreatedSignal>([this](int count) { _quantity = _quantityCache = count; });
}

void DotsRemover::OnTriggerEnter(Collider& other) {
    SceneObject& dot = other.Object();
    if (dot.GetTag() != GameConstants::DOT_TAG) return;
    dot.SetActive(false);
    --_quantity;
    Dispatch<TaskPlayEndSignal>();
    if (_quantity != 0) return;
    // Switched off with the last dot, so that the collider stays out of play once the round is
    // won.
    _collider->SetEnabled(false);
    Dispatch<LevelCompletedSignal>();
    Dispatch<ParticleShowSignal>(Vec2(dot.Position()));
}

void FingerPositionMover::Describe(Type<FingerPositionMover>& type) {
    type.Field("_object", &FingerPositionMover::_follower)
        .Field("_mainCamera", &FingerPositionMover::_mainCamera)
        .Method("OnFingerDown", &FingerPositionMover::OnFingerDown)
        .Method("OnFingerDrag", &FingerPositionMover::OnFingerDrag);
}

void FingerPositionMover::OnFingerDrag(Vec2 screenPosition) const {
    _follower->SetPosition(Vec3(_mainCamera->ScreenToWorld(screenPosition), 0));
}

void FingerPositionMover::OnUpdate() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    // Only the first touch steers. While it rests or when it ends, the object stays where it was.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) OnFingerDrag(touch.position);
}

}  // namespace Morwick::Glowing
