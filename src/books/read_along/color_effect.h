#pragma once

#include "books/read_along/text_synchronizer.h"

namespace Morwick::Books {

/// A pair of rich-text tags. Each end position is just after the ">".
struct Tag {
    std::u32string Name;
    std::u32string OpenTag;
    std::u32string CloseTag;
    int OpenTagBeginPosition = 0;
    int OpenTagEndPosition = 0;
    int CloseTagBeginPosition = 0;
    int CloseTagEndPosition = 0;
};

/// Finds the outermost tags of a text that are closed again.
class TagsParser {
public:
    explicit TagsParser(std::u32string_view text = {});

    const std::vector<Tag>& Tags() const { return _tags; }

private:
    std::vector<Tag> _tags;
};

/// The settings of an effect that works by putting tags into the text.
class TextRichEffectBase : public TextEffectBase {
public:
    static void Describe(Type<TextRichEffectBase>& type);

    std::string StartCode = "<color=#";
    std::string CloseCode = ">";
    std::string EndCode = "</color>";
    bool HighlightCurrentWord = false;  ///< Rather than everything read so far.
    bool HighlightLastWord = false;     ///< Keeps the last word marked at the end.
    std::string IndentsChar = " \t\n";  ///< What separates words.

protected:
    TextRichEffectBase() = default;
};

/// Colours what has been read, or only the word being read.
class TextColorEffect final : public TextRichEffectBase {
public:
    static void Describe(Type<TextColorEffect>& type);

    void Init(TextSynchronizer& synchronizer) override;
    void OnTimingMoving(const Timing& timing, float progress) override;
    void OnTimingFinished(const Timing& timing) override;
    void OnEffectFinished() override;

    Color32 Highlighted;
    bool ProcessInnerTags = false;  ///< Keeps the phrase's own tags intact around the highlight.

private:
    void ColorWordAt(int position);
    void ColorUpTo(int end);
    void ColorRange(std::size_t start, std::size_t end, const std::u32string& endCode) const;

    std::u32string _codeStart;
    TagsParser _tagsParser;
};

}  // namespace Morwick::Books
