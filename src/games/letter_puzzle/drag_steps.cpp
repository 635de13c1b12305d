/*
 * Moves an item between the side panel and its place through separate drag steps.
 * `DragInitsHandler` first hands the place to the steps, which then handle the pointer's events
 * independently. On release, `PositionChangerDrag` decides whether the item is near enough, and
 * when the glide ends its `OnItemPlaced` tells the parent and sorting steps to settle. They learn
 * the outcome by repeating the same distance test, so home must lie at least `_delta` away from
 * the place, or a returned item would pass for a placed one.
 */
#include "games/letter_puzzle/drag_steps.h"

#include "foundation/particles.h"
#include "games/framework/signals.h"
#include "shell/signals.h"

namespace Morwick::LetterPuzzle {

void DragInitsHandler::Init(RectTransform& place) const {
    for (const auto& step : _inits) step->Init(place);
}

void PositionChangerDrag::Describe(Type<PositionChangerDrag>& type) {
    type.Field("_speed", &PositionChangerDrag::_speed)
        .Field("_delta", &PositionChangerDrag::_delta)
        .Field("_image", &PositionChangerDrag::_image);
}

// Has to run before the first drag, because `ParentChangerDrag` then moves the item to another
// parent and its home could no longer be read.
void PositionChangerDrag::Init(RectTransform& place) {
    _homeParent = Object().Parent();
    _pairObject = place.Object();
}

void PositionChangerDrag::Dragging(PointerEvent& event) {
    Object().SetPosition({Canvases::ScreenToWorld(Object(), event.position), 0});
}

void PositionChangerDrag::EndDrag(PointerEvent& /*event*/) {
    // Off during the glide, so that the item can't be grabbed on its way. A return home turns it
    // on again, while a placed item keeps it off.
    _image->SetRayTarget(false);
    if (IsNearToPairObject()) return GlideTo(*_pairObject, [this] { AnnouncePlaced(); });
    Dispatch<WrongActionSignal>();
    GlideTo(*_homeParent, [this] { _image->SetRayTarget(true); });
}

float PositionChangerDrag::DistanceTo(const SceneObject& target) const {
    return glm::distance(Vec2(Object().Position()), Vec2(target.Position()));
}

// The time follows the distance, which keeps the pace constant: 3 units at a speed of 1.5 take 2
// seconds. `_speed` therefore has to be above 0. On arrival `onArrival` runs first, so
// `ItemTruelyPlacedSignal` goes out before the parent and the sorting change.
void PositionChangerDrag::GlideTo(const SceneObject& target, Tween::Callback onArrival) {
    _move.Kill();
    _move = Tweens::Move(Object(), {Vec2(target.Position()), 0}, DistanceTo(target) / _speed);
    _move.OnComplete(*this, [this, onArrival = std::move(onArrival)] {
        onArrival();
        OnItemPlaced.Raise();
    });
}

void PositionChangerDrag::AnnouncePlaced() const {
    Dispatch<ItemTruelyPlacedSignal>();
    Dispatch<ParticleShowSignal>(Vec2(Object().Position()));
}

void ParentChangerDrag::Describe(Type<ParentChangerDrag>& type) {
    type.Field("_positionChecker", &ParentChangerDrag::_positionChecker);
}

void ParentChangerDrag::Init(RectTransform& place) {
    _startParent = Object().Parent();
    _endParent = place.Object();
}

void ParentChangerDrag::Settle() {
    Object().SetParent((_positionChecker->IsNearToPairObject() ? _endParent : _startParent).Get());
    // A glide home that began while the panel was sliding in ends beside it.
    Object().SetLocalPosition(Vec3(0));
}

void RectSizeChangeDrag::Describe(Type<RectSizeChangeDrag>& type) {
    type.Field("_duration", &RectSizeChangeDrag::_duration)
        .Field("_positionChecker", &RectSizeChangeDrag::_positionChecker)
        .Field("_rectTransform", &RectSizeChangeDrag::_rectTransform);
}

void RectSizeChangeDrag::Init(RectTransform& place) {
    _startSize = _rectTransform->Size();
    _endSize = place.Size();
}

void RectSizeChangeDrag::EndDrag(PointerEvent& /*event*/) {
    // A placed item needs nothing here, as `BeginDrag` has already sent it to the size of its
    // place.
    if (!_positionChecker->IsNearToPairObject()) ResizeTo(_startSize);
}

void RectSizeChangeDrag::ResizeTo(Vec2 size) {
    // A release soon after the grab finds the first resize still running, and the two would work
    // against each other.
    _resize.Kill();
    _resize = Tweens::SizeDelta(*_rectTransform, size, _duration);
}

void SortingLayerChangerDrag::Describe(Type<SortingLayerChangerDrag>& type) {
    type.Field("_positionChecker", &SortingLayerChangerDrag::_positionChecker)
        .Field("_canvas", &SortingLayerChangerDrag::_canvas)
        .Field("_defaultLayer", &SortingLayerChangerDrag::_defaultLayer)
        .Field("_dragLayer", &SortingLayerChangerDrag::_dragLayer)
        .Field("_defaultSortingLayer", &SortingLayerChangerDrag::_defaultSortingLayer)
        .Field("_dragSortingLayer", &SortingLayerChangerDrag::_dragSortingLayer);
}

void SortingLayerChangerDrag::OnEnabled() {
    ListenWhileEnabled<CanvasOverrideEnablerSignal>(&SortingLayerChangerDrag::OverrideSorting);
    ListenWhileEnabled(_positionChecker->OnItemPlaced, &SortingLayerChangerDrag::Settle);
}

void SortingLayerChangerDrag::BeginDrag(PointerEvent& /*event*/) {
    // Comes first, because it sets the default order, which the drag order then replaces.
    OverrideSorting();
    _canvas->SetSortingOrder(_dragLayer);
    _canvas->SetSortingLayer(_dragSortingLayer);
}

void SortingLayerChangerDrag::OverrideSorting() {
    // `Settle` stops a placed item's canvas from taking rays, so this check keeps a later signal
    // from changing its sorting.
    if (!_canvas->TakesRays()) return;
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(_defaultLayer);
}

void SortingLayerChangerDrag::Settle() {
    if (!_canvas->TakesRays()) return;
    _canvas->SetSortingOrder(_defaultLayer);
    if (!_positionChecker->IsNearToPairObject()) return;
    _canvas->SetTakesRays(false);
    _canvas->SetSortingLayer(_defaultSortingLayer);
}

}  // namespace Morwick::LetterPuzzle
