/*
 * Reads text pages aloud and highlights each word in time with the sound. `PlayPageSyncSignal`,
 * sent by the book or by a tapped word, stops the current reading and starts the `Narrate`
 * coroutine at the given word. When a page ends, its plain text is restored and
 * `PageSyncCompleteSignal` or `GameCompleteSignal` tells the rest of the book. `WordClickSwitch`
 * numbers the texts in the same order as the page timings, so one index serves both.
 */
#include "books/narration.h"

#include "books/signals.h"
#include "foundation/ui/capabilities.h"
#include "games/framework/signals.h"
#include "runtime/input/input.h"

namespace Morwick::Books {

void PageVoxline::Describe(Type<PageVoxline>& type) {
    type.Field("_soundPlayer", &PageVoxline::_soundPlayer)
        .Field("_phrases", &PageVoxline::_phrases)
        .Field("_highlightColor", &PageVoxline::_highlightColor)
        .Field("_highlightSizeMultiplier", &PageVoxline::_highlightSizeMultiplier)
        .Field("_texts", &PageVoxline::_texts);
}

void PageVoxline::OnCreated() {
    if (!_phrases) return Log::Error("{} has no phrase to read", Object().Path());
    _soundPlayer->SetClip(_phrases->Clip);
    int start = _phrases->StartTimingId;
    for (int index = 0; index < std::ssize(_phrases->Timings); ++index) {
        // An end timing closes a page. With a start of 0 and end timings at 4 and 9, the pages
        // cover 0 to 4 and 5 to 9.
        if (!_phrases->Timings[index].IsEndTiming) continue;
        _pageTimings.push_back({start, index, _texts.at(_pageTimings.size())});
        start = index + 1;
    }
}

void PageVoxline::OnEnabled() { ListenWhileEnabled<PlayPageSyncSignal>(&PageVoxline::PlayPageSync); }

void PageVoxline::PlayPageSync(int page, int wordId) {
    // A text may have more words than timings.
    if (HasPage(page) && (wordId < 0 || wordId > _pageTimings[page].EndTimingId - _pageTimings[page].StartTimingId)) {
        return;
    }
    _syncStep.Stop();
    // Must run before `_currentTextPageId` changes, because it restores the text of the page read
    // so far.
    Silence();
    _currentTextPageId = page;
    if (HasPage(page)) _syncStep = Narrate(page, wordId);
}

Step PageVoxline::Narrate(int pageId, int wordId) {
    const PageTimingData page = _pageTimings[pageId];
    const std::vector<Timing>& timings = _phrases->Timings;
    const std::vector<WordRange> words = page.Text->Words();
    const float end = timings.at(page.EndTimingId).EndPosition;
    int next = page.StartTimingId + wordId;

    _soundPlayer->Seek(timings.at(next).StartPosition);
    _soundPlayer->Play();
    _currentPageText = page.Text->Text();
    _isPlaying = true;

    do {
        if (next <= page.EndTimingId && _soundPlayer->Position() >= timings[next].StartPosition) {
            // Turns a timing index into a word index: on a page that starts at timing 5, timing 7
            // belongs to word 2.
            const int word = next++ - page.StartTimingId;
            if (word < std::ssize(words)) Highlight(*page.Text, words[word]);
        }
        // The very last timing has been reached. Its word stays highlighted for the rest of the
        // clip's page, and the story then ends without a `PageSyncCompleteSignal`.
        if (next == std::ssize(timings)) {
            _isPlaying = false;
            co_await Seconds(end - _soundPlayer->Position());
            Silence();
            Dispatch<GameCompleteSignal>();
            co_return;
        }
        co_await EndOfFrame();
    } while (_soundPlayer->IsPlaying() && _soundPlayer->Position() < end);

    _isPlaying = false;
    Silence();
    if (!HasPage(pageId + 1)) Dispatch<GameCompleteSignal>();
    Dispatch<PageSyncCompleteSignal>(pageId);
}

void PageVoxline::Highlight(Label& text, WordRange word) const {
    const std::string startTag = fmt::format("<size={:.7g}><#{}>", _highlightSizeMultiplier * text.FontSize(),
                                             ColorExtension::ColorToHex(ToColor32(_highlightColor)));
    std::u32string characters = DecodeUtf8(_currentPageText);
    // The closing tag goes in first, since inserting at the word's start would shift its end.
    // Starting from the saved plain text keeps earlier tags from piling up.
    text.SetText(
        EncodeUtf8(characters.insert(word.End(), U"</color></size>").insert(word.first, DecodeUtf8(startTag))));
}

void PageVoxline::Silence() {
    _soundPlayer->Stop();
    // An empty saved text means there is nothing to restore, so repeated calls do no harm.
    if (!_currentPageText.empty()) _pageTimings[_currentTextPageId].Text->SetText(std::exchange(_currentPageText, {}));
}

void WordClick::OnUpdate() {
    if (!Input::WasMouseReleased()) return;
    if (const int word = _text->WordAt(Input::MousePosition()); word != -1) Dispatch<PlayPageSyncSignal>(_id, word);
}

void WordClickSwitch::Collect(const PageVoxline& voxline) {
    for (const auto& text : voxline.Texts()) {
        auto& click = text->Get<WordClick>();
        click.Setup(static_cast<int>(_wordClickTexts.size()));
        _wordClickTexts.emplace_back(click);
    }
    DisableAll();
}

void WordClickSwitch::Show(int first, int count) const {
    // An unknown first text leaves the enabled words as they were. Otherwise a first of 4 and a
    // count of 2 enable texts 4 and 5 and disable the others.
    if (first < 0 || first >= std::ssize(_wordClickTexts)) return;
    for (const auto& click : _wordClickTexts) click->SetEnabled(click->Id() >= first && click->Id() < first + count);
}

void WordClickSwitch::DisableAll() const {
    for (const auto& click : _wordClickTexts) click->SetEnabled(false);
}

}  // namespace Morwick::Books
