/*
 * Plays the book's entrance and its closing. On start, a sequence scales the book up, slides it to
 * the middle and flips the cover; the flip's callback then extends the boards, lets the pages take
 * input and raises `BookOpened`. `GameCompleteSignal` later starts a coroutine that turns the
 * sheets still lying on the right, raises `BookClosed` and dispatches `GameEndingSignal`. A second
 * component narrows the range of sheets that may be turned, and the closing widens it again.
 */
#include "books/book_animation.h"

#include "games/framework/signals.h"

namespace Morwick::Books {

void BookAnimation::Describe(Type<BookAnimation>& type) {
    type.Field("_foliant", &BookAnimation::_foliant)
        .Field("_bookFlipper", &BookAnimation::_bookFlipper)
        .Field("_pageFlipper", &BookAnimation::_pageFlipper)
        .Field("_rect", &BookAnimation::_rect)
        .Field("_bookRightBackground", &BookAnimation::_bookRightBackground)
        .Field("_leftPageShadow", &BookAnimation::_leftPageShadow)
        .Field("_bookHorizontalPosition", &BookAnimation::_bookHorizontalPosition)
        .Field("_scaleDuration", &BookAnimation::_scaleDuration)
        .Field("_moveDuration", &BookAnimation::_moveDuration)
        .Field("_startDelay", &BookAnimation::_startDelay)
        .Field("_endDelay", &BookAnimation::_endDelay);
}

void BookAnimation::OnCreated() {
    _rect->Object().SetLocalScale(Vec3(0));
    _rect->SetAnchoredPosition({_bookHorizontalPosition, _rect->AnchoredPosition().y});
    // Must be read before `OnBookOpen` sets this offset to 0. `Close` mirrors it: 400 here becomes
    // a right offset of -400.
    _closedBackgroundOffset = _bookRightBackground->OffsetMin().x;
}

void BookAnimation::OnEnabled() {
    ListenWhileEnabled(_pageFlipper->Flipped, &BookAnimation::OnBookOpen);
    ListenWhileEnabled<GameCompleteSignal>(&BookAnimation::BookCloseAnimation);
}

void BookAnimation::StopAnimations() {
    _animationSequence.Kill();
    _closing.Stop();
}

void BookAnimation::BookAppearAnimation() {
    StopAnimations();
    _animationSequence = Sequence(*this)
                             .AppendInterval(_startDelay)
                             .Append(Tweens::Scale(_rect->Object(), 1, _scaleDuration))
                             .AppendInterval(_startDelay)
                             .Append(Tweens::AnchoredMoveX(*_rect, 0, _moveDuration).SetEase(Ease::InOutBack));
    _animationSequence.OnComplete(*this, [this] { BookOpenAnimation(); });
}

void BookAnimation::BookOpenAnimation() {
    // The callback holds a handle rather than a bare `this`, because the book may be gone by the
    // time it runs.
    _bookFlipper->FlipRightPage([self = Handle(this)] {
        if (!self) return;
        self->OnBookOpen();
        self->_foliant->interactable = true;
        self->BookOpened.Raise();
    });
}

void BookAnimation::OnBookOpen() {
    // Makes this a one-time step, whether the cover's callback or the first `Flipped` event gets
    // here first.
    _pageFlipper->Flipped.Remove(*this);
    _bookRightBackground->SetOffsets({0, _bookRightBackground->OffsetMin().y}, _bookRightBackground->OffsetMax());
}

void BookAnimation::BookCloseAnimation() {
    _foliant->interactable = false;
    // `DragRightPageToPoint` refuses sheets beyond this limit, so the closing raises it to the
    // last index, 9 for 10 sheets.
    _foliant->EndFlippingPaper = _foliant->PaperCount() - 1;
    _foliant->DropHeldPage();
    StopAnimations();
    _closing = Close();
}

Step BookAnimation::Close() {
    // A turn that is due while a sheet is still in the air waits for that one to land.
    for (double due = Time::Now() + _endDelay;; due += _endDelay) {
        while (_foliant->IsTurning()) co_await NextFrame();
        // Counted only once no sheet is in the air, because a forward lift already raises
        // `CurrentPaper`. With 10 sheets and 8 current, 2 remain, then 1, and at 0 the loop ends.
        const int remaining = _foliant->PaperCount() - _foliant->CurrentPaper();
        if (remaining <= 0) break;
        while (Time::Now() < due) co_await NextFrame();

        // The last sheet is the back cover, and takes its board with it.
        if (remaining == 1) {
            const Vec2 max(-_closedBackgroundOffset, _bookRightBackground->OffsetMax().y);
            _bookRightBackground->SetOffsets(_bookRightBackground->OffsetMin(), max);
        }
        _bookFlipper->FlipRightPage();
    }
    _leftPageShadow->SetActive(false);
    BookClosed.Raise();
    Dispatch<GameEndingSignal>();
}

void BookFlippablePagesSetter::Describe(Type<BookFlippablePagesSetter>& type) {
    type.Field("_foliant", &BookFlippablePagesSetter::_foliant);
}

void BookFlippablePagesSetter::OnStart() {
    _foliant->StartFlippingPaper = 1;
    // With 10 sheets the last that may be turned is 8, or 7 with a separate end page.
    _foliant->EndFlippingPaper = _foliant->PaperCount() - (_foliant->hasSeparateEndPage ? 3 : 2);
}

}  // namespace Morwick::Books
