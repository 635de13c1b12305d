/*
 * Moves, recolours, voices and raises an item as it is dragged and dropped. `ItemDropMovement`
 * sets the timing: it raises `MoveEnded` when a flight finishes, whether into a slot or back, and
 * `DragSortingOrderChanger` waits for that to restore the drawing order. The colour change and the
 * drop sound start with the drop itself, without waiting for the flight.
 */
#include "games/matching/item_behaviours.h"

#include <algorithm>

#include "foundation/letters.h"
#include "foundation/particles.h"
#include "games/framework/sound_queue.h"
#include "games/matching/mechanic.h"
#include "runtime/ui/canvas.h"

namespace Morwick::Matching {

void ItemDropMovement::Describe(Type<ItemDropMovement>& type) {
    type.Field("_canvasGroup", &ItemDropMovement::_canvasGroup)
        .Field("_dropDuration", &ItemDropMovement::_dropDuration)
        .Field("_returnDuration", &ItemDropMovement::_returnDuration);
}

// The signals wait for the landing, so the particles appear where the item comes to rest, and
// `GameState` can't count the last drop while the item is still in the air.
void ItemDropMovement::Drop(IDropSlot& droppedSlot) {
    FlyTo(droppedSlot.Position(), _dropDuration).OnComplete(*this, [this] {
        MoveEnded.Raise();
        Dispatch<ParticleShowSignal>(Vec2(Object().Position()));
        Dispatch<ItemDropSignal>();
    });
}

// The item keeps its current parent during the flight and rejoins the one recorded at creation
// only on arrival. Its canvas group blocks rays again from then on, not earlier.
void ItemDropMovement::CancelDrop() {
    FlyTo(_contentTransform->Position(), _returnDuration).OnComplete(*this, [this] {
        MoveEnded.Raise();
        Object().SetParent(_startParent.Get());
        Object().SetAsFirstSibling();
        _canvasGroup->SetBlocksRays(true);
    });
}

Tween ItemDropMovement::FlyTo(Vec3 position, float seconds) {
    _moveTweener.Kill();
    // The earlier flight is stopped first, so that two tweens don't pull the item to different
    // places. The new one is kept so that `OnDisabled` can stop it.
    return _moveTweener = Tweens::Move(Object(), position, seconds);
}

void DropColorChanger::Describe(Type<DropColorChanger>& type) {
    type.Field("_images", &DropColorChanger::_images).Field("_duration", &DropColorChanger::_duration);
}

void DropColorChanger::Drop(IDropSlot& droppedSlot) {
    const auto* container = droppedSlot.GetObject().Find<ColorContainer>();
    if (!container) return;
    _colorSequence.Kill();
    _colorSequence = Sequence(*this);
    for (const auto& image : _images) {
        // Joined tweens run side by side, so all the images finish after one `_duration`, however
        // many there are.
        _colorSequence.Join(ColorExtension::DOColor(*image, container->GetColor(), _duration));
    }
}

Task<> ItemSoundPlayer::Load() {
    // The value is read once, at the start, so `Setup` has to come before it. A value of "a" looks
    // up the key "A".
    const std::string key = LetterCase::ToUpper(_item->Value());
    _sound = co_await SoundDescriptionCollection::GetSoundByDescriptionAsync(key);
}

void ItemSoundPlayer::Say() const {
    if (const auto clip = SoundOf(_sound)) GameSoundsCollectionToPlay::PlaySoundList({clip});
}

void DragSortingOrderChanger::Describe(Type<DragSortingOrderChanger>& type) {
    type.Field("_sortingGroup", &DragSortingOrderChanger::_sorted)
        .Field("_canvas", &DragSortingOrderChanger::_sorted)
        .Field("_dropMovement", &DragSortingOrderChanger::_dropMovement)
        .Field("_dragSortingOrder", &DragSortingOrderChanger::_dragSortingOrder);
}

// Read before any drag can change it. An item at order 2 goes to 40 by default when a drag begins,
// and back to 2 on `MoveEnded`.
void DragSortingOrderChanger::OnCreated() { _startSortingOrder = _sorted->SortingOrder(); }

void DragSortingOrderChanger::OnEnabled() {
    ListenWhileEnabled(_dropMovement->MoveEnded, [this] { _sorted->SetSortingOrder(_startSortingOrder); });
}

void DragSortingOrderChanger::BeginDrag(PointerEvent& /*event*/) { _sorted->SetSortingOrder(_dragSortingOrder); }

}  // namespace Morwick::Matching
