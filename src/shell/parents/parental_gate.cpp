/*
 * Stands a question for adults between a request and the action it carries. A signal brings the
 * action to the instantiater, which makes the gate laid out for the screen's shape and hands the
 * action on through `Init`. The gate queues random digits and shows them as words. A digit button
 * dispatches its number as a signal, and the gate compares it with the front of the queue. An
 * emptied queue closes the gate and runs the action, while too many mistakes close it without.
 */
#include "shell/parents/parental_gate.h"

#include "foundation/unique_random.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/camera.h"
#include "runtime/scene/content.h"
#include "runtime/scene/template.h"
#include "runtime/services/localization.h"
#include "runtime/text/label.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/button.h"
#include "shell/signals.h"

namespace Morwick {

void ParentalGateInstantiaters::InstantiateParentalGate(std::function<void()> onSuccess) {
    // While a gate is open, a further request is dropped together with its action.
    if (_pGate) return;
    const char* name = IsLandscapeScreeOrientation() ? "ParentalGateHorizontal" : "ParentalGateVertical";
    _pGate = Instantiate(Content::Load<Template>(name));
    _pGate->Get<ParentalGateCreator>().Init(std::move(onSuccess));
}

bool ParentalGateInstantiaters::IsLandscapeScreeOrientation() { return Screen::IsLandscape(); }

void ParentalGateInstantiaters::OnEnabled() {
    ListenWhileEnabled<ActivateParentalGateSignal>(&ParentalGateInstantiaters::ActivateParentalGate);
}

void ParentalGateCreator::Describe(Type<ParentalGateCreator>& type) {
    type.Field("_text", &ParentalGateCreator::_text)
        .Field("_images", &ParentalGateCreator::_images)
        .Field("_parentalCanvas", &ParentalGateCreator::_parentalCanvas)
        .Field("_numbers", &ParentalGateCreator::_numbers)
        .Field("_minstakeQuantity", &ParentalGateCreator::_minstakeQuantity)
        .Field("_countOfDigits", &ParentalGateCreator::_countOfDigits)
        .Method("ClearClickingButtons", &ParentalGateCreator::ClearClickingButtons);
}

// Has to run before a tap can count, since the queue is empty until then. Drawing 4, 7 and 2
// queues them in that order and shows their words in the same order, joined by commas.
void ParentalGateCreator::Init(std::function<void()> successCallback) {
    Object().SetActive(true);
    _successCallback = std::move(successCallback);
    if (_parentalCanvas) _parentalCanvas->SetCamera(Camera::Main());
    SetInitialMistakeValue();

    UniqueRandom digits(1, 9);
    std::string words;
    for (int drawn = 0; drawn < _countOfDigits; ++drawn) {
        _numbersNeedToCheck.push(digits.Next());
        words += (drawn > 0 ? ", " : "") + GetNameNumber(_numbersNeedToCheck.back());
    }
    _text->SetText(words);
}

std::string ParentalGateCreator::GetNameNumber(int number) const {
    // Digits start at 1 and the list at 0, so 1 reads entry 0 and 9 reads entry 8.
    return Localization::Translate(_numbers.at(number - 1));
}

void ParentalGateCreator::CheckTheNumber(int number) {
    if (_numbersNeedToCheck.empty()) return;
    if (number != _numbersNeedToCheck.front()) {
        // With two mistakes allowed, the first wrong tap leaves 1 and the digits already passed
        // stay passed; the second leaves 0 and closes the gate.
        if (--_mistakeCounter <= 0) ClearClickingButtons();
        return;
    }
    _numbersNeedToCheck.pop();
    _images.at(number - 1)->SetEnabled(true);
    if (!_numbersNeedToCheck.empty()) return;
    ClearClickingButtons();
    if (_successCallback) _successCallback();
}

void ParentalGateCreator::ClearClickingButtons() {
    _text->SetText("");
    // With the queue empty, `CheckTheNumber` ignores a tap that still arrives after closing.
    _numbersNeedToCheck = {};
    SetInitialMistakeValue();
    for (const auto& tick : _images) tick->SetEnabled(false);
    Object().Destroy();
}

void ParentalGateCreator::OnEnabled() {
    ListenWhileEnabled<NumberChooser::OnNumberClicked>(&ParentalGateCreator::CheckTheNumber);
}

void NumberChooser::Describe(Type<NumberChooser>& type) {
    type.Field("_clickedImage", &NumberChooser::_clickedImage).Field("_number", &NumberChooser::_number);
}

// `OnEnabled` listens to this button, so it has to be found first.
void NumberChooser::OnCreated() { _button = Get<Button>(); }

void NumberChooser::OnEnabled() { ListenWhileEnabled(_button->OnClick, &NumberChooser::SendClickedNumber); }

}  // namespace Morwick
