/*
 * Passes a tap on only if the control still takes input when the click arrives, so locking it
 * mid-press cancels the click.
 */
#pragma once

#include "runtime/widgets/control.h"

namespace Morwick {

/// Raises `OnClick` when tapped.
class Button : public Control, public IClickReceiver {
public:
    static void Describe(Type<Button>& type) { type.Base<Control>().Field("OnClick", &Button::OnClick); }

    void OnPointerClick(PointerEvent& /*event*/) override {
        if (TakesInput()) OnClick.Raise();
    }

    Event<> OnClick;
};

}  // namespace Morwick
