/*
 * Scales a panel between 0 and 1 and raises events at the start and end of each movement. A
 * request raises its first event, then replaces the running tween, whose completion raises the
 * second. Timers and signals reach the pop-ups through listeners that last only while the
 * component is enabled.
 */
#include "shell/popups/panel_popups.h"

#include "foundation/timers.h"
#include "shell/signals.h"

namespace Morwick {

void PopupScaler::Describe(Type<PopupScaler>& type) {
    type.Field("_popupTransform", &PopupScaler::_popupTransform)
        .Field("_duration", &PopupScaler::_duration)
        .Field("OnOpening", &PopupScaler::OnOpening)
        .Field("OnOpened", &PopupScaler::OnOpened)
        .Field("OnClosing", &PopupScaler::OnClosing)
        .Field("OnClosed", &PopupScaler::OnClosed)
        .Method("Open", &PopupScaler::Open)
        .Method("Close", &PopupScaler::Close);
}

void PopupScaler::Open() {
    // An opening may interrupt a closing; with the flag left set, the next Close would be ignored.
    _isClosing = false;
    OnOpening.Raise();
    const auto opened = std::make_shared<Event<>>();
    // Copying now fixes who hears the end: a listener added to OnOpened during the movement waits
    // for the next opening.
    opened->CopyListenersOf(OnOpened);
    ScaleTo(1, [opened] { opened->Raise(); });
}

void PopupScaler::Close() {
    if (_isClosing) return;
    OnClosing.Raise();
    _isClosing = true;
    ScaleTo(0, [this] {
        OnClosed.Raise();
        _isClosing = false;
    });
}

void PopupScaler::ScaleTo(float scale, Tween::Callback then) {
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(*_popupTransform, scale, _duration).OnComplete(*this, std::move(then));
}

void TimerPopup::Describe(Type<TimerPopup>& type) {
    type.Field("_popup", &TimerPopup::_popup).Field("_timer", &TimerPopup::_timer).Method("Close", &TimerPopup::Close);
}

void TimerPopup::OnEnabled() { ListenWhileEnabled(_timer->OnElapsed, &TimerPopup::Close); }

void BasePopUp::OnEnabled() {
    ListenWhileEnabled<OnPopupStartedToShowSignal>(&BasePopUp::Show);
    ListenWhileEnabled<OnPopupStartedToHideSignal>(&BasePopUp::Hide);
    ListenWhileEnabled<ItemTruelyPlacedSignal>(&BasePopUp::Hide);
}

}  // namespace Morwick
