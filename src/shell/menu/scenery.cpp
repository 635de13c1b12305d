/*
 * Moves the scenery with a content object and switches the mascot's animations. The camera and the
 * parallax layers both read the content's position afresh in each fixed step, so neither adds up
 * small movements over time. HeroAnimations has no loop of its own: its methods are registered by
 * name, and act when called.
 */
#include "shell/menu/scenery.h"

#include "foundation/transform_extension.h"
#include "runtime/animation/animator.h"
#include "runtime/core/random.h"
#include "runtime/graphics/sprite_renderer.h"

namespace Morwick {

void CameraMover::Describe(Type<CameraMover>& type) {
    type.Field("_content", &CameraMover::_content).Field("_camera", &CameraMover::_camera);
}

// The sign is turned round: content at x = 3 puts the camera at x = -3.
void CameraMover::OnFixedUpdate() { TransformExtension::SetX(*_camera, -_content->Position().x); }

void ParallaxEffector::Describe(Type<ParallaxEffector>& type) {
    type.Field("_content", &ParallaxEffector::_content).Field("_parallaxEffect", &ParallaxEffector::_parallaxEffect);
}

void ParallaxEffector::OnStart() {
    _startPos = Object().Position().x;
    _length = Get<SpriteRenderer>().Bounds().width;
}

void ParallaxEffector::OnFixedUpdate() {
    const float contentX = _content->Position().x;
    TransformExtension::SetX(Object(), contentX * _parallaxEffect + _startPos);

    // How far the content has outrun this layer. With an effect of 0.25, a start of 0 and a length
    // of 20, content at 28 puts the layer at 7 and the lag at 21. The start becomes 20, and the
    // next step puts the layer at 27. One step shifts by one length at most.
    const float lag = contentX * (1 - _parallaxEffect);
    if (lag > _startPos + _length) {
        _startPos += _length;
    } else if (lag < _startPos - _length) {
        _startPos -= _length;
    }
}

void HeroAnimations::Describe(Type<HeroAnimations>& type) {
    type.Field("_animator", &HeroAnimations::_animator)
        .Field("_idle", &HeroAnimations::_idle)
        .Field("_walking", &HeroAnimations::_walking)
        .Field("_tapAnimationsCount", &HeroAnimations::_tapAnimationsCount)
        .Field("_idleLayerIndex", &HeroAnimations::_idleLayerIndex)
        .Field("_idleTag", &HeroAnimations::_idleTag)
        .Method("SwitchToIdle", &HeroAnimations::SwitchToIdle)
        .Method("SwitchAnimations", &HeroAnimations::SwitchAnimations)
        .Method("PlayTapAnimation", &HeroAnimations::PlayTapAnimation);
}

void HeroAnimations::SwitchToIdle(bool idle) const {
    _idle->SetActive(idle);
    _walking->SetActive(!idle);
}

void HeroAnimations::SwitchAnimations(bool moving) const { _animator->SetBool("Movement", moving); }

bool HeroAnimations::IsIdleState() const { return _animator->CurrentState(_idleLayerIndex).tag == _idleTag; }

void HeroAnimations::PlayTapAnimation() const {
    // Taps during another animation are dropped, not queued.
    if (!IsIdleState()) return;
    // The number goes in before the trigger, so that the transition finds the new choice.
    _animator->SetInteger("RandomId", Random::Range(0, _tapAnimationsCount));
    _animator->SetTrigger("Tap");
}

}  // namespace Morwick
