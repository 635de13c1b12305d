#pragma once

#include <string>
#include <vector>

#include "foundation/letters.h"
#include "runtime/core/reflection.h"

namespace Morwick {

/// The letters of an alphabet in order, in upper case. The English one is the asset "Alphabet".
class AlphabetData final : public Resource {
public:
    static void Describe(Type<AlphabetData>& type) { type.Field("_letters", &AlphabetData::_letters); }

    const std::vector<char32_t>& Letters() const { return _letters; }

    /// The position of a letter of either case, or -1.
    int GetLetterId(char32_t letter) const;
    /// That of a text's first letter; 0 for an empty text.
    int GetLetterId(std::string_view letter) const;
    /// Throws `ArgumentError` unless the range lies inside the alphabet.
    std::vector<char32_t> GetRange(int startIndex, int count) const;

    /// `count` different letters in random order, `letter` among them. They come from no further on than `letter`, or
    /// than the first `count`. Throws `std::out_of_range` unless `count` is from 1 to the alphabet's length.
    std::vector<char32_t> GetBetweenLetters(char32_t letter, int count) const;

private:
    std::vector<char32_t> _letters;
};

/// The term under which each number is written out.
class StringNumbersData final : public Resource {
public:
    static void Describe(Type<StringNumbersData>& type);

    const OrderedMap<int, std::string>& NumberStrings() const { return _numberStrings; }

private:
    OrderedMap<int, std::string> _numberStrings;
};

namespace StringNumbers {
/// The number as a word of the current language; empty when the asset "String Numbers" doesn't have it.
std::string GetNumberAsString(int number);
}  // namespace StringNumbers

/// A record that holds one text.
class Description {
public:
    static void Describe(Type<Description>& type) { type.Field("_description", &Description::_description); }

    Description(std::string description = {}) : _description(std::move(description)) {}

    const std::string& Value() const { return _description; }
    operator const std::string&() const { return _description; }

private:
    std::string _description;
};

struct IWords {
    virtual ~IWords() = default;
    virtual std::vector<std::string> Words() const = 0;
};

class WordList final : public IWords {
public:
    static void Describe(Type<WordList>& type) { type.Field("_words", &WordList::_words); }

    WordList() = default;
    explicit WordList(std::vector<std::string> words) : _words(std::move(words)) {}

    std::vector<std::string> Words() const override { return _words; }

private:
    std::vector<std::string> _words;
};

/// A text as the words between its spaces; two spaces in a row enclose an empty word.
class WordsDescription final : public Description, public IWords {
public:
    using Description::Description;

    std::vector<std::string> Words() const override;
};

/// A scene object's tag as a value.
class Tag {
public:
    static void Describe(Type<Tag>& type) { type.Field("_tag", &Tag::_tag); }
    static Tag Default() { return {}; }

    Tag() = default;
    explicit Tag(std::string tag) : _tag(std::move(tag)) {}
    Tag(const SceneObject& object);

    const std::string& Value() const { return _tag; }
    std::string ToString() const { return "TAG: " + _tag; }
    auto operator<=>(const Tag&) const = default;

private:
    std::string _tag = "Untagged";
};

}  // namespace Morwick

template <>
struct std::hash<Morwick::Tag> {
    std::size_t operator()(const Morwick::Tag& tag) const { return std::hash<std::string>()(tag.Value()); }
};
