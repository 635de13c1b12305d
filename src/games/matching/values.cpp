/*
 * Supplies the values that rounds are built from and writes them on labels. The providers answer
 * GetValue with numbers or texts, and TakeValues checks that there are enough of them. The setters
 * work at the other end: in OnStart each reads the value of its item or slot once and turns it
 * into label text.
 */
#include "games/matching/values.h"

#include "foundation/unique_random.h"
#include "foundation/utility.h"
#include "games/framework/game_loader.h"
#include "runtime/text/label.h"
#include "runtime/text/words.h"

namespace Morwick::Matching {

void RandomRangeProvider::Describe(Type<RandomRangeProvider>& type) {
    type.Field("_startRandom", &RandomRangeProvider::_startRandom)
        .Field("_endRandom", &RandomRangeProvider::_endRandom);
}

// Each call starts a fresh UniqueRandom, so numbers are kept apart within one call but may come
// back in the next. A count of zero or less gives an empty list.
Numbers RandomRangeProvider::Draw(int count) const {
    UniqueRandom random(_startRandom, _endRandom);
    Numbers numbers;
    while (std::ssize(numbers) < count) numbers.push_back(random.Next());
    return numbers;
}

Texts RandomValueProviderString::GetValue(int count) {
    Texts texts;
    for (const int number : Draw(count)) texts.push_back(std::to_string(number));
    return texts;
}

void RangeValueProvider::Describe(Type<RangeValueProvider>& type) {
    type.Field("_startValue", &RangeValueProvider::_startValue)
        .Field("_valueInterval", &RangeValueProvider::_valueInterval);
}

Texts RangeValueProvider::GetValue(int count) {
    Texts texts;
    // A start of 5 and an interval of -2 give "5", "3", "1" for a count of 3.
    for (int index = 0; index < count; ++index) texts.push_back(std::to_string(_startValue + index * _valueInterval));
    return texts;
}

std::string SmallLetter(char32_t letter) { return TextOf(LetterCase::ToLower(letter)); }

void LowerLetterValueProvider::Describe(Type<LowerLetterValueProvider>& type) {
    type.Field("_letterData", &LowerLetterValueProvider::_letterData)
        .Field("_alphabet", &LowerLetterValueProvider::_alphabet)
        .Field("_letterText", &LowerLetterValueProvider::_letterText);
}

void LowerLetterValueProvider::OnCreated() {
    // The launched game's letter takes precedence, and the serialized one is kept only when there
    // is none. With neither, creation fails here.
    if (auto launched = GameLoader::GetLastSavedGame<LowerLetterData>()) _letterData = std::move(launched);
    if (!_letterData) throw MissingObjectError("The launched game names no letter");
    // Raised to a capital whatever its case in the data, for the label and for the comparison in
    // GetValue.
    _correctLetter = LetterCase::ToUpper(_letterData->CorrectLetter());
    _letterText->SetText(TextOf(_correctLetter));
}

// The correct letter comes first, so index 0 is the right answer. A count of 4 gives it and three
// others.
Texts LowerLetterValueProvider::GetValue(int count) {
    if (!_alphabet) throw MissingObjectError("There is no alphabet to draw letters from");
    std::vector<char32_t> others = _alphabet->Letters();
    // Taken out so that it can't be drawn again as a wrong answer. The comparison is exact, so it
    // relies on the alphabet listing capitals.
    std::erase(others, _correctLetter);
    Texts letters{SmallLetter(_correctLetter)};
    for (const char32_t other : RandomExtension::GetAmountedRandom(others, count - 1))
        letters.push_back(SmallLetter(other));
    return letters;
}

void ItemValueSetter::Describe(Type<ItemValueSetter>& type) {
    type.Field("_text", &ItemValueSetter::_text).Field("_item", &ItemValueSetter::_item);
}

void ItemValueSetter::OnStart() { _text->SetText(_item->Value()); }

void AdditionItemValueSetter::Describe(Type<AdditionItemValueSetter>& type) {
    type.Field("_text", &AdditionItemValueSetter::_text)
        .Field("_matchingItem", &AdditionItemValueSetter::_matchingItem);
}

void AdditionItemValueSetter::OnStart() {
    const std::string& value = _matchingItem->Value();
    const std::optional<int> sum = Utility::TryParseInt(value);
    // This tests whether parsing succeeded, not the number, so a value of "0" passes.
    if (!sum) throw FormatError(fmt::format("\"{}\" is not a whole number", value));
    const int first = Random::Range(0, *sum);
    // The second term is what the first leaves over, so the two always make the value: 5 with a
    // first term of 3 shows "3+2".
    _text->SetText(fmt::format("{}+{}", first, *sum - first));
}

void SlotWordSetter::Describe(Type<SlotWordSetter>& type) {
    type.Field("_item", &SlotWordSetter::_item).Field("_texts", &SlotWordSetter::_texts);
}

void SlotWordSetter::OnStart() {
    // Decoded first so that an index counts characters and not bytes, or an accented letter would
    // be torn over two labels. "cat" on five labels fills three and clears two; letters beyond the
    // last label aren't shown.
    const std::u32string word = DecodeUtf8(_item->Value());
    for (std::size_t index = 0; index < _texts.size(); ++index) {
        _texts[index]->SetText(index < word.size() ? TextOf(word[index]) : std::string());
    }
}

}  // namespace Morwick::Matching
