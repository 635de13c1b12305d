/*
 * Marks spoken text by putting a colour tag pair into a fresh copy of the phrase at each step, so
 * marks never pile up. Timing events give a position in the phrase; depending on
 * `HighlightCurrentWord`, it becomes either the word around it or everything before it. `Init`
 * must come first, as it builds the opening code and the list of inner tags that the later steps
 * use.
 */
#include "books/read_along/color_effect.h"

#include <algorithm>

#include "foundation/ui/capabilities.h"

namespace Morwick::Books {

TagsParser::TagsParser(std::u32string_view text) {
    for (std::size_t open = text.find(U'<'); open != std::u32string_view::npos; open = text.find(U'<', open + 1)) {
        const std::size_t last = text.find(U'>', open);
        if (last == std::u32string_view::npos) return;
        const std::size_t nameStart = text.find_first_not_of(U'=', open + 1);
        const std::u32string name(text.substr(nameStart, text.find_first_of(U"=>", nameStart) - nameStart));
        const std::u32string closeTag = U"</" + name + U">";
        // The first matching close tag ends the pair; a tag that has none is passed over. A
        // one-letter pair around "hi" at the start of the text opens at 0 to 3 and closes at 5 to
        // 9.
        const std::size_t close = name.empty() ? std::u32string_view::npos : text.find(closeTag, last);
        if (close == std::u32string_view::npos) continue;

        _tags.push_back({name, std::u32string(text.substr(open, last + 1 - open)), closeTag, static_cast<int>(open),
                         static_cast<int>(last + 1), static_cast<int>(close),
                         static_cast<int>(close + closeTag.size())});
        // Searching on from the close tag leaves out the tags nested inside.
        open = close;
    }
}

void TextRichEffectBase::Describe(Type<TextRichEffectBase>& type) {
    type.Field("StartCode", &TextRichEffectBase::StartCode)
        .Field("CloseCode", &TextRichEffectBase::CloseCode)
        .Field("EndCode", &TextRichEffectBase::EndCode)
        .Field("HighlightCurrentWord", &TextRichEffectBase::HighlightCurrentWord)
        .Field("HighlightLastWord", &TextRichEffectBase::HighlightLastWord)
        .Field("IndentsChar", &TextRichEffectBase::IndentsChar);
}

void TextColorEffect::Describe(Type<TextColorEffect>& type) {
    type.Base<TextRichEffectBase>()
        .Field("Highlighted", &TextColorEffect::Highlighted)
        .Field("ProcessInnerTags", &TextColorEffect::ProcessInnerTags);
}

void TextColorEffect::Init(TextSynchronizer& synchronizer) {
    TextRichEffectBase::Init(synchronizer);
    _codeStart = DecodeUtf8(StartCode + ColorExtension::ColorToHex(Highlighted) + CloseCode);
    _tagsParser = ProcessInnerTags ? TagsParser(synchronizer.PhraseText()) : TagsParser();
    ColorRange(0, 0, DecodeUtf8(EndCode));
}

void TextColorEffect::OnTimingMoving(const Timing& timing, float progress) {
    const auto range = Synchronizer().Locate(timing, Synchronizer().GetCharProgress());
    if (!range) return;
    const int position = range->first + static_cast<int>(static_cast<float>(range->length) * Clamp01(progress));
    HighlightCurrentWord ? ColorWordAt(position) : ColorUpTo(position);
}

void TextColorEffect::OnTimingFinished(const Timing& timing) {
    const auto range = Synchronizer().Locate(timing, Synchronizer().GetCharProgress());
    // `End()` may fall on the separator after the word, which `ColorWordAt` would count to the
    // next word; hence the step back.
    if (range) HighlightCurrentWord ? ColorWordAt(range->End() - 1) : ColorUpTo(range->End());
}

void TextColorEffect::OnEffectFinished() {
    const std::size_t length = Synchronizer().PhraseText().size();
    if (HighlightCurrentWord && HighlightLastWord) return ColorWordAt(static_cast<int>(length));
    ColorRange(HighlightCurrentWord && length > 0 ? length - 1 : 0, length, DecodeUtf8(EndCode));
}

void TextColorEffect::ColorWordAt(int position) {
    const std::u32string& text = Synchronizer().PhraseText();
    const std::u32string separators = DecodeUtf8(IndentsChar);
    const std::size_t separator = text.find_last_of(separators, position);
    const std::size_t start = separator == std::u32string::npos ? 0 : separator;
    // The separator before the word is coloured with it: in "a cat sat", position 3 gives the
    // range 1 to 5. The last word finds no separator, so the text's size ends it.
    ColorRange(start, std::min(text.find_first_of(separators, start + 1), text.size()), DecodeUtf8(EndCode));
}

void TextColorEffect::ColorUpTo(int end) {
    std::u32string endCode = DecodeUtf8(EndCode);
    for (const Tag& tag : _tagsParser.Tags()) {
        if (end > tag.OpenTagBeginPosition && end < tag.OpenTagEndPosition) end = tag.OpenTagEndPosition;
        if (end > tag.CloseTagBeginPosition && end < tag.CloseTagEndPosition) end = tag.CloseTagEndPosition;
        // A highlight that ends inside a pair must close the inner tag before its own and open it
        // again after. With a bold "hi" cut after the "h", the close tag, `EndCode` and the open
        // tag go in there, in that order.
        if (end >= tag.OpenTagEndPosition && end <= tag.CloseTagBeginPosition) {
            endCode.insert(0, tag.CloseTag).append(tag.OpenTag);
        }
    }
    ColorRange(0, end, endCode);
}

void TextColorEffect::ColorRange(std::size_t start, std::size_t end, const std::u32string& endCode) const {
    std::u32string text = Synchronizer().PhraseText();
    // The end goes in first, since inserting at the start would shift it.
    SetTextToComponent(text.insert(end, endCode).insert(start, _codeStart));
}

}  // namespace Morwick::Books
