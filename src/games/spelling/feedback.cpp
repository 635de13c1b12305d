/*
 * Turns a finished word into a chain of reactions, each step started by the signal of the one
 * before. The checker counts a loaded word's letters down and dispatches `WordMatchedSignal`; the
 * sound player then speaks, and its `WordSoundPlayedSignal` sets off both the picture's bounce and
 * the closing sound. Listeners for the store's events are added in `Initialize`, when the store is
 * known, and those for global signals in `OnEnabled`. A word has to be loaded before a letter of
 * it is placed.
 */
#include "games/spelling/feedback.h"

#include <algorithm>

#include "foundation/utility.h"
#include "games/framework/sound_queue.h"
#include "games/spelling/letters.h"
#include "games/spelling/signals.h"
#include "runtime/text/label.h"

namespace Morwick::Spelling {

void SpellingLettersChecker::Initialize(SpellingWordCurrentWordStorage& storage) {
    _storage = storage;
    ListenWhileEnabled(storage.OnNewModelLoaded, &SpellingLettersChecker::SetWord);
}

void SpellingLettersChecker::OnEnabled() {
    ListenWhileEnabled<LetterPlacedSignal>(&SpellingLettersChecker::CountLetter);
}

// Counts what `WordInstantiater::BuildPart` makes a slot for, with the same `IsGap` test, so the
// two must change together. The part "ice cream" has nine characters, one of them a gap, and adds
// 8. The sum goes on top of what `_quantity` holds, which must be 0 when a word loads, as it is
// after the last letter.
void SpellingLettersChecker::SetWord() {
    for (const std::string& part : _storage->CurrentSpellingWord().Name().Words()) {
        _quantity += static_cast<int>(std::ssize(part) - std::ranges::count_if(part, IsGap));
    }
}

void SpellingLettersChecker::CountLetter() {
    // Decrements before the test, so the last letter takes 1 to 0 and dispatches at once.
    if (--_quantity <= 0) Dispatch<WordMatchedSignal>();
}

void LetterItemScaler::Describe(Type<LetterItemScaler>& type) {
    type.Field("_punchScale", &LetterItemScaler::_punchScale)
        .Field("_duration", &LetterItemScaler::_duration)
        .Field("_vibration", &LetterItemScaler::_vibration)
        .Field("_elasticity", &LetterItemScaler::_elasticity);
}

void LetterItemScaler::OnEnabled() { ListenWhileEnabled<WordMatchedSignal>(&LetterItemScaler::Punch); }

void LetterItemScaler::Punch() {
    _punch.Kill();
    _punch = Tweens::PunchScale(Object(), _punchScale, _duration, _vibration, _elasticity);
}

void AlphabetSpellingWordsSoundPlayer::Initialize(SpellingWordCurrentWordStorage& storage) {
    _storage = dynamic_cast<AlphabetStorage*>(&storage);
    if (!_storage) return Object().SetActive(false);
    ListenWhileEnabled(storage.OnNewModelLoaded, &AlphabetSpellingWordsSoundPlayer::GetSound);
}

void AlphabetSpellingWordsSoundPlayer::OnEnabled() {
    ListenWhileEnabled<WordMatchedSignal>(&AlphabetSpellingWordsSoundPlayer::SayWord);
}

void AlphabetSpellingWordsSoundPlayer::GetSound() {
    _isForSound = _storage->IsForSound();
    _currentWordSound = _storage->CurrentSpellingWord().WordSound();
}

void AlphabetSpellingWordsSoundPlayer::SayWord() {
    GameSoundsCollectionToPlay::PlaySounds({_isForSound, _currentWordSound});
    // The end of the speech is reckoned from the clips, not reported by the queue: 0.8 and 0.6
    // seconds give a signal after 1.4.
    const float length = LengthOf(_isForSound) + LengthOf(_currentWordSound);
    Utility::Timeout(*this, length, [] { Dispatch<WordSoundPlayedSignal>(); });
}

void AnimatedObjectInstantiater::Describe(Type<AnimatedObjectInstantiater>& type) {
    type.Field("_parent", &AnimatedObjectInstantiater::_parent)
        .Field("_punchScaleValue", &AnimatedObjectInstantiater::_punchScaleValue)
        .Field("_duration", &AnimatedObjectInstantiater::_duration)
        .Field("_vibration", &AnimatedObjectInstantiater::_vibration)
        .Field("_elasticity", &AnimatedObjectInstantiater::_elasticity);
}

void AnimatedObjectInstantiater::Initialize(SpellingWordCurrentWordStorage& storage) {
    _storage = storage;
    ListenWhileEnabled(storage.OnNewModelLoaded, &AnimatedObjectInstantiater::InstantiateObject);
}

void AnimatedObjectInstantiater::OnEnabled() {
    ListenWhileEnabled<WordSoundPlayedSignal>(&AnimatedObjectInstantiater::Punch);
}

void AnimatedObjectInstantiater::InstantiateObject() {
    if (_instantiatedObject) _instantiatedObject->Destroy();
    _instantiatedObject = Instantiate(_storage->CurrentSpellingWord().WordObject(), _parent);
    // Cancels the template's own turn and offset, so that the picture sits at the origin of
    // `_parent`.
    _instantiatedObject->SetEuler(Vec3(0));
    _instantiatedObject->SetLocalPosition(Vec3(0));
}

void AnimatedObjectInstantiater::Punch() {
    _punch.Kill();
    _punch = Tweens::PunchScale(*_instantiatedObject, _punchScaleValue, _duration, _vibration, _elasticity);
}

void ObjectiveSound::Describe(Type<ObjectiveSound>& type) {
    type.Field("_sound", &ObjectiveSound::_sound).Field("_defalutDelayValue", &ObjectiveSound::_defalutDelayValue);
}

void ObjectiveSound::OnEnabled() { ListenWhileEnabled<WordSoundPlayedSignal>(&ObjectiveSound::Play); }

void ObjectiveSound::Play() {
    if (_sound) GameSoundsCollectionToPlay::PlaySounds({_sound});
    // A missing clip must not end the chain, so `_defalutDelayValue` then stands in for its
    // length.
    Utility::Timeout(*this, _sound ? LengthOf(_sound) : _defalutDelayValue,
                     [] { Dispatch<ObjectSoundPlayedSignal>(); });
}

void UIElementsChanger::Describe(Type<UIElementsChanger>& type) {
    type.Field("_text", &UIElementsChanger::_text)
        .Field("_image", &UIElementsChanger::_image)
        .Field("_background", &UIElementsChanger::_background)
        .Field("_foreground", &UIElementsChanger::_foreground)
        .Field("_itemCenter", &UIElementsChanger::_itemCenter)
        .Field("_differenceForX", &UIElementsChanger::_differenceForX)
        .Field("_differenceForY", &UIElementsChanger::_differenceForY);
}

void UIElementsChanger::Initialize(SpellingWordCurrentWordStorage& storage) {
    _storage = dynamic_cast<AlphabetStorage*>(&storage);
    if (_storage) ListenWhileEnabled(storage.OnInitialized, &UIElementsChanger::ShowTitle);
}

// Adds to the present positions rather than setting them, so it has to run once for a scene. With
// the default 50, a background at x 10 goes to 60, and a second run would take it to 110.
void UIElementsChanger::ShowTitle() {
    const auto shift = [](SceneObject& object, Vec3 by) { object.SetLocalPosition(object.LocalPosition() + by); };
    shift(*_background, {_differenceForX, 0, 0});
    shift(*_foreground, {_differenceForX, 0, 0});
    shift(*_itemCenter, {0, _differenceForY, 0});
    _text->SetText(_storage->IsForText());
    _image->SetActive(true);
}

}  // namespace Morwick::Spelling
