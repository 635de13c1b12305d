#pragma once

#include <optional>
#include <string>
#include <vector>

#include "books/phrase.h"
#include "runtime/audio/audio_source.h"
#include "runtime/text/label.h"

namespace Morwick::Books {

/// The timings of a text page's first and last word, and its text.
struct PageTimingData {
    int StartTimingId = 0;
    int EndTimingId = 0;
    Handle<Label> Text;
};

/// Reads a story's pages aloud when `PlayPageSyncSignal` asks, and marks the word being spoken. A page ends with
/// `PageSyncCompleteSignal`, and the story with `GameCompleteSignal`. The texts must hold no tags of their own.
class PageVoxline final : public Component {
public:
    static void Describe(Type<PageVoxline>& type);

    /// Empty until the first page starts; false once a page has been read, and from the story's last word on.
    std::optional<bool> IsPlaying() const { return _isPlaying; }
    bool IsCurrentPageWithText() const { return HasPage(_currentTextPageId); }
    /// One for each text page.
    const std::vector<Handle<Label>>& Texts() const { return _texts; }

private:
    void OnCreated() override;
    void OnEnabled() override;

    bool HasPage(int page) const { return page >= 0 && page < std::ssize(_pageTimings); }
    void PlayPageSync(int page, int wordId);
    Step Narrate(int pageId, int wordId);
    void Highlight(Label& text, WordRange word) const;
    /// Also takes the highlight away.
    void Silence();

    Handle<AudioSource> _soundPlayer;
    Asset<PhraseAsset> _phrases;
    Color _highlightColor = Color::White;
    float _highlightSizeMultiplier = 1.05F;
    std::vector<Handle<Label>> _texts;

    std::vector<PageTimingData> _pageTimings;
    std::optional<bool> _isPlaying;
    int _currentTextPageId = 0;
    std::string _currentPageText;  ///< The page's plain text, for as long as the label may carry a highlight.
    Step _syncStep;
};

/// While enabled, has its page read from the word over which the pointer is released.
class WordClick final : public Component {
public:
    static void Describe(Type<WordClick>& type) { type.Field("_text", &WordClick::_text); }

    /// The text page that it stands for.
    int Id() const { return _id; }
    void Setup(int id) { _id = id; }

private:
    void OnUpdate() override;

    int _id = 0;
    Handle<Label> _text;
};

/// The word taps of a story's pages, of which only those in view are enabled.
class WordClickSwitch {
public:
    /// Numbers the taps of the player's texts, and disables them all.
    void Collect(const PageVoxline& voxline);
    /// Enables these pages' taps in place of the present ones; nothing changes when there is no page `first`.
    void Show(int first, int count) const;
    void DisableAll() const;

private:
    std::vector<Handle<WordClick>> _wordClickTexts;
};

}  // namespace Morwick::Books
