/*
 * Looks up and draws letters from an alphabet asset, and turns numbers, texts and scene tags into
 * the values that content works with. The letter methods share the upper-case list `_letters`, so
 * they raise their argument to upper case before comparing.
 */
#include "foundation/content_data.h"

#include "foundation/sequences.h"
#include "foundation/unique_random.h"
#include "foundation/utility.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scene_object.h"
#include "runtime/services/localization.h"
#include "runtime/text/words.h"

namespace Morwick {

int AlphabetData::GetLetterId(char32_t letter) const {
    return EnumerableExtensions::IndexOf(_letters, LetterCase::ToUpper(letter));
}

int AlphabetData::GetLetterId(std::string_view letter) const {
    return letter.empty() ? 0 : GetLetterId(DecodeUtf8(letter).front());
}

std::vector<char32_t> AlphabetData::GetRange(int startIndex, int count) const {
    // Subtracting keeps the test clear of the overflow that `startIndex + count` could have. With
    // 26 letters, start 24 and count 3 fail, as only 2 letters are left.
    if (startIndex < 0 || count < 0 || count > std::ssize(_letters) - startIndex) {
        throw ArgumentError("The range lies outside the alphabet");
    }
    return {_letters.begin() + startIndex, _letters.begin() + startIndex + count};
}

std::vector<char32_t> AlphabetData::GetBetweenLetters(char32_t letter, int count) const {
    // The upper bound leaves enough positions for `count` different draws: for a letter at
    // position 1 and a count of 4 it is 3, giving positions 0 to 3.
    UniqueRandom positions(0, std::max(count - 1, GetLetterId(letter)));
    std::vector<char32_t> letters;
    letters.reserve(std::max(count, 0));
    for (int drawn = 0; drawn < count; ++drawn) letters.push_back(_letters.at(positions.Next()));
    const char32_t wanted = LetterCase::ToUpper(letter);
    // Overwriting happens only when the letter wasn't drawn, so it can't appear twice.
    if (EnumerableExtensions::IndexOf(letters, wanted) < 0) letters.at(Random::IndexIn(letters)) = wanted;
    return letters;
}

void StringNumbersData::Describe(Type<StringNumbersData>& type) {
    type.Field("_numberStrings", &StringNumbersData::_numberStrings);
}

std::string StringNumbers::GetNumberAsString(int number) {
    const auto numbers = Content::Find<StringNumbersData>("String Numbers");
    const std::string* term = numbers ? numbers->NumberStrings().Find(number) : nullptr;
    return term ? Localization::Translate(*term) : std::string();
}

std::vector<std::string> WordsDescription::Words() const { return Utility::Split(Value(), " "); }

Tag::Tag(const SceneObject& object) {
    // An object with an empty tag keeps the member's default, "Untagged".
    if (!object.GetTag().empty()) _tag = object.GetTag();
}

}  // namespace Morwick
