/*
 * Turns a sheet by dragging its corner along a parabola over time, then has the book complete the
 * turn. `FlipPage` begins the drag and arms a component on the book's object, which moves the
 * corner in each late update until the time is up. `AutoFlip` refuses a second turn while its own
 * is under way, and its timer starts turn after turn until one is refused.
 */
#include "books/page_flipper.h"

namespace Morwick::Books {

namespace {

constexpr float FlipProgressActionPercent = 0.85F;

/// A point of the parabola from corner to corner through the book's centre. `reach` falls from 1 to -1 in a turn.
Vec2 PointOnArc(const Foliant& book, FlipMode mode, float reach) {
    const Vec2 start = mode == FlipMode::RightToLeft ? book.EndBottomRight() : book.EndBottomLeft();
    return start * Vec2(reach, reach * reach);
}

}  // namespace

bool PageFlipper::FlipPage(Foliant& book, float duration, FlipMode mode, std::function<void()> onComplete) {
    const Vec2 start = PointOnArc(book, mode, 0.99F);
    if (!(mode == FlipMode::RightToLeft ? book.DragRightPageToPoint(start) : book.DragLeftPageToPoint(start))) {
        return false;
    }
    PageFlipper& flipper = book.Find<PageFlipper>() ? book.Get<PageFlipper>() : book.Object().Add<PageFlipper>();
    flipper._book = book;
    flipper._flipMode = mode;
    flipper._duration = duration - Time::Delta();
    flipper._elapsedTime = 0;
    flipper._canInvokeFlipAction = mode == FlipMode::RightToLeft;
    flipper._finish = std::move(onComplete);
    flipper.SetEnabled(true);
    return true;
}

void PageFlipper::OnLateUpdate() {
    if (!_book) return;
    _elapsedTime += Time::Delta();
    // A duration of zero or less goes straight to the landing, so the division below never meets
    // zero.
    if (_elapsedTime < _duration) {
        const float progress = _elapsedTime / _duration;
        if (progress > FlipProgressActionPercent && std::exchange(_canInvokeFlipAction, false)) Flipped.Raise();
        // Progress 0.25 gives reach 0.5, which puts the corner at half its starting x and a
        // quarter of its starting y.
        return _book->UpdateBookToPoint(PointOnArc(*_book, _flipMode, 1 - 2 * progress));
    }

    // The book's listeners and the callback may start the next turn.
    const auto finish = std::exchange(_finish, nullptr);
    // The state is cleared before the calls below, or a turn begun inside them would be switched
    // off again.
    SetEnabled(false);
    std::exchange(_book, nullptr)->Flip();
    if (finish) finish();
}

void AutoFlip::Describe(Type<AutoFlip>& type) {
    type.Field("ControledBook", &AutoFlip::ControledBook)
        .Field("Mode", &AutoFlip::Mode)
        .Field("PageFlipTime", &AutoFlip::PageFlipTime)
        .Field("DelayBeforeStart", &AutoFlip::DelayBeforeStart)
        .Field("TimeBetweenPages", &AutoFlip::TimeBetweenPages)
        .Field("AutoStartFlip", &AutoFlip::AutoStartFlip)
        .Method("StartFlipping", &AutoFlip::StartFlipping);
}

void AutoFlip::OnStart() {
    if (AutoStartFlip) StartFlipping();
}

void AutoFlip::StartFlipping() {
    _flippingStarted = true;
    _elapsedTime = _nextPageCountDown = 0;
}

bool AutoFlip::Flip(FlipMode mode, std::function<void()> onComplete) {
    if (_isPageFlipping) return false;
    _isPageFlipping =
        PageFlipper::FlipPage(Book(), PageFlipTime, mode, [self = Handle(this), onComplete = std::move(onComplete)] {
            // The flag falls first, so that `onComplete` can ask for the next turn. The handle
            // covers an `AutoFlip` destroyed while the sheet was moving.
            if (self) self->_isPageFlipping = false;
            if (onComplete) onComplete();
        });
    return _isPageFlipping;
}

void AutoFlip::OnUpdate() {
    if (!_flippingStarted) return;
    _elapsedTime += Time::Delta();
    if (_elapsedTime <= DelayBeforeStart) return;

    if (_nextPageCountDown < 0 && !Book().IsTurning()) {
        _flippingStarted = Flip(Mode, {});
        SetEnabled(_flippingStarted);
        // Counts from the start of the turn: by default 1 + 5 gives six seconds between starts.
        // The added frame is taken off again just below.
        _nextPageCountDown = PageFlipTime + TimeBetweenPages + Time::Delta();
    }
    _nextPageCountDown -= Time::Delta();
}

}  // namespace Morwick::Books
