#pragma once

#include "runtime/scene/component.h"
#include "runtime/tween/tween.h"

namespace Morwick {

class Button;
class Canvas;

/// Shows the rate prompt now.
struct RateShowSignal : Signal<> {};
/// True when a rate prompt was made, false once it has closed.
struct RateShowedSignal : Signal<bool> {};

/// Makes the rate prompt: on request, and as its scene opens after a finished game until the parents have said yes.
class RateUsInstantiater final : public Component {
public:
    static void Describe(Type<RateUsInstantiater>& type);

    static void ShowRateUs() { LoadRateUs(); }
    static void LoadRateUs();

private:
    void OnCreated() override;
    void OnEnabled() override { ListenWhileEnabled<RateShowSignal>(&LoadRateUs); }

    bool _shouldShowOnStart = false;
};

/// The rate prompt. It takes one answer, and a yes starts the store's review flow.
class RateusController final : public Component {
public:
    static void Describe(Type<RateusController>& type);

    void YesClicked();
    void LaterClicked();
    /// The no button.
    void CloseClicked();
    /// Records a yes and starts the review flow, which outlives the prompt.
    static void RateUsShow();

private:
    void OnEnabled() override;
    void OnStart() override;
    /// Logs the answer and starts closing; false when it is closing already.
    bool TakeAnswer(const char* action);

    Handle<Button> _yesButton;
    Handle<Button> _noButton;
    Handle<Button> _laterButton;
    Handle<SceneObject> _rateUs;  ///< The panel, authored at scale 0.
    Handle<Canvas> _canvas;
    Tween _scaleTweener;
    float _duration = 0.3F;
    bool _isClosing = false;
};

/// Counts an app start. It belongs in the start-up scene.
class SessionCounter final : public Component {
private:
    void OnStart() override;
};

/// From the second app start on, promotes the maker's other app once a run, until an adult has used its install
/// button. It also opens the mail form.
class MoreAppDisplayer final : public Component {
public:
    static void Describe(Type<MoreAppDisplayer>& type);

    void CloseMoreApp();
    /// Goes through the parental gate.
    void InstallClick();
    void ShowMailPopup() const { _mailPopup->SetActive(true); }

private:
    void OnStart() override;
    void ShowMoreApp();
    void Install();
    void Close();

    Handle<SceneObject> _moreApp;       ///< Absent where it only serves the mail form.
    Handle<SceneObject> _moreAppPopup;  ///< The panel, authored at scale 0.
    Handle<SceneObject> _closeButton;
    Handle<SceneObject> _mailPopup;
    Tween _scaleTweener;
    float _duration = 0.5F;
    Vec3 _bigScale{1};
};

}  // namespace Morwick
