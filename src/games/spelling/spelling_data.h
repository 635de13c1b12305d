#pragma once

#include <string>
#include <vector>

#include "foundation/content_data.h"
#include "games/framework/container_models.h"
#include "runtime/audio/audio_clip.h"

namespace Morwick::Spelling {

/// The definition of one letter's spelling game.
class SpellingWordGameData final : public BaseGameData {
public:
    static void Describe(Type<SpellingWordGameData>& type);

    const BaseGameAssetsModel* AssetsModel() const override { return &_gameModelAsset; }

private:
    ContainerAssetsModel _gameModelAsset;
};

/// One word to spell.
class SpellingWordListData {
public:
    static void Describe(Type<SpellingWordListData>& type);

    /// Its picture.
    const Asset<Template>& WordObject() const { return _wordObject; }
    /// Each part is laid out as its own column of letters.
    const WordList& Name() const { return _name; }
    const Asset<AudioClip>& WordSound() const { return _wordSound; }

private:
    Asset<Template> _wordObject;
    WordList _name;
    Asset<AudioClip> _wordSound;
};

/// A letter and its words.
class AlphabetSpellingWordsAssetsModel {
public:
    static void Describe(Type<AlphabetSpellingWordsAssetsModel>& type);

    /// In the order of play.
    const std::vector<SpellingWordListData>& SpellingWords() const { return _alphabetObjectSpellingWords; }
    /// Says the letter and the phrase.
    const Asset<AudioClip>& IsSound() const { return _isSound; }
    const std::string& Letter() const { return _letter; }
    /// What follows the letter in the title. Words that don't begin with the letter need another than "is for".
    const std::string& Phrase() const { return _phrase; }

private:
    std::vector<SpellingWordListData> _alphabetObjectSpellingWords;
    Asset<AudioClip> _isSound;
    std::string _letter;
    std::string _phrase = "is for";
};

/// The root of a spelling game's template.
class SpellingWordsAssetsContainer final : public GameAssetContainer {
public:
    static void Describe(Type<SpellingWordsAssetsContainer>& type);

    const AlphabetSpellingWordsAssetsModel& SpellingWordsAssetsModel() const { return _alphabetSpelling; }

private:
    AlphabetSpellingWordsAssetsModel _alphabetSpelling;
};

/// A container with no content, which no game reads.
class AlphabetSpellingWordsAssetsContainer final : public GameAssetContainer {};

}  // namespace Morwick::Spelling
