/*
 * Runs the rate prompt and the promotion of another app, and counts the app starts that the
 * promotion depends on. The rate instantiater makes the prompt; its controller takes one answer,
 * saves it, shrinks the panel and, on a yes, starts the store's review flow. The promotion checks
 * the saved count and flags when it starts, grows its panel, and sends an install tap through the
 * parental gate before it opens the store page.
 */
#include "shell/parents/prompts.h"

#include "foundation/constants.h"
#include "foundation/utility.h"
#include "runtime/graphics/camera.h"
#include "runtime/scene/content.h"
#include "runtime/scene/template.h"
#include "runtime/services/device.h"
#include "runtime/ui/canvas.h"
#include "runtime/widgets/button.h"
#include "shell/parents/links.h"
#include "shell/parents/prefs.h"
#include "shell/signals.h"

namespace Morwick {

namespace {

// Compared with `SessionPrefs::GetSession`: at 1 the promotion stays away, at 2 it may show.
constexpr int FirstPromotedSession = 2;
/// How long the grown promotion shows before it can be closed, in seconds.
constexpr float CloseButtonDelay = 3;

Task<> RunReviewFlow() {
    // Names the step under way, so that the one handler can log whether the request or the launch
    // failed. The caller does not await this task, so errors are dealt with here.
    const char* failure = "Raview info error: ";
    try {
        co_await DeviceServices::Current().requestReview();
        failure = "LaunchReviewPopup ";
        co_await DeviceServices::Current().launchReview();
    } catch (const std::exception& error) {
        Log::Warning("{}{}", failure, error.what());
    }
}

}  // namespace

void RateUsInstantiater::Describe(Type<RateUsInstantiater>& type) {
    type.Field("_shouldShowOnStart", &RateUsInstantiater::_shouldShowOnStart).Method("ShowRateUs", &ShowRateUs);
}

// Makes the prompt without looking at the saved answers; `OnCreated` checks them first, while a
// direct request skips that.
void RateUsInstantiater::LoadRateUs() {
    Instantiate(Content::Load<Template>(Constants::rateusTemplateName));
    Dispatch<RateShowedSignal>(true);
    LogAction(Constants::rateUs, Constants::open);
}

void RateUsInstantiater::OnCreated() {
    if (_shouldShowOnStart && RateUsPrefs::CanShowOnStart()) LoadRateUs();
}

void RateusController::Describe(Type<RateusController>& type) {
    type.Field("_yesButton", &RateusController::_yesButton)
        .Field("_noButton", &RateusController::_noButton)
        .Field("_laterButton", &RateusController::_laterButton)
        .Field("_rateUs", &RateusController::_rateUs)
        .Field("_canvas", &RateusController::_canvas)
        .Field("_duration", &RateusController::_duration);
}

void RateusController::YesClicked() {
    if (TakeAnswer(Constants::yesButton)) RateUsShow();
}

// Later and no save the same status and differ in the logged action.
void RateusController::LaterClicked() {
    if (TakeAnswer(Constants::laterButton)) RateUsPrefs::SetRateNoStatus();
}

void RateusController::CloseClicked() {
    if (TakeAnswer(Constants::close)) RateUsPrefs::SetRateNoStatus();
}

void RateusController::RateUsShow() {
    // The first yes sets the rate status. A prompt requested after that finds it set and records
    // the review status instead. Both are saved before the flow starts, so a failed flow does not
    // undo the answer.
    if (RateUsPrefs::GetRateYesStatus()) {
        RateUsPrefs::SetReviewYesStatus();
    } else {
        RateUsPrefs::SetRateYesStatus();
    }
    LogAction(Constants::rateUs, Constants::native);
    RunReviewFlow();
}

void RateusController::OnEnabled() {
    ListenWhileEnabled(_yesButton->OnClick, &RateusController::YesClicked);
    ListenWhileEnabled(_noButton->OnClick, &RateusController::CloseClicked);
    ListenWhileEnabled(_laterButton->OnClick, &RateusController::LaterClicked);
}

void RateusController::OnStart() {
    _canvas->SetCamera(Camera::Main());
    _scaleTweener.Kill();
    _scaleTweener = Tweens::Scale(*_rateUs, 1, _duration);
}

bool RateusController::TakeAnswer(const char* action) {
    // The first call finds false, sets true and goes on. A second tap during the shrink finds
    // true, so it is neither logged nor saved.
    if (std::exchange(_isClosing, true)) return false;
    LogAction(Constants::rateUs, action);
    _scaleTweener.Kill();
    // The object stays active until the shrink ends, or the panel would vanish at once. Listeners
    // hear of the closing at that point, 0.3 seconds later by default.
    _scaleTweener = Tweens::Scale(*_rateUs, 0, _duration).OnComplete(*this, [this] {
        Object().SetActive(false);
        Dispatch<RateShowedSignal>(false);
    });
    return true;
}

void SessionCounter::OnStart() { SessionPrefs::IncrementSession(); }

void MoreAppDisplayer::Describe(Type<MoreAppDisplayer>& type) {
    type.Field("_moreApp", &MoreAppDisplayer::_moreApp)
        .Field("_moreAppPopup", &MoreAppDisplayer::_moreAppPopup)
        .Field("_closeButton", &MoreAppDisplayer::_closeButton)
        .Field("_mailPopup", &MoreAppDisplayer::_mailPopup)
        .Field("_duration", &MoreAppDisplayer::_duration)
        .Method("CloseMoreApp", &MoreAppDisplayer::CloseMoreApp)
        .Method("InstallClick", &MoreAppDisplayer::InstallClick)
        .Method("ShowMailPopup", &MoreAppDisplayer::ShowMailPopup);
}

void MoreAppDisplayer::CloseMoreApp() {
    LogAction(Constants::moreApps, Constants::close);
    Close();
}

void MoreAppDisplayer::InstallClick() {
    // The gate may outlast this component, so the action holds a handle and does nothing once the
    // component is gone.
    Dispatch<ActivateParentalGateSignal>([self = Handle(this)] {
        if (self) self->Install();
    });
}

void MoreAppDisplayer::OnStart() {
    const float scale = PromotionScale();
    // Has to be set before `ShowMoreApp`, which grows the panel to this scale.
    _bigScale = {scale, scale, 1};

    if (!_moreApp || SessionPrefs::MainMenuOpen()) return;
    // The saved flag is set by an install and not by closing, so a closed promotion can return in
    // the next run.
    if (SessionPrefs::GetSession() < FirstPromotedSession || MoreAppsPrefs::MoreAppShowed()) return;
    ShowMoreApp();
    SessionPrefs::SetMainMenuOpen(true);
}

void MoreAppDisplayer::ShowMoreApp() {
    LogAction(Constants::mainMenu, Constants::moreApps);
    _moreApp->SetActive(true);
    _scaleTweener.Kill();
    _scaleTweener = Tweens::Scale(*_moreAppPopup, _bigScale, _duration);
    // Counted from the start of the growth: 0.5 + 3 = 3.5 seconds by default, which leaves 3
    // seconds at full size.
    Utility::Timeout(*this, _duration + CloseButtonDelay, [this] { _closeButton->SetActive(true); });
}

void MoreAppDisplayer::Install() {
    // Saved before the store page opens, so the choice is kept even if the user does not come back
    // to the app.
    MoreAppsPrefs::SetMoreAppShowed(true);
    LogAction(Constants::moreApps, Constants::installNow);
    Close();
    OpenPromotedAppPage();
}

void MoreAppDisplayer::Close() {
    _scaleTweener.Kill();
    _scaleTweener = Tweens::Scale(*_moreAppPopup, 0, _duration).OnComplete(*this, [this] {
        _moreApp->SetActive(false);
        _closeButton->SetActive(false);
    });
}

}  // namespace Morwick
