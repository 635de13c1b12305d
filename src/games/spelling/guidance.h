#pragma once

#include "games/framework/tutorial.h"
#include "games/spelling/word_builder.h"

// What tells a child who can't read what to do.

namespace Morwick::Spelling {

/// Asks for each word by name while its letters scatter, which is the first moment when nothing else speaks.
/// Dispatches `TaskPlayEndSignal` afterwards.
class SpellingTaskVoice final : public Component {
public:
    static void Describe(Type<SpellingTaskVoice>& type);

private:
    void OnEnabled() override;

    void Ask(const SpellingWordListData& word);

    Handle<WordInstantiater> _wordInstantiater;
    Asset<AudioClip> _prompt;  ///< Comes before the word.
};

/// During the first word that the child ever spells, moves the hand to a loose letter and on to its slot.
class SpellingWordTutorial final : public TutorialShower {
public:
    static void Describe(Type<SpellingWordTutorial>& type);

private:
    void OnAwaken() override;
    void OnEnabled() override;
    void OnMove() override;
    /// Leaves the hand where it is, so that the second move starts where the first ended.
    void OnMoveStart() override;

    void OnLettersCreated(const std::vector<Letters>& letters);
    void OnLetterPlaced(DraggabeLetter& letter);
    Vec2 TargetOn(const Letter& letter) const { return letter.Object().Position() + _moveOffset; }

    Handle<WordInstantiater> _wordInstantiater;
    Vec3 _moveOffset{0};
    std::vector<Letters> _lettersPositions;  ///< Not yet placed; the first is the one hinted.
};

}  // namespace Morwick::Spelling
