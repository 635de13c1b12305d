/*
 * Ties narration, tappable words and auto play to the open spread. A landed turn sends
 * `BookPageFlipSignal`, which starts the spread's first text and enables its words;
 * `PageSyncCompleteSignal` then leads to the right-hand text or, with auto play on, to the next
 * turn. `GameCompleteSignal` disables all three components.
 */
#include "books/book_reading.h"

#include "books/signals.h"
#include "foundation/utility.h"
#include "games/framework/signals.h"

namespace Morwick::Books {

namespace {

int TextsPerSpread(const Foliant& book) { return book.allPagesHaveText ? 2 : 1; }

// Sheet 3 starts at text 4 when spreads have two texts, and at text 2 when they have one.
int FirstTextOf(const Foliant& book, int paper) { return (paper - 1) * TextsPerSpread(book); }

bool IsLeftOfAnother(const Foliant& book, int textPage) { return book.allPagesHaveText && Utility::IsEven(textPage); }

}  // namespace

void BookNarrator::OnEnabled() {
    ListenWhileEnabled<BookPageFlipSignal>(
        [this](int paper) { Dispatch<PlayPageSyncSignal>(FirstTextOf(*_foliant, paper), 0); });
    ListenWhileEnabled<PageSyncCompleteSignal>([this](int page) {
        // Text 4 leads on to 5; 5 is odd, so the chain stops there and the spread counts as read.
        if (IsLeftOfAnother(*_foliant, page)) Dispatch<PlayPageSyncSignal>(page + 1, 0);
    });
    ListenWhileEnabled<GameCompleteSignal>([this] { SetEnabled(false); });
}

void TextClickStateSetter::Describe(Type<TextClickStateSetter>& type) {
    type.Field("_pageVoxlineer", &TextClickStateSetter::_pageVoxlineer)
        .Field("_foliant", &TextClickStateSetter::_foliant);
}

void TextClickStateSetter::OnEnabled() {
    ListenWhileEnabled<BookPageFlipSignal>(
        [this](int paper) { _wordClicks.Show(FirstTextOf(*_foliant, paper), TextsPerSpread(*_foliant)); });
    ListenWhileEnabled<GameCompleteSignal>([this] {
        _wordClicks.DisableAll();
        SetEnabled(false);
    });
}

void BookAutoPlayer::Describe(Type<BookAutoPlayer>& type) {
    type.Field("_foliant", &BookAutoPlayer::_foliant)
        .Field("_voxline", &BookAutoPlayer::_voxline)
        .Field("_bookFlipper", &BookAutoPlayer::_bookFlipper)
        .Field("_autoPlayOnStart", &BookAutoPlayer::_autoPlayOnStart);
}

void BookAutoPlayer::OnEnabled() {
    ListenWhileEnabled<PageSyncCompleteSignal>([this](int page) {
        if (!IsLeftOfAnother(*_foliant, page)) OnSpreadRead();
    });
    ListenWhileEnabled<AutoPlaySignal>([this](bool autoPlay) {
        _autoPlay = autoPlay;
        // With nothing playing, the completion signal for this spread has already passed, so the
        // turn must be started from here. Switching auto play off this way just cancels a pending
        // turn.
        if (_voxline->IsPlaying() == false) OnSpreadRead();
    });
    // When the child's own turn lands, the new spread is still to be read.
    ListenWhileEnabled<BookPageFlipSignal>([this] { _pendingTurn.Stop(); });
    ListenWhileEnabled<GameCompleteSignal>([this] { SetEnabled(false); });
}

void BookAutoPlayer::OnSpreadRead() {
    _pendingTurn.Stop();
    if (_autoPlay) _pendingTurn = TurnOnceSettled();
}

Step BookAutoPlayer::TurnOnceSettled() {
    // A dropped sheet falls back without a `BookPageFlipSignal`, so it does not cancel this
    // pending turn.
    _foliant->DropHeldPage();
    while (_foliant->IsTurning()) co_await NextFrame();
    const auto unlock = [self = Handle(this)] {
        // After the story this component is disabled, so a late callback cannot make the closing
        // book interactable again.
        if (self && self->IsEnabled()) self->_foliant->interactable = true;
    };
    // Auto play is checked again because it may have been switched off during the wait while a
    // text was playing.
    if (_autoPlay && _bookFlipper->FlipRightPage(unlock)) _foliant->interactable = false;
}

}  // namespace Morwick::Books
