#pragma once

#include <random>

#include "drive/driver.h"

namespace Morwick::Drive {

/// Random choices apart from the app's own, so that a change to one doesn't shift the other.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _generator(seed) {}

    /// In [0, count).
    int Below(std::size_t count) { return static_cast<int>(_generator() % count); }
    float Between(float min, float max) { return Lerp(min, max, static_cast<float>(Below(10000)) / 10000); }
    bool Percent(int chance) { return Below(100) < chance; }

    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

private:
    std::mt19937_64 _generator;
};

/// Hands that do anything at any moment, and mostly to what can be touched. A move may leave fingers on the screen.
class Toddler {
public:
    Toddler(Driver& driver, Dice& dice) : _driver(driver), _dice(dice) {}

    void MakeMove();
    void LiftFingers();

private:
    void Tap();
    void TapRepeatedly();
    void Drag();
    void Scribble();
    void DragAndHold();
    void UseAnotherFinger();
    void LoseTouch();
    void UseKeysAndWheel();
    void Watch();
    void GoBack();

    Vec2 Anywhere();
    /// On a reachable object that takes these events; anywhere when there is none.
    template <class... Receivers>
    Vec2 OnSomething();
    Vec2 OnSomethingToTouch();
    /// Where a dragged thing might belong.
    Vec2 Destination();
    void SendFinger(Platform::InputEvent::Kind kind, int finger, Vec2 point);

    Driver& _driver;
    Dice& _dice;
};

}  // namespace Morwick::Drive
