/*
 * Moves a cut-out piece between its home parent and its shade, while its picture changes size and
 * its clips play on the same drag. SetThisObjectIntoDrag has to run before the first drag, since
 * it hands the shade, the picture and the clips to the three drag steps. On release the mover, the
 * scaler and the sound step each ask IsNearToPairObject for themselves; no result is passed
 * between them, so a change to that test affects all three.
 */
#include "games/cut_out/piece.h"

#include "foundation/particles.h"
#include "games/cut_out/signals.h"
#include "games/framework/signals.h"
#include "games/framework/sound_queue.h"
#include "runtime/scene/template.h"

namespace Morwick::Cutout {

void PositionCheckerOnDrag::Describe(Type<PositionCheckerOnDrag>& type) {
    type.Field("_speed", &PositionCheckerOnDrag::_speed)
        .Field("_delta", &PositionCheckerOnDrag::_delta)
        .Field("_collider", &PositionCheckerOnDrag::_collider)
        .Method("SignalAboutItemPlaced", &PositionCheckerOnDrag::SignalAboutItemPlaced);
}

// Call it before the first drag: BeginDrag changes the parent, so a later call could record the
// drag parent as the home.
void PositionCheckerOnDrag::Init(Handle<SceneObject> shade, Handle<SceneObject> dragParent) {
    _pairObject = std::move(shade);
    _dragParent = std::move(dragParent);
    _homeParent = Object().Parent();
}

void PositionCheckerOnDrag::SignalAboutItemPlaced() { Dispatch<ItemPlacedSignal>(); }

void PositionCheckerOnDrag::BeginDrag(PointerEvent& /*event*/) {
    Dispatch<DragElementBeginSignal>();
    Object().SetParent(_dragParent.Get());
}

void PositionCheckerOnDrag::EndDrag(PointerEvent& /*event*/) {
    // Stays off during either glide. Only GlideHome turns it on again, so a piece that reached its
    // shade keeps it off.
    _collider->SetEnabled(false);
    _move.Kill();
    if (IsNearToPairObject()) return GlideToShade();
    Dispatch<ItemReturnToPlasterSignal>();
    Dispatch<WrongActionSignal>();
    GlideHome();
}

// Drops the depth, so pieces on different layers still count as near: from (0, 0, 5) to (3, 4, 0)
// is 5.
float PositionCheckerOnDrag::DistanceTo(const SceneObject& target) const {
    return glm::distance(Vec2(Object().Position()), Vec2(target.Position()));
}

void PositionCheckerOnDrag::GlideToShade() {
    // Distance over speed keeps the pace constant: 0.8 units at the default speed of 0.5 take 1.6
    // seconds.
    _move = Tweens::Move(Object(), _pairObject->Position(), DistanceTo(*_pairObject) / _speed)
                .SetEase(Ease::Linear)
                .OnComplete(*this, [this] { ReplaceShade(); });
}

void PositionCheckerOnDrag::ReplaceShade() {
    // The shade supplies both the particle position and the new parent, so it is destroyed last.
    Dispatch<ParticleShowSignal>(Vec2(_pairObject->Position()));
    Object().SetParent(_pairObject->Parent());
    _pairObject->Destroy();
}

void PositionCheckerOnDrag::GlideHome() {
    // Comes before the tween, which runs in local space: Vec3(0) then means the origin of the home
    // parent.
    Object().SetParent(_homeParent.Get());
    _move = Tweens::LocalMove(Object(), Vec3(0), DistanceTo(*_homeParent) / _speed)
                .SetEase(Ease::Linear)
                .OnComplete(*this, [this] { _collider->SetEnabled(true); });
}

void ScalerOnDrag::Describe(Type<ScalerOnDrag>& type) {
    type.Field("_positionChecker", &ScalerOnDrag::_positionChecker)
        .Field("_duration", &ScalerOnDrag::_duration)
        .Field("_scaleEnd", &ScalerOnDrag::_scaleEnd);
}

void ScalerOnDrag::Init(SceneObject& item) {
    _item = item;
    _scaleBegin = item.LocalScale();
}

void ScalerOnDrag::EndDrag(PointerEvent& /*event*/) {
    // A near release does nothing here, so a growth that is still running carries on to _scaleEnd.
    if (!_positionChecker->IsNearToPairObject()) ScaleTo(_scaleBegin);
}

void ScalerOnDrag::ScaleTo(Vec3 scale) {
    // Ends the previous tween, so that growing and shrinking never both drive the scale.
    _scale.Kill();
    _scale = Tweens::Scale(*_item, scale, _duration);
}

void SoundPlayOnDrag::Init(Asset<AudioClip> nameClip, Asset<AudioClip> placedClip) {
    _nameClip = std::move(nameClip);
    _placedClip = std::move(placedClip);
}

void SoundPlayOnDrag::BeginDrag(PointerEvent& /*event*/) {
    if (_nameClip) GameSoundsCollectionToPlay::PlaySoundList({_nameClip});
}

void SoundPlayOnDrag::EndDrag(PointerEvent& /*event*/) {
    if (!_checker->IsNearToPairObject()) return;
    // Without a clip the signal goes out at once, otherwise from the callback given to Say.
    // Neither waits for the glide to end.
    if (!_placedClip) return Dispatch<ItemPlacedSignal>();
    GameSoundsCollectionToPlay::Say(*this, _placedClip, [] { Dispatch<ItemPlacedSignal>(); });
}

void DragElementsInstantiater::Describe(Type<DragElementsInstantiater>& type) {
    type.Field("_positionChecker", &DragElementsInstantiater::_positionChecker)
        .Field("_scaler", &DragElementsInstantiater::_scaler)
        .Field("_soundPlayer", &DragElementsInstantiater::_soundPlayer);
}

void DragElementsInstantiater::SetThisObjectIntoDrag(const CutoutPuzzleItemData& data,
                                                     const Handle<SceneObject>& dragParent) {
    _positionChecker->Init(data.ShadeObject(), dragParent);
    const auto& colored = Instantiate<SoundsContainer>(data.ColoredObject(), Object());
    colored.Object().SetLocalPosition(Vec3(0));
    colored.Object().SetLocalEuler(Vec3(0));
    _scaler->Init(colored.Object());
    _soundPlayer->Init(colored.ElementNameSound, colored.ElementSound);
}

void Scaler::Describe(Type<Scaler>& type) {
    type.Field("_duration", &Scaler::_duration).Field("_scaleFactor", &Scaler::_scaleFactor);
}

void Scaler::ScaleUp(Tween::Callback onComplete) {
    // Multiplies the authored scale, not the present one, so repeated calls don't add up. Depth is
    // set to 1: (2, 2, 1) by 1.4 gives (2.8, 2.8, 1).
    ScaleTo({Vec2(_startScale) * _scaleFactor, 1}, std::move(onComplete));
}

void Scaler::ScaleTo(Vec3 scale, Tween::Callback onComplete) {
    _scale.Kill();
    _scale = Tweens::Scale(Object(), scale, _duration).OnComplete(*this, std::move(onComplete));
}

}  // namespace Morwick::Cutout
