/*
 * Drives a mesh effect from the synchronizer's timing events, turning the spoken position into the
 * number of glyphs to start. `TextMeshEffect` works on the whole phrase or, with
 * `SetTextOnTimingEnter`, on one timing's text at a time. The partial effect cuts the phrase into
 * parts during `Init`, shows one of them and moves on when the position leaves it. Without a
 * `TextEffect`, `Init` warns and the later events do nothing.
 */
#include "books/read_along/reveal_effects.h"

#include <algorithm>
#include <set>

namespace Morwick::Books {

void TextMeshEffect::Describe(Type<TextMeshEffect>& type) {
    type.Field("TextEffect", &TextMeshEffect::TextEffect)
        .Field("CharIndexOffset", &TextMeshEffect::CharIndexOffset)
        .Field("SetTextOnTimingEnter", &TextMeshEffect::SetTextOnTimingEnter)
        .Field("FillTextInstantly", &TextMeshEffect::FillTextInstantly)
        .Field("IndentsChar", &TextMeshEffect::IndentsChar);
}

void TextMeshEffect::Init(TextSynchronizer& synchronizer) {
    TextEffectBase::Init(synchronizer);
    if (!TextEffect) return Log::Warning("Can't find TextEffect!");
    TextEffect->Init();
}

void TextMeshEffect::OnTimingEnter(const Timing& timing) {
    if (SetTextOnTimingEnter) SetText(DecodeUtf8(timing.Text));
}

void TextMeshEffect::SetText(std::u32string_view text) {
    if (!TextEffect) return;
    // The reset drops the old text's glyphs and also clears the instant fill, which is why the
    // fill is set last.
    TextEffect->ResetProgress();
    TextEffect->Init();
    SetTextToComponent(text);
    TextEffect->SetFillInstantly(FillTextInstantly);
}

void TextMeshEffect::OnTimingMoving(const Timing& timing, float progress) {
    if (!TextEffect) return;
    if (SetTextOnTimingEnter) {
        const auto length = static_cast<float>(DecodeUtf8(timing.Text).size());
        TextEffect->StartUpTo(static_cast<int>(length * progress) + CharIndexOffset);
    } else if (const auto range = Synchronizer().Locate(timing)) {
        Reveal(Synchronizer().PhraseText(), CharacterAt(*range, progress));
    }
}

void TextMeshEffect::Reveal(std::u32string_view shown, int position) const {
    const std::u32string blanks = DecodeUtf8(IndentsChar);
    const auto isBlank = [&](char32_t character) { return blanks.find(character) != std::u32string::npos; };
    // Blanks before the position are taken off: in "a cat", position 3 has one blank before it
    // and, with no offset, starts glyphs 0 to 2.
    const auto skipped = std::ranges::count_if(shown.substr(0, std::max(position, 0)), isBlank);
    TextEffect->StartUpTo(position - static_cast<int>(skipped) + CharIndexOffset);
}

void TextMeshPartialAppearingEffect::Describe(Type<TextMeshPartialAppearingEffect>& type) {
    type.Base<TextMeshEffect>()
        .Field("SplitTextByStrings", &TextMeshPartialAppearingEffect::SplitTextByStrings)
        .Field("TrimByChar", &TextMeshPartialAppearingEffect::TrimByChar);
}

void TextMeshPartialAppearingEffect::Init(TextSynchronizer& synchronizer) {
    TextMeshEffect::Init(synchronizer);
    _parts.clear();
    if (!TextEffect) return;
    BuildParts();
    if (_parts.empty()) return Log::Warning("TextsParts is empty!");
    ShowPart(0);
}

std::vector<int> TextMeshPartialAppearingEffect::SplitPositions() const {
    const std::u32string& text = Synchronizer().PhraseText();
    if (text.empty()) return {};
    std::set<int> positions{0};
    for (const std::string& written : SplitTextByStrings) {
        const std::u32string mark = DecodeUtf8(written);
        // An empty mark would be found at the same place for ever.
        if (mark.empty()) continue;
        for (std::size_t at = text.find(mark); at != std::u32string::npos; at = text.find(mark, at + mark.size())) {
            // A part begins after the mark, which stays with the part before: "One. Two" split at
            // "." gives 0 and 4. The set sorts the positions and drops doubles.
            positions.insert(static_cast<int>(at + mark.size()));
        }
    }
    return {positions.begin(), positions.end()};
}

void TextMeshPartialAppearingEffect::BuildParts() {
    const std::u32string& text = Synchronizer().PhraseText();
    const std::vector<Timing>& timings = Synchronizer().Phrases->Timings;
    std::vector<int> positions = SplitPositions();
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const bool isLast = index + 1 == positions.size();
        const int start = positions[index];
        const int end = isLast ? static_cast<int>(text.size()) : positions[index + 1];
        // `EndIndex` is one past the text except in the last part: "One. Two" gives 0 to 4 and
        // then 4 to 7.
        TextPart part{start, isLast ? end - 1 : end, 0, text.substr(start, end - start)};

        for (const char32_t trimmed : DecodeUtf8(TrimByChar)) {
            if (!isLast && part.Text.ends_with(trimmed) && positions[index + 1] > start) --positions[index + 1];
        }
        const auto first = std::ranges::find_if(timings, [&](const Timing& timing) {
            // An empty text would be found in whatever part is searched, so it must not count.
            return !timing.Text.empty() && part.Text.find(DecodeUtf8(timing.Text)) != std::u32string::npos;
        });
        if (index > 0 && first != timings.end()) part.StartsFromTimingIndex = static_cast<int>(first - timings.begin());
        _parts.push_back(std::move(part));
    }
}

void TextMeshPartialAppearingEffect::ShowPart(std::size_t index) {
    _currentPart = index;
    SetText(_parts[index].Text);
}

void TextMeshPartialAppearingEffect::OnTimingMoving(const Timing& timing, float progress) {
    const auto range = Synchronizer().Locate(timing, Synchronizer().GetCharProgress());
    if (!range || _parts.empty() || !TextEffect) return;
    const int position = CharacterAt(*range, progress);
    const bool isOutside = position < _parts[_currentPart].StartIndex || position > _parts[_currentPart].EndIndex;
    // One call moves on by one part at most, and the last part stays.
    if (isOutside && _currentPart + 1 < _parts.size()) ShowPart(_currentPart + 1);
    // `Reveal` counts from the part's own start: 6 in "One. Two" is 2 in its second part, which
    // starts glyphs 0 and 1.
    Reveal(_parts[_currentPart].Text, position - _parts[_currentPart].StartIndex);
}

void TextMeshPartialAppearingEffect::OnEffectFinished() {
    if (_parts.empty() || !TextEffect) return;
    ShowPart(_parts.size() - 1);
    // Must follow `ShowPart`, which sets the fill back to `FillTextInstantly`.
    TextEffect->SetFillInstantly(true);
}

void TextMeshPartialAppearingEffect::SkipPart() {
    if (!_parts.empty()) ShowPart((_currentPart + 1) % _parts.size());
}

int TextMeshPartialAppearingEffect::GetNextSubTimingIndex(int currentTimingIndex) const {
    // Looks one past the part now shown, so the answer can change once `SkipPart` has run. On the
    // last part, or with no parts, the given index comes back.
    return _currentPart + 1 < _parts.size() ? _parts[_currentPart + 1].StartsFromTimingIndex : currentTimingIndex;
}

}  // namespace Morwick::Books
