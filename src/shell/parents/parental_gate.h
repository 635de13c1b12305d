#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "runtime/scene/component.h"

namespace Morwick {

class Button;
class Canvas;
class Image;
class Label;

struct OnParentalGateClosedSignal : Signal<> {};

/// Answers `ActivateParentalGateSignal` with a gate that suits the screen, unless one is open.
class ParentalGateInstantiaters final : public Component {
public:
    void ActivateParentalGate(const std::function<void()>& onSuccess) { InstantiateParentalGate(onSuccess); }
    void InstantiateParentalGate(std::function<void()> onSuccess);
    static bool IsLandscapeScreeOrientation();

private:
    void OnEnabled() override;

    Handle<SceneObject> _pGate;
};

/// The gate's question: it names digits in words, which an adult taps in that order. It destroys its object once it is
/// passed, or at the last allowed mistake.
class ParentalGateCreator final : public Component {
public:
    static void Describe(Type<ParentalGateCreator>& type);

    void Init(std::function<void()> successCallback);
    void SetInitialMistakeValue() { _mistakeCounter = _minstakeQuantity; }
    /// The word for a digit from 1 to 9, in the current language.
    std::string GetNameNumber(int number) const;
    void CheckTheNumber(int number);
    /// Closes the gate without running the action.
    void ClearClickingButtons();

private:
    void OnEnabled() override;

    Handle<Label> _text;
    std::vector<Handle<Image>> _images;  ///< The ticks of the digits 1 to 9.
    Handle<Canvas> _parentalCanvas;
    std::vector<std::string> _numbers;  ///< The terms of the digits 1 to 9.
    int _mistakeCounter = 0;
    int _minstakeQuantity = 2;
    int _countOfDigits = 3;
    std::queue<int> _numbersNeedToCheck;
    std::function<void()> _successCallback;
};

/// One digit button of a gate.
class NumberChooser final : public Component {
public:
    /// Carries the digit of whichever button was tapped.
    struct OnNumberClicked : Signal<int> {};

    static void Describe(Type<NumberChooser>& type);

    void SendClickedNumber() const { Dispatch<OnNumberClicked>(_number); }

private:
    void OnCreated() override;
    void OnEnabled() override;

    Handle<Image> _clickedImage;
    int _number = 0;
    Handle<Button> _button;
};

}  // namespace Morwick
