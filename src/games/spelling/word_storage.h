#pragma once

#include <queue>

#include "games/spelling/spelling_data.h"

namespace Morwick::Spelling {

class SpellingWordStorage;

/// The word store: it knows the word being spelled, and what comes after it.
class SpellingWordCurrentWordStorage : public Component {
public:
    virtual void Init(const SpellingWordStorage& storage) = 0;
    /// Moves on to the next word.
    virtual void SetCurrentModel() = 0;
    /// Ends the round, or after the last word the game.
    virtual void CheckGameEnding() = 0;

    const SpellingWordListData& CurrentSpellingWord() const { return _currentSpellingWord; }

    Event<> OnNewModelLoaded;
    Event<> OnInitialized;  ///< Once, after the first word has been announced.

protected:
    SpellingWordListData _currentSpellingWord;
};

/// The store of one letter's words.
class AlphabetStorage final : public SpellingWordCurrentWordStorage {
public:
    void Init(const SpellingWordStorage& storage) override;
    /// Throws `ArgumentError` when no word is left.
    void SetCurrentModel() override;
    void CheckGameEnding() override;

    /// The title, as rich text.
    const std::string& IsForText() const { return _isForText; }
    const Asset<AudioClip>& IsForSound() const { return _isForSound; }

private:
    void OnEnabled() override;

    std::queue<SpellingWordListData> _spellingWordModels;
    std::string _isForText;
    Asset<AudioClip> _isForSound;
};

/// Is handed the word store before that has its first word.
struct IStorageInitialize {
    virtual ~IStorageInitialize() = default;
    virtual void Initialize(SpellingWordCurrentWordStorage& storage) = 0;
};

/// Starts the game: loads its words, makes the word store and hands it to `_waiters`, whose handlers run in that order.
class SpellingWordStorage final : public Component {
public:
    static void Describe(Type<SpellingWordStorage>& type);

    const AlphabetSpellingWordsAssetsModel& LoadedModel() const { return _loadedModel; }

private:
    void OnStart() override { Load(); }
    Task<> Load();

    std::vector<Handle<IStorageInitialize>> _waiters;
    Asset<Template> _alphabetStorage;
    AlphabetSpellingWordsAssetsModel _loadedModel;
};

}  // namespace Morwick::Spelling
