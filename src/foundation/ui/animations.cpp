/*
 * Animates UI objects by starting tweens, plus one coroutine that shifts colours along a row of
 * images. The fader, the waiting dots and the sliding components keep what they started and end it
 * before starting again, so two runs don't fight over one property. A slide also takes a number
 * from its arrival event when it begins, and that number decides which listeners hear of its end.
 */
#include "foundation/ui/animations.h"

#include "runtime/graphics/sprite_renderer.h"
#include "runtime/ui/image.h"

namespace Morwick {

void SpriteFader::Describe(Type<SpriteFader>& type) {
    type.Field("_spriteRenderer", &SpriteFader::_spriteRenderer)
        .Field("_minAlpha", &SpriteFader::_minAlpha)
        .Field("_maxAlpha", &SpriteFader::_maxAlpha)
        .Field("_fadeDuration", &SpriteFader::_fadeDuration)
        .Method("FadeIn", &SpriteFader::FadeIn)
        .Method("FadeOut", &SpriteFader::FadeOut)
        .Method("Fade", &SpriteFader::Fade);
}

void SpriteFader::Fade(float alpha) {
    _fadeTweener.Kill();
    _fadeTweener = Tweens::Fade(*_spriteRenderer, alpha, _fadeDuration);
}

void LoopScaler::Describe(Type<LoopScaler>& type) {
    type.Field("_scaleTransform", &LoopScaler::_scaleTransform)
        .Field("_scale", &LoopScaler::_scale)
        .Field("_scaleDuration", &LoopScaler::_scaleDuration)
        .Field("_easeType", &LoopScaler::_easeType);
}

void LoopScaler::OnStart() {
    // The scale goes to _scale and back without end. With the defaults, 0.5 seconds each way, a
    // full pulse takes one second.
    Sequence(*this)
        .Append(Tweens::Scale(*_scaleTransform, _scale, _scaleDuration))
        .SetEase(_easeType)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void PendingAnimation::Describe(Type<PendingAnimation>& type) {
    type.Field("_pendingObject", &PendingAnimation::_pendingObject)
        .Field("_pendingImages", &PendingAnimation::_pendingImages)
        .Field("_waitInterval", &PendingAnimation::_waitInterval)
        .Method("StartPending", &PendingAnimation::StartPending)
        .Method("StopPending", &PendingAnimation::StopPending);
}

void PendingAnimation::StartPending() {
    // If this component sits on or under that object, it has to be active before Animate checks
    // IsActiveAndEnabled, or the loop would end at once.
    _pendingObject->SetActive(true);
    _pendingStep.Stop();
    _pendingStep = Animate();
}

void PendingAnimation::StopPending() {
    _pendingStep.Stop();
    // OnDisabled comes here too, when the object may already be gone.
    if (_pendingObject) _pendingObject->SetActive(false);
}

Step PendingAnimation::Animate() {
    for (std::size_t index = 0; index < _pendingImages.size(); ++index) {
        // Four images start at alphas 0, 0.25, 0.5 and 0.75. Without the casts, integer division
        // would make them all 0.
        _pendingImages[index]->SetAlpha(static_cast<float>(index) / static_cast<float>(_pendingImages.size()));
    }
    // The check for an empty list also protects the call to back().
    while (IsActiveAndEnabled() && !_pendingImages.empty()) {
        Color previous = _pendingImages.back()->GetColor();
        // Each image takes the old colour of the one before it, and the first takes that of the
        // last: 0, 0.25, 0.5, 0.75 becomes 0.75, 0, 0.25, 0.5.
        for (const auto& image : _pendingImages) image->SetColor(std::exchange(previous, image->GetColor()));
        co_await Seconds(_waitInterval);
    }
}

void ShowHidePosition::Describe(Type<ShowHidePosition>& type) {
    type.Field("_showPosition", &ShowHidePosition::_showPosition)
        .Field("_hidePosition", &ShowHidePosition::_hidePosition);
}

Subscription ArrivalEvent::Add(const Tracked& owner, Tween::Callback handler) {
    // A listener added after two moves have begun keeps 2, so the end of move 2 passes it by and
    // the end of move 3 calls it.
    return _arrived.Add(owner, [handler = std::move(handler), movesBefore = _moves](int move) {
        if (move > movesBefore) handler();
    });
}

Tween::Callback ArrivalEvent::BeginMove() {
    // The number is taken now, not when the move ends. The callback holds this, so the event must
    // outlive the tween.
    return [this, move = ++_moves] { _arrived.Raise(move); };
}

void Appearance::Describe(Type<Appearance>& type) {
    type.Field("_targetTransform", &Appearance::_targetTransform)
        .Field("_showHidePosition", &Appearance::_showHidePosition)
        .Field("_hideOrShowDuration", &Appearance::_hideOrShowDuration)
        .Method("Show", &Appearance::DOShow)
        .Method("Hide", &Appearance::DOHide);
}

Tween Appearance::Show(float duration) {
    _isVisible = true;
    return Move(_showHidePosition->GetShowPosition(), duration, OnShowed);
}

Tween Appearance::Hide(float duration) {
    _isVisible = false;
    return Move(_showHidePosition->GetHidePosition(), duration, OnHidden);
}

Tween Appearance::Move(Vec2 position, float duration, ArrivalEvent& arrival) {
    // The old tween goes first, so that it can't pull the target elsewhere or report an arrival.
    _moveTween.Kill();
    _moveTween = MoveTo(*_targetTransform, position, duration).OnComplete(*this, arrival.BeginMove());
    return _moveTween;
}

Tween Appearance::MoveTo(SceneObject& target, Vec2 position, float duration) {
    // The target's z goes to 0 as well, while the vertical variant leaves x and z alone.
    return Tweens::Move(target, {position, 0}, duration);
}

Tween AppearanceY::MoveTo(SceneObject& target, Vec2 position, float duration) {
    return Tweens::MoveY(target, position.y, duration);
}

}  // namespace Morwick
