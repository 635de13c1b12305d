/*
 * Takes a letter from its clip to its slot. A word becomes one model per character, and a slot and
 * its draggable letter are initialised from the same model, so that their characters can be
 * compared. A drag notes its start, follows the pointer, and ends in `OnTriggerEnter`, which locks
 * the letter in place, or in `FlyBack`. `_allowToMove` stays true until the letter is placed.
 */
#include "games/spelling/letters.h"

#include <cctype>

#include "foundation/particles.h"
#include "games/framework/game_objects.h"
#include "games/framework/sound_queue.h"
#include "games/spelling/signals.h"
#include "runtime/graphics/camera.h"
#include "runtime/text/label.h"
#include "runtime/widgets/button.h"
#include "shell/audio/ui_sounds.h"

namespace Morwick::Spelling {

// The cast matters: `std::isspace` is undefined for a negative `char`.
bool IsGap(char character) { return std::isspace(static_cast<unsigned char>(character)) != 0; }

Asset<AudioClip> LetterSoundContainer::GetSound(char letter) const {
    // 'b' becomes 'B' and gives 1, while '3' gives -14 and so has no clip. The check against the
    // size also covers a list with fewer than 26 clips.
    const int index = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    return index >= 0 && index < std::ssize(_sounds) ? _sounds[index] : nullptr;
}

std::vector<CharLetterModel> LetterSoundContainer::CreateLetterModel(std::string_view word) const {
    std::vector<CharLetterModel> models;
    for (const char letter : word) models.push_back({std::string(1, letter), GetSound(letter)});
    return models;
}

void Letter::Describe(Type<Letter>& type) {
    type.Field("_text", &Letter::_text).Field("_collider", &Letter::_collider);
}

void Letter::Init(const CharLetterModel& model) {
    _letter = model.LetterChar;
    _text->SetText(_letter);
    _sound = model.LetterSound;
}

void Letter::PlayLetterSound() const {
    if (_sound) GameSoundsCollectionToPlay::PlaySoundList({_sound});
}

void NonDraggableLetter::Describe(Type<NonDraggableLetter>& type) {
    type.Base<Letter>().Field("_button", &NonDraggableLetter::_button);
}

void NonDraggableLetter::OnEnabled() {
    ListenWhileEnabled(_button->OnClick, [this] { PlayLetterSound(); });
}

void NonDraggableLetter::SetButtonInteractable() const { _button->SetInteractable(true); }

void DraggabeLetter::Describe(Type<DraggabeLetter>& type) {
    type.Base<Letter>().Field("_drag", &DraggabeLetter::_drag).Field("_speed", &DraggabeLetter::_speed);
}

void DraggabeLetter::OnCreated() { _camera = Camera::Main(); }

void DraggabeLetter::OnEnabled() {
    ListenWhileEnabled(_drag->OnDragBegin, &DraggabeLetter::BeginDrag);
    ListenWhileEnabled(_drag->OnDragging, &DraggabeLetter::Follow);
    ListenWhileEnabled(_drag->OnDragEnd, &DraggabeLetter::FlyBack);
}

// The tween lasts as long as the clip, so appended previews don't talk over one another. The clip
// waits for the tween's start because `WordInstantiater::Preview` creates the tweens of the whole
// word at once.
Tween DraggabeLetter::DoPreview() {
    constexpr float SilentSeconds = 0.3F;
    const float seconds = _sound ? LengthOf(_sound) : SilentSeconds;
    return Tweens::PunchScale(Object(), {0.5F, 0.5F, 0}, seconds, 2, 0).OnStart(*this, [this] { PlayLetterSound(); });
}

void DraggabeLetter::SetColliderAndDragStatus(bool enabled) const {
    _collider->SetEnabled(enabled);
    _drag->SetEnabled(enabled);
}

void DraggabeLetter::BeginDrag() {
    _startPosition = Object().Position();
    PlayLetterSound();
    Object().SetAsLastSibling();
    Dispatch<UISoundPlaySignal>(SoundType::DragUp);
    Dispatch<DragStartSignal>();
}

void DraggabeLetter::Follow(PointerEvent& event) {
    // Takes x and y from the pointer and keeps z. A placed letter ignores any drag event that
    // still arrives.
    if (_allowToMove) Object().SetPosition({Vec2(_camera->ScreenToWorld(event.position)), Object().Position().z});
}

void DraggabeLetter::FlyBack() {
    Dispatch<UISoundPlaySignal>(SoundType::DragDown);
    Dispatch<DragEndSignal>();
    // Off during the flight, so that the letter can't be caught or slip into a slot on its way. At
    // speed 6, a distance of 3 takes half a second.
    SetColliderAndDragStatus(false);
    const float seconds = glm::distance(Vec2(Object().Position()), _startPosition) / _speed;
    Tweens::Move(Object(), {_startPosition, 0}, seconds).OnComplete(*this, [this] { SetColliderAndDragStatus(true); });
}

void DraggabeLetter::OnTriggerEnter(Collider& other) {
    if (AlreadyEntered() || other.Object().GetTag() != GameConstants::LETTER) return;
    auto* slot = other.Find<NonDraggableLetter>();
    if (!slot || !slot->IsTheSameLetter(_letter)) return;

    // Set before the signal, because `SpellingWordTutorial` reads `Slot()` when it arrives. The
    // slot's collider goes off below so that a second letter of the same character can't enter it.
    _slot = slot;
    _allowToMove = false;
    Object().SetPosition(slot->Object().Position());
    SetColliderAndDragStatus(false);
    slot->DisableCollider();
    Dispatch<LetterPlacedSignal>(*this);
    Dispatch<ParticleShowSignal>(Vec2(Object().Position()));
}

}  // namespace Morwick::Spelling
