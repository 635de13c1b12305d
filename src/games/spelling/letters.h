#pragma once

#include <string>
#include <vector>

#include "foundation/ui/drag.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/physics/collider.h"
#include "runtime/tween/tween.h"

namespace Morwick {
class Button;
class Camera;
class Label;
}  // namespace Morwick

namespace Morwick::Spelling {

/// Whether a character of a word is white space, which is shown as a gap and not spelled.
bool IsGap(char character);

/// One character of a word, and its clip if it has one.
struct CharLetterModel {
    std::string LetterChar;
    Asset<AudioClip> LetterSound;
};

/// The clips of the 26 letters.
class LetterSoundContainer final : public Component {
public:
    static void Describe(Type<LetterSoundContainer>& type) { type.Field("_sounds", &LetterSoundContainer::_sounds); }

    /// Both cases share a clip; anything but a letter has none.
    Asset<AudioClip> GetSound(char letter) const;
    std::vector<CharLetterModel> CreateLetterModel(std::string_view word) const;

private:
    std::vector<Asset<AudioClip>> _sounds;
};

/// What a slot and a draggable letter share.
class Letter : public Component {
public:
    static void Describe(Type<Letter>& type);

    void Init(const CharLetterModel& model);
    void PlayLetterSound() const;
    const std::string& Character() const { return _letter; }
    /// The case matters.
    bool IsTheSameLetter(std::string_view letter) const { return _letter == letter; }
    void DisableCollider() const { _collider->SetEnabled(false); }

protected:
    Handle<Label> _text;
    Handle<BoxCollider> _collider;
    Asset<AudioClip> _sound;
    std::string _letter;
};

/// The slot for one letter of the word, which says that letter when tapped. Its object is tagged "letter".
class NonDraggableLetter final : public Letter {
public:
    static void Describe(Type<NonDraggableLetter>& type);

    void SetButtonInteractable() const;

private:
    void OnEnabled() override;

    Handle<Button> _button;
};

/// A letter that snaps into the first slot of its character that it touches, and flies back when let go elsewhere.
/// Only its collider takes rays, and that is off until the letters have landed.
class DraggabeLetter final : public Letter, public ITriggerReceiver {
public:
    static void Describe(Type<DraggabeLetter>& type);

    /// Says the letter when the tween starts, and swells it meanwhile.
    Tween DoPreview();
    void ColliderActivate() const { _collider->SetEnabled(true); }
    void SetColliderAndDragStatus(bool enabled) const;

    bool AlreadyEntered() const { return !_allowToMove; }
    /// Where it was placed; absent before that.
    const Handle<NonDraggableLetter>& Slot() const { return _slot; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void BeginDrag();
    void Follow(PointerEvent& event);
    void FlyBack();

    Handle<DragEvents> _drag;
    float _speed = 6;  ///< Of the flight back, in world units a second.
    bool _allowToMove = true;
    Vec2 _startPosition{0};  ///< Where the drag began.
    Handle<Camera> _camera;
    Handle<NonDraggableLetter> _slot;
};

/// A draggable letter and a slot for it.
struct Letters {
    Handle<DraggabeLetter> DraggableLetter;
    Handle<NonDraggableLetter> NonDraggableLetters;
};

}  // namespace Morwick::Spelling
