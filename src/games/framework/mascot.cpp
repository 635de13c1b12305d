/*
 * Drives the mascot's entrance, exit, placement and reactions. PimbleInvoker shows it on creation
 * and sends it off at the first of three notices. PimblePositioner places its object once, at
 * start, from the main camera's view. ReactionAnimations plays one state for a completed level and
 * another for a wrong action.
 */
#include "games/framework/mascot.h"

#include "games/framework/ending.h"
#include "runtime/animation/animator.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/camera.h"

namespace Morwick {

void PimbleInvoker::Describe(Type<PimbleInvoker>& type) {
    type.Field("_taskPlayer", &PimbleInvoker::_taskPlayer)
        .Field("_pimble", &PimbleInvoker::_pimble)
        .Field("_pimbleParent", &PimbleInvoker::_pimbleParent)
        .Field("_particles", &PimbleInvoker::_particles)
        .Field("_duration", &PimbleInvoker::_duration)
        .Field("_pimbleAnimator", &PimbleInvoker::_pimbleAnimator)
        .Field("_taskExplanation", &PimbleInvoker::_taskExplanation)
        .Field("_successor", &PimbleInvoker::_successor);
}

void PimbleInvoker::OnEnabled() {
    // Without a voice player, the two signals below still send the mascot away.
    if (_taskPlayer) ListenWhileEnabled(_taskPlayer->OnTaskPlayed, &PimbleInvoker::TaskEnd);
    ListenWhileEnabled<LevelCompletedSignal>(&PimbleInvoker::TaskEnd);
    ListenWhileEnabled<TaskPlayEndSignal>(&PimbleInvoker::TaskEnd);
}

void PimbleInvoker::TaskPlay() {
    _pimble->SetActive(true);
    _pimbleAnimator->Play(_taskExplanation);
    // Once the mascot has gone, a further TaskPlay must not shrink the successor that took its
    // place.
    if (_successor && !_hasGone) _successor->SetLocalScale(Vec3(0));
}

void PimbleInvoker::TaskEnd() {
    // The exchange sets the flag and answers its old value: the first call gets false and goes on,
    // later ones get true and return. Several of the notices may arrive, and the exit must run
    // once.
    if (std::exchange(_hasGone, true)) return;
    _particles->PlayParticles();
    if (_successor) Tweens::Scale(*_successor, 1.0F, _duration);
    // The parent is what shrinks. When that ends, the mascot is hidden and the parent's scale goes
    // back to 1, so a later TaskPlay shows it at full size.
    Tweens::Scale(*_pimbleParent, 0.0F, _duration).OnComplete(*this, [this] {
        _pimble->SetActive(false);
        _pimbleParent->SetLocalScale(Vec3(1));
    });
}

void PimblePositioner::Describe(Type<PimblePositioner>& type) {
    type.Field("_hasSidebar", &PimblePositioner::_hasSidebar)
        .Field("_rightPadding", &PimblePositioner::_rightPadding)
        .Field("_bottomPadding", &PimblePositioner::_bottomPadding);
}

void PimblePositioner::OnStart() {
    constexpr float SidebarFactor = 1.8F;
    const Camera* camera = Camera::Main();
    if (!camera) throw MissingObjectError("The scene has no camera");
    Vec3 position = Object().Position();
    const Vec2 corner = camera->ScreenToWorld(Vec2(Screen::Width(), 0));
    // With the default padding of 2.7, the object sits 2.7 units left of the right edge, or 2.7 *
    // 1.8 = 4.86 units with a side bar.
    position.x = corner.x - _rightPadding * (_hasSidebar ? SidebarFactor : 1);
    if (_bottomPadding) position.y = corner.y + *_bottomPadding;
    Object().SetPosition(position);
}

void ReactionAnimations::Describe(Type<ReactionAnimations>& type) {
    type.Field("_animator", &ReactionAnimations::_animator)
        .Field("_yesState", &ReactionAnimations::_yesState)
        .Field("_noState", &ReactionAnimations::_noState);
}

void ReactionAnimations::OnEnabled() {
    ListenWhileEnabled<LevelCompletedSignal>(&ReactionAnimations::SetStateYes);
    ListenWhileEnabled<WrongActionSignal>(&ReactionAnimations::SetStateNo);
}

void ReactionAnimations::SetStateYes() const { _animator->Play(_yesState); }

void ReactionAnimations::SetStateNo() const { _animator->Play(_noState); }

}  // namespace Morwick
