/*
 * Loads the words of the launched spelling game and deals them out one at a time. Load creates the
 * store and gives it to the waiters, and only then does Init fill the queue and announce the first
 * word. After that LevelEndSignal takes the next word, while ObjectSoundPlayedSignal decides
 * whether the round or the whole game is over.
 */
#include "games/spelling/word_storage.h"

#include "foundation/sequences.h"
#include "games/framework/game_loader.h"
#include "games/framework/signals.h"
#include "games/framework/tutorial.h"
#include "games/spelling/signals.h"

namespace Morwick::Spelling {

void AlphabetStorage::OnEnabled() {
    ListenWhileEnabled<LevelEndSignal>(&AlphabetStorage::SetCurrentModel);
    ListenWhileEnabled<ObjectSoundPlayedSignal>(&AlphabetStorage::CheckGameEnding);
}

void AlphabetStorage::Init(const SpellingWordStorage& storage) {
    const AlphabetSpellingWordsAssetsModel& model = storage.LoadedModel();
    _spellingWordModels = EnumerableExtensions::ToQueue(model.SpellingWords());
    _isForText = "<color=#FEAB16>" + model.Letter() + "</color> " + model.Phrase();
    _isForSound = model.IsSound();
    SetCurrentModel();
    OnInitialized.Raise();
}

void AlphabetStorage::SetCurrentModel() {
    if (_spellingWordModels.empty()) throw ArgumentError("The spelling game has no word to spell");
    _currentSpellingWord = std::move(_spellingWordModels.front());
    _spellingWordModels.pop();
    OnNewModelLoaded.Raise();
}

void AlphabetStorage::CheckGameEnding() {
    // The word being spelled has already left the queue, so an empty queue means that it was the
    // last. With two words, the first check finds one left and completes the level, and the second
    // check ends the game.
    if (_spellingWordModels.empty()) return Dispatch<GameEndingSignal>();
    TutorialPrefs::SetSpellingWordPassStatus(true);
    Dispatch<LevelCompletedSignal>();
}

void SpellingWordStorage::Describe(Type<SpellingWordStorage>& type) {
    type.Field("_waiters", &SpellingWordStorage::_waiters)
        .Field("_alphabetStorage", &SpellingWordStorage::_alphabetStorage);
}

Task<> SpellingWordStorage::Load() {
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<SpellingWordGameData, GameLoadedModel>();
    // Init reads this through LoadedModel, so it has to be filled before the store is initialized.
    _loadedModel = model->GetContainer<SpellingWordsAssetsContainer>().SpellingWordsAssetsModel();
    auto& store = Instantiate<SpellingWordCurrentWordStorage>(_alphabetStorage, {nullptr, Vec3(0)});
    for (const auto& waiter : _waiters) waiter->Initialize(store);
    store.Init(*this);
}

}  // namespace Morwick::Spelling
