/*
 * Small components that answer drags, the screen's shape or their own creation by playing a sound,
 * or by moving or scaling their object. `ObjectAppearWithScale` reads the authored scale once at
 * creation, and then sends both growing and shrinking through one tween.
 */
#include "games/framework/game_objects.h"

#include "runtime/ui/canvas.h"
#include "shell/audio/ui_sounds.h"

namespace Morwick {

void SoundDrag::BeginDrag(PointerEvent& /*event*/) { Dispatch<UISoundPlaySignal>(SoundType::DragUp); }

void SoundDrag::EndDrag(PointerEvent& /*event*/) { Dispatch<UISoundPlaySignal>(SoundType::DragDown); }

void PositionChangerOnDrag::Dragging(PointerEvent& event) {
    // The third coordinate becomes 0 on every move, whatever it was before the drag.
    Object().SetPosition({Canvases::ScreenToWorld(Object(), event.position), 0});
}

void ScalerByAspect::Describe(Type<ScalerByAspect>& type) {
    type.Field("_ratioType", &ScalerByAspect::_ratioType).Field("_ratioTypeDatas", &ScalerByAspect::_ratioTypeDatas);
}

// When no entry matches the screen's ratio type, the object keeps its authored scale.
void ScalerByAspect::OnStart() {
    for (const RatioTypeVectorData& entry : _ratioTypeDatas) {
        if (entry.GetRatioType() == _ratioType->GetRatioType()) return Object().SetLocalScale(entry.Value());
    }
}

void ObjectAppearWithScale::Describe(Type<ObjectAppearWithScale>& type) {
    type.Field("_duration", &ObjectAppearWithScale::_duration)
        .Field("_appearCurve", &ObjectAppearWithScale::_appearCurve);
}

void ObjectAppearWithScale::OnCreated() {
    // Read before the object is shrunk, or `Appear` would grow it only to 0.0001.
    _startScale = Object().LocalScale();
    Object().SetLocalScale(Vec3(0.0001F));
    Appear();
}

void ObjectAppearWithScale::Appear(std::function<void()> onComplete) {
    const Tween tween = ScaleTo(_startScale, std::move(onComplete));
    if (!_appearCurve.keys.empty()) tween.SetEase(_appearCurve);
}

void ObjectAppearWithScale::Disappear(std::function<void()> onComplete) {
    // This ease swells the object slightly before it shrinks.
    ScaleTo(Vec3(0), std::move(onComplete)).SetEase(Ease::InBack);
}

Tween ObjectAppearWithScale::ScaleTo(Vec3 scale, std::function<void()> onComplete) {
    // Stops a running `Appear` when `Disappear` comes midway, and the reverse, so that only one
    // tween sets the scale.
    _tweener.Kill();
    _tweener = Tweens::Scale(Object(), scale, _duration);
    if (onComplete) _tweener.OnComplete(*this, std::move(onComplete));
    return _tweener;
}

}  // namespace Morwick
