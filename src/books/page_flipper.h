#pragma once

#include <functional>

#include "books/foliant.h"

namespace Morwick::Books {

/// Turns a sheet by leading its corner along an arc.
class PageFlipper final : public Component {
public:
    /// Answers false, and does nothing at all, when the book refuses the turn.
    static bool FlipPage(Foliant& book, float duration, FlipMode mode, std::function<void()> onComplete);

    /// Raised once in a forward turn, shortly before the sheet lands.
    Event<> Flipped;

private:
    void OnLateUpdate() override;

    Handle<Foliant> _book;  ///< Absent between turns.
    FlipMode _flipMode = FlipMode::RightToLeft;
    float _duration = 0;
    float _elapsedTime = 0;
    bool _canInvokeFlipAction = true;
    std::function<void()> _finish;
};

/// Turns a book's sheets: one when asked, or one after another on a timer.
class AutoFlip final : public Component {
public:
    static void Describe(Type<AutoFlip>& type);

    bool IsPageFlipping() const { return _isPageFlipping; }

    /// These answer whether the turn began. One that didn't never calls back.
    bool FlipRightPage(std::function<void()> onComplete = {}) {
        return Flip(FlipMode::RightToLeft, std::move(onComplete));
    }
    bool FlipLeftPage(std::function<void()> onComplete = {}) {
        return Flip(FlipMode::LeftToRight, std::move(onComplete));
    }
    /// Turns in the direction `Mode` until no sheet is left.
    void StartFlipping();

    Handle<Foliant> ControledBook;  ///< The object's own unless given.
    FlipMode Mode = FlipMode::RightToLeft;
    float PageFlipTime = 1;
    float DelayBeforeStart = 0;
    float TimeBetweenPages = 5;
    bool AutoStartFlip = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    Foliant& Book() const { return ControledBook ? *ControledBook : Get<Foliant>(); }
    bool Flip(FlipMode mode, std::function<void()> onComplete);

    bool _isPageFlipping = false;
    bool _flippingStarted = false;
    float _elapsedTime = 0;
    float _nextPageCountDown = 0;
};

}  // namespace Morwick::Books
