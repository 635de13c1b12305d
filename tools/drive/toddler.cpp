/*
 * Makes random touches, drags, key presses and waits through the driver. MakeMove draws one of the
 * moves by weight; the moves choose their points with OnSomething, Destination and Anywhere, which
 * look at the objects active at that moment. Choices come from the shared dice, so their order is
 * part of what a seed repeats: an added or dropped draw shifts all that follow. Since some moves
 * leave a finger down, LiftFingers is there to clear the screen.
 */
#include "drive/toddler.h"

#include <array>

#include "runtime/core/screen.h"
#include "runtime/input/input.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/receivers.h"

namespace Morwick::Drive {

namespace {

using Kind = Platform::InputEvent::Kind;
using KeyCode = Platform::InputEvent::KeyCode;

constexpr int Fingers = 3;

// Walks the tree with a stack of its own. An inactive object is left out with all that is below
// it, and the top object itself is never tested. The pointers are for use before the next frame,
// which may destroy objects.
template <class Predicate>
std::vector<const SceneObject*> ActiveObjects(Predicate wanted) {
    std::vector<const SceneObject*> found;
    for (std::vector<const SceneObject*> open{&Scenes::Top()}; !open.empty();) {
        const SceneObject* parent = open.back();
        open.pop_back();
        for (SceneObject* child : parent->Children()) {
            if (!child->IsActiveSelf()) continue;
            if (wanted(*child)) found.push_back(child);
            open.push_back(child);
        }
    }
    return found;
}

// OnSomething leaves these objects out, so that going back is mostly left to the rare GoBack.
bool LeadsBack(const SceneObject& object) { return object.Name().ends_with("Back"); }

}  // namespace

void Toddler::MakeMove() {
    struct Move {
        int perMille;
        void (Toddler::*make)();
    };
    // The weights must add up to 1000, the range of the roll; with less, some rolls would make no
    // move.
    static constexpr std::array<Move, 10> Moves{{{270, &Toddler::Tap},
                                                 {90, &Toddler::TapRepeatedly},
                                                 {350, &Toddler::Drag},
                                                 {50, &Toddler::Scribble},
                                                 {70, &Toddler::DragAndHold},
                                                 {70, &Toddler::UseAnotherFinger},
                                                 {40, &Toddler::LoseTouch},
                                                 {25, &Toddler::UseKeysAndWheel},
                                                 {30, &Toddler::Watch},
                                                 {5, &Toddler::GoBack}}};

    int roll = _dice.Below(1000);
    for (const Move& move : Moves) {
        // A roll of 300 falls to 30 after Tap and to -60 after TapRepeatedly, which is then made.
        roll -= move.perMille;
        if (roll >= 0) continue;
        (this->*move.make)();
        break;
    }
    if (_dice.Percent(50)) _driver.RunFrames(_dice.Below(25));
}

void Toddler::LiftFingers() {
    // The cancels take effect only as frames run, so frames follow until no event is pending.
    for (int finger = 0; finger < Fingers; ++finger) SendFinger(Kind::PointerCancel, finger, Vec2(0));
    while (Input::HasPendingEvents()) _driver.RunFrames();
}

void Toddler::Tap() {
    _driver.Press(OnSomethingToTouch());
    // With 0 frames the press and the release follow each other directly.
    _driver.RunFrames(_dice.Below(6));
    _driver.Release();
}

void Toddler::TapRepeatedly() {
    // Chosen once, so that the 2 to 4 taps hit the same point even if the object has gone.
    const Vec2 point = OnSomethingToTouch();
    for (int taps = 2 + _dice.Below(3); taps > 0; --taps) {
        _driver.Tap(point);
        _driver.RunFrames(_dice.Below(10));
    }
}

void Toddler::Drag() {
    _driver.Press(OnSomething<IDragReceiver>());
    const Vec2 destination = Destination();
    _driver.MoveTo(destination, 1 + _dice.Below(14));
    _driver.RunFrames(_dice.Below(3));
    _driver.Release();
}

void Toddler::Scribble() {
    _driver.Press(OnSomethingToTouch());
    for (int strokes = 2 + _dice.Below(8); strokes > 0; --strokes) {
        const Vec2 corner = Destination();
        _driver.MoveTo(corner, 1 + _dice.Below(10));
    }
    _driver.Release();
}

// Doesn't release, so the finger stays down for the next move. The far end point lies between
// -1000 and 2000 on a screen 1000 wide.
void Toddler::DragAndHold() {
    _driver.Press(OnSomething<IDragReceiver>());
    // Now and then far off the screen.
    const Vec2 end = _dice.Percent(25) ? Anywhere() * 3.0F - Vec2(Screen::Size()) : Destination();
    _driver.MoveTo(end, 1 + _dice.Below(10));
    if (_dice.Percent(15)) _driver.Wait(_dice.Between(1, 8));
}

void Toddler::UseAnotherFinger() {
    // Gives 1 or 2, since finger 0 is the one that LoseTouch cancels after a drag.
    const int finger = 1 + _dice.Below(Fingers - 1);
    if (_dice.Percent(50)) DragAndHold();
    SendFinger(Kind::PointerDown, finger, OnSomethingToTouch());
    const Vec2 end = Destination();
    // The first finger may lift while the other is still down, and the tap below may come in
    // between as well.
    if (_dice.Percent(50)) _driver.Release();
    SendFinger(Kind::PointerMove, finger, end);
    if (_dice.Percent(20)) Tap();
    SendFinger(Kind::PointerUp, finger, end);
}

void Toddler::LoseTouch() {
    if (_dice.Percent(70)) DragAndHold();
    SendFinger(_dice.Percent(70) ? Kind::FocusLost : Kind::PointerCancel, 0, Vec2(0));
}

void Toddler::UseKeysAndWheel() {
    static const std::vector<std::string> texts{"a", "Mia", " ", "@", "mia@example.com", "ß€", "🐻", "<b>{0}%s"};
    // While text is wanted, the pointer and the wheel are left alone and only keys follow.
    if (!Input::WantsText()) {
        SendFinger(Kind::PointerMove, Platform::InputEvent::Mouse, Anywhere());
        _driver.Send({.kind = Kind::Wheel, .wheel = _dice.Between(-5, 5)});
    }
    for (int presses = 1 + _dice.Below(6); presses > 0; --presses) {
        _driver.TypeText(_dice.OneOf(texts));
        // Escape has to stay the last key code, as a key added after it would never be drawn.
        _driver.PressKey(static_cast<KeyCode>(_dice.Below(static_cast<int>(KeyCode::Escape) + 1)));
    }
}

/// Sometimes for long enough that a hint appears.
void Toddler::Watch() { _driver.Wait(_dice.Between(0.5F, _dice.Percent(20) ? 15 : 3)); }

void Toddler::GoBack() {
    const auto buttons = ActiveObjects(LeadsBack);
    if (buttons.empty()) return;
    // The spot is fixed before the first tap, so the second one doesn't need the button to exist
    // any more.
    const Spot spot(*_dice.OneOf(buttons));
    for (int taps = 1 + _dice.Below(2); taps > 0; --taps) _driver.Tap(spot);
}

Vec2 Toddler::Anywhere() { return Vec2{_dice.Between(0, 1), _dice.Between(0, 1)} * Vec2(Screen::Size()); }

template <class... Receivers>
Vec2 Toddler::OnSomething() {
    constexpr int Looks = 12;
    const auto objects = ActiveObjects(
        [](SceneObject& object) { return (HasReceiver<Receivers>(object) || ...) && !LeadsBack(object); });
    // Only drawn objects are tested for reach. After 12 misses, or with no object at all, any
    // point will do.
    for (int look = 0; look < Looks && !objects.empty(); ++look) {
        const SceneObject& object = *_dice.OneOf(objects);
        if (IsReachable(object)) return Spot(object).point + Vec2{_dice.Between(-20, 20), _dice.Between(-20, 20)};
    }
    return Anywhere();
}

Vec2 Toddler::OnSomethingToTouch() {
    return _dice.Percent(25) ? Anywhere() : OnSomething<IClickReceiver, IPressReceiver, IDragReceiver>();
}

Vec2 Toddler::Destination() {
    if (_dice.Percent(20)) return Anywhere();
    const bool anyObject = _dice.Percent(40);
    const auto objects = ActiveObjects([anyObject](SceneObject& object) {
        return anyObject || HasReceiver<IDropReceiver>(object) || object.Find<Collider>();
    });
    // With no object, -1 lies outside the screen and so ends in the same fallback as an object
    // that is off it.
    const Vec2 point = objects.empty() ? Vec2(-1) : Spot(*_dice.OneOf(objects)).point;
    return Rect::Between(Vec2(0), Screen::Size()).Contains(point) ? point : Anywhere();
}

void Toddler::SendFinger(Kind kind, int finger, Vec2 point) {
    _driver.Send({.kind = kind, .x = point.x, .y = point.y, .finger = finger});
}

}  // namespace Morwick::Drive
