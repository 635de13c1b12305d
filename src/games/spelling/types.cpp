/*
 * Adds the spelling game's data, stores and components to the type registry, so a new component of
 * the game needs a place in one of these lists.
 */
#include "games/spelling/feedback.h"
#include "games/spelling/guidance.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterSpellingTypes(TypeRegistry& types) {
    using namespace Spelling;
    types.Add<SpellingWordGameData, SpellingWordsAssetsContainer, AlphabetSpellingWordsAssetsContainer>();
    types.Add<SpellingWordStorage, AlphabetStorage>();
    types.Add<SpellingLettersChecker, LetterItemScaler, AlphabetSpellingWordsSoundPlayer, AnimatedObjectInstantiater,
              ObjectiveSound, UIElementsChanger>();
    // `Letter` is left out, as it serves here as the base of the last two.
    types.Add<WordInstantiater, GridInstantiater, LetterSoundContainer, DraggabeLetter, NonDraggableLetter>();
    types.Add<SpellingTaskVoice, SpellingWordTutorial>();
}

}  // namespace Morwick
