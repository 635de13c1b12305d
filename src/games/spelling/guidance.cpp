/*
 * Speaks and shows what to do with the current word, driven by the two events of
 * `WordInstantiater`. When the letters take off, the voice asks for the word; when they land, the
 * tutorial copies the pairs and starts waiting to show its hand. Each placed letter shortens that
 * copy, whose first pair gives the hand its path.
 */
#include "games/spelling/guidance.h"

#include <algorithm>

#include "foundation/utility.h"
#include "games/framework/sound_queue.h"
#include "games/spelling/signals.h"

namespace Morwick::Spelling {

void SpellingTaskVoice::Describe(Type<SpellingTaskVoice>& type) {
    type.Field("_wordInstantiater", &SpellingTaskVoice::_wordInstantiater)
        .Field("_prompt", &SpellingTaskVoice::_prompt);
}

void SpellingTaskVoice::OnEnabled() {
    ListenWhileEnabled(_wordInstantiater->OnLettersScattering, &SpellingTaskVoice::Ask);
}

void SpellingTaskVoice::Ask(const SpellingWordListData& word) {
    GameSoundsCollectionToPlay::PlaySounds({_prompt, word.WordSound()});
    Utility::Timeout(*this, LengthOf(_prompt) + LengthOf(word.WordSound()), [] { Dispatch<TaskPlayEndSignal>(); });
}

void SpellingWordTutorial::Describe(Type<SpellingWordTutorial>& type) {
    type.Base<TutorialShower>()
        .Field("_wordInstantiater", &SpellingWordTutorial::_wordInstantiater)
        .Field("_moveOffset", &SpellingWordTutorial::_moveOffset);
}

void SpellingWordTutorial::OnAwaken() {
    if (TutorialPrefs::IsSpellingWordPassed()) DisableTutorial();
}

void SpellingWordTutorial::OnEnabled() {
    TutorialShower::OnEnabled();
    ListenWhileEnabled(_wordInstantiater->OnLettersCreated, &SpellingWordTutorial::OnLettersCreated);
    ListenWhileEnabled<LetterPlacedSignal>(&SpellingWordTutorial::OnLetterPlaced);
    ListenWhileEnabled<LevelEndSignal>([this] { DisableTutorial(); });
}

void SpellingWordTutorial::OnLettersCreated(const std::vector<Letters>& letters) {
    // A copy, since pairs are changed and erased here while `WordInstantiater` still needs its own
    // list to remove the letters.
    _lettersPositions = letters;
    WaitTutorial();
}

void SpellingWordTutorial::OnLetterPlaced(DraggabeLetter& letter) {
    const auto placed = std::ranges::find_if(
        _lettersPositions, [&](const Letters& pair) { return pair.DraggableLetter.Get() == &letter; });
    if (placed == _lettersPositions.end()) return;

    // A letter may take the slot of its twin, which must then be hinted to the one that is still free.
    const auto twin = std::ranges::find(_lettersPositions, letter.Slot(), &Letters::NonDraggableLetters);
    // In "BOOK" the first O may land in the second O's slot. The second O's pair then gets the
    // first slot, and the first O's pair is erased. For a letter in its own slot `twin` is
    // `placed`, and nothing changes. The erase comes last, as it makes both iterators invalid.
    if (twin != _lettersPositions.end()) twin->NonDraggableLetters = placed->NonDraggableLetters;

    _lettersPositions.erase(placed);
    if (!_lettersPositions.empty()) WaitTutorial();
}

void SpellingWordTutorial::OnMove() {
    if (_lettersPositions.empty()) return;
    const Letters hinted = _lettersPositions.front();
    _hand->SetPosition({_startPosition, 0});
    // The pair is captured by value, because a letter placed during the first move may erase it
    // from the list.
    Move(TargetOn(*hinted.DraggableLetter), [this, hinted] { Move(TargetOn(*hinted.NonDraggableLetters)); });
}

void SpellingWordTutorial::OnMoveStart() {
    _moveSequence.Kill();
    _moveSequence = Sequence(*this);
}

}  // namespace Morwick::Spelling
