/*
 * Runs the letter puzzle as a cycle of item, placement and speech. Once loaded, the storage raises
 * `OnPrepared`, on which the outlines are drawn, the letter goes into the panel and the task is
 * spoken. `ItemTruelyPlacedSignal` then removes an outline, stops the task, shows the text and
 * queues the speech, and `ItemSoundPlayed` brings the next item. With 2 pictures, the speeches
 * after the letter and the first picture bring a picture each, and the third ends the game.
 * Outlines and items are matched by order alone: the letter, then the pictures.
 */
#include "games/letter_puzzle/letter_puzzle.h"

#include <algorithm>

#include "foundation/sequences.h"
#include "games/framework/game_loader.h"
#include "games/framework/sound_queue.h"
#include "games/letter_puzzle/drag_steps.h"
#include "shell/signals.h"

namespace Morwick::LetterPuzzle {

Task<> PuzzleABCStorage::Load() {
    _model = co_await GameLoader::GetLastSavedGameLoadedModel<AbcPuzzleGameData, AbcPuzzleGameLoadedModel>();
    // The readers use the pictures without a null check, so one missing entry is enough to hold
    // back `OnPrepared`.
    if (std::ranges::count(DraggableObjects(), nullptr) > 0) {
        Log::Error("The letter puzzle \"{}\" names a picture that the catalog lacks",
                   GameLoader::GetLastSavedGame<AbcPuzzleGameData>()->Name());
        co_return;
    }
    OnPrepared.Raise();
}

// Undoes the subscription made in `OnCreated`. Enabling the component again doesn't renew it.
void StorageReader::OnDisabled() {
    if (_storage) _storage->OnPrepared.Remove(*this);
}

void OutlineItemsInstantiater::Describe(Type<OutlineItemsInstantiater>& type) {
    // `Base` brings in `_storage`, which the base class describes.
    type.Base<StorageReader>()
        .Field("_positions", &OutlineItemsInstantiater::_positions)
        .Field("_templateGetter", &OutlineItemsInstantiater::_templateGetter);
}

void OutlineItemsInstantiater::OnEnabled() {
    ListenWhileEnabled<ItemTruelyPlacedSignal>(&OutlineItemsInstantiater::RemoveNextOutline);
}

void OutlineItemsInstantiater::OnPrepared() {
    const auto& pictures = _storage->DraggableObjects();
    // Place 0 is the letter's, and place i belongs to picture i - 1. The shorter side sets the
    // limit: 3 places with 5 pictures give 3 outlines, and so do 5 places with 2 pictures.
    for (std::size_t i = 0; i < std::min(_positions.size(), pictures.size() + 1); ++i) {
        AddOutline(
            i == 0 ? RenderDataContainer(_storage->Letter().Letter()) : RenderDataContainer(pictures[i - 1]->Picture()),
            *_positions[i]);
    }
}

void OutlineItemsInstantiater::AddOutline(const RenderDataContainer& data, RectTransform& place) {
    auto& outline = Instantiate<ItemRender>(_templateGetter->GetItemRender(data), place.Object());
    outline.Render(data);
    // The size comes after `Render`, which is why `SpriteRender` waits a frame before it measures.
    outline.Object().GetRect().SetSize(place.Size());
    outline.Object().SetLocalPosition(Vec3(0));
    _objects.emplace(outline.Object());
}

// Takes the oldest outline, whichever item has landed, and so relies on the items landing in the
// order in which they were made.
void OutlineItemsInstantiater::RemoveNextOutline() {
    if (_objects.empty()) return;
    _objects.front()->Destroy();
    _objects.pop();
}

void DraggableItemsInstantiater::Describe(Type<DraggableItemsInstantiater>& type) {
    type.Base<StorageReader>()
        .Field("_positions", &DraggableItemsInstantiater::_positions)
        .Field("_templateGetter", &DraggableItemsInstantiater::_templateGetter)
        .Field("_draggableTemplate", &DraggableItemsInstantiater::_draggableTemplate)
        .Field("_parent", &DraggableItemsInstantiater::_parent);
}

void DraggableItemsInstantiater::OnEnabled() {
    ListenWhileEnabled<ItemSoundPlayed>(&DraggableItemsInstantiater::MakeNextItem);
}

void DraggableItemsInstantiater::OnPrepared() {
    const auto& pictures = _storage->DraggableObjects();
    // The letter needs a place too, so 3 pictures take 4 places. `MakeItem` indexes `_positions`
    // without a check of its own and depends on this one.
    if (_positions.size() <= pictures.size()) {
        Log::Error("{} has {} places for a letter and {} pictures", Object().Path(), _positions.size(),
                   pictures.size());
        // Or the next finished speech would find no picture left, and end the game as won.
        return SetEnabled(false);
    }
    _pictures = EnumerableExtensions::ToQueue(pictures);
    MakeNextItem();
}

void DraggableItemsInstantiater::MakeNextItem() {
    if (_pictures.empty()) {
        Dispatch<LastElementForPlasterSignal>();
        return Dispatch<GameEndingSignal>();
    }
    if (_currentItem == 0) {
        const LetterModel& letter = _storage->Letter();
        return MakeItem(RenderDataContainer(letter.Letter()), letter.LetterSound(), "");
    }
    // A copy of the pointer, since the pop destroys the queue's own.
    const auto picture = _pictures.front();
    _pictures.pop();
    MakeItem(RenderDataContainer(picture->Picture()), picture->Sound(), picture->Name());
}

void DraggableItemsInstantiater::MakeItem(const RenderDataContainer& data, const Asset<AudioClip>& sound,
                                          const std::string& word) {
    const auto& item = Instantiate<DragInitsHandler>(_draggableTemplate, _parent);
    // Must follow the instantiation under `_parent`, or the steps would record another home.
    item.Init(*_positions[_currentItem]);
    item.Object().SetLocalPosition(Vec3(0));
    OnInstantiateElement.Raise(sound);
    OnInstantiateText.Raise(word);

    auto& look = Instantiate<ItemRender>(_templateGetter->GetItemRender(data), item.Object());
    look.RenderForDraggable(data);
    look.Object().SetLocalPosition(Vec3(0));
    // Last, because the index chooses the place above, and 0 tells `MakeNextItem` that the letter
    // is still to come.
    ++_currentItem;
}

void PuzzleSoundPlayer::Describe(Type<PuzzleSoundPlayer>& type) {
    type.Base<StorageReader>().Field("_instantiater", &PuzzleSoundPlayer::_instantiater);
}

void PuzzleSoundPlayer::OnEnabled() {
    ListenWhileEnabled(_instantiater->OnInstantiateElement,
                       [this](const Asset<AudioClip>& sound) { _currentSound = sound; });
    ListenWhileEnabled<ItemTruelyPlacedSignal>(&PuzzleSoundPlayer::SayPlacedItem);
}

// The first placement is the letter's, whose clip is played alone. A picture's two clips go out as
// one list, because a finished run hands out the next item.
void PuzzleSoundPlayer::SayPlacedItem() {
    if (_order++ == 0) return GameSoundsCollectionToPlay::PlaySoundList({_currentSound});
    GameSoundsCollectionToPlay::PlaySoundList({_additionalSound, _currentSound});
}

void PuzzleTaskPlayer::Describe(Type<PuzzleTaskPlayer>& type) {
    type.Base<StorageReader>().Field("_audioSource", &PuzzleTaskPlayer::_audioSource);
}

void PuzzleTaskPlayer::OnEnabled() {
    ListenWhileEnabled<ItemTruelyPlacedSignal>([this] { _audioSource->Stop(); });
}

// Stopping the source at a placement ends this wait too, so `OnTaskPlayed` is also raised for a
// task that was cut short.
Step PuzzleTaskPlayer::SayTask() {
    _audioSource->SetClip(_storage->TaskSound());
    _audioSource->Play();
    while (_audioSource->IsPlaying()) co_await NextFrame();
    OnTaskPlayed.Raise();
}

void PuzzleTextDisplayer::Describe(Type<PuzzleTextDisplayer>& type) {
    type.Field("_text", &PuzzleTextDisplayer::_text)
        .Field("_instantiater", &PuzzleTextDisplayer::_instantiater)
        .Field("_additionalText", &PuzzleTextDisplayer::_additionalText);
}

// The text is composed when the item appears but shown when it lands, so until then the label
// keeps its earlier text. The letter's empty word leaves just `_additionalText`.
void PuzzleTextDisplayer::OnEnabled() {
    ListenWhileEnabled(_instantiater->OnInstantiateText,
                       [this](const std::string& word) { _currentText = _additionalText + word; });
    ListenWhileEnabled<ItemTruelyPlacedSignal>([this] { _text->SetText(_currentText); });
}

}  // namespace Morwick::LetterPuzzle
