/*
 * Lists the private fields of the game's data classes under the names by which the type system
 * knows them.
 */
#include "games/spelling/spelling_data.h"

namespace Morwick::Spelling {

void SpellingWordGameData::Describe(Type<SpellingWordGameData>& type) {
    type.Base<BaseGameData>().Field("_gameModelAsset", &SpellingWordGameData::_gameModelAsset);
}

void SpellingWordListData::Describe(Type<SpellingWordListData>& type) {
    type.Field("_wordObject", &SpellingWordListData::_wordObject)
        .Field("_name", &SpellingWordListData::_name)
        .Field("_wordSound", &SpellingWordListData::_wordSound);
}

// This class and `SpellingWordListData` aren't added in `RegisterSpellingTypes`. They are held by
// value inside `SpellingWordsAssetsContainer`, which is.
void AlphabetSpellingWordsAssetsModel::Describe(Type<AlphabetSpellingWordsAssetsModel>& type) {
    type.Field("_alphabetObjectSpellingWords", &AlphabetSpellingWordsAssetsModel::_alphabetObjectSpellingWords)
        .Field("_isSound", &AlphabetSpellingWordsAssetsModel::_isSound)
        .Field("_letter", &AlphabetSpellingWordsAssetsModel::_letter)
        .Field("_phrase", &AlphabetSpellingWordsAssetsModel::_phrase);
}

void SpellingWordsAssetsContainer::Describe(Type<SpellingWordsAssetsContainer>& type) {
    type.Field("_alphabetSpelling", &SpellingWordsAssetsContainer::_alphabetSpelling);
}

}  // namespace Morwick::Spelling
