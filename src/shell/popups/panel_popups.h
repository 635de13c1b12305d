#pragma once

#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"

namespace Morwick {

struct ITimerElapsedNotifier;

struct IPopupNotifier {
    virtual ~IPopupNotifier() = default;

    Event<> OnOpening;
    /// Reaches only those who already listened when the opening began.
    Event<> OnOpened;
    Event<> OnClosing;
    Event<> OnClosed;
};

struct IPopupOpener {
    virtual ~IPopupOpener() = default;
    virtual void Open() = 0;
};

struct IPopupCloser {
    virtual ~IPopupCloser() = default;
    virtual void Close() = 0;
};

struct IPopupActions : IPopupOpener, IPopupCloser {};
struct IPopup : IPopupNotifier, IPopupActions {};

/// Opens and closes a panel by scaling it. It switches nothing on or off: a closed panel is authored at scale 0.
class PopupScaler : public Component, public IPopup {
public:
    static void Describe(Type<PopupScaler>& type);

    void Open() override;
    /// Ignored while it is closing.
    void Close() override;

private:
    void OnDestroyed() override { _scaleTween.Kill(); }
    void ScaleTo(float scale, Tween::Callback then);

    Handle<SceneObject> _popupTransform;
    float _duration = 0.3F;
    bool _isClosing = false;
    Tween _scaleTween;
};

/// Closes a pop-up when a timer runs out.
class TimerPopup final : public Component {
public:
    static void Describe(Type<TimerPopup>& type);

    void Close() const { _popup->Close(); }

private:
    void OnEnabled() override;

    Handle<IPopupActions> _popup;
    Handle<ITimerElapsedNotifier> _timer;
};

/// The base of a game's item panel, which signals slide in and out while it is enabled. The derived class moves it, and
/// dispatches `OnPopupShowedSignal` once it is in.
class BasePopUp : public Component {
public:
    static void Describe(Type<BasePopUp>& type) { type.Field("duration", &BasePopUp::duration); }

    void Show() { ShowPopUp(); }
    void Hide() { HidePopUp(); }

protected:
    void OnEnabled() override;

    virtual void ShowPopUp() = 0;
    /// Also comes while the panel is hidden.
    virtual void HidePopUp() = 0;

    float duration = 0;
    Tween moveTweener;
};

}  // namespace Morwick
