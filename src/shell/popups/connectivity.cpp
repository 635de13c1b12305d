/*
 * Holds back an action until the network suits it. The handler stores a success and a failure
 * action, awaits a check, and then goes ahead, asks about mobile data or reports that the internet
 * is off. The pop-ups share a base that keeps one callback: in the offline pop-up it starts a new
 * check for the stored actions, in the mobile data one it is the held-up action itself.
 */
#include "shell/popups/connectivity.h"

#include "runtime/services/device.h"
#include "shell/audio/ui_sounds.h"

namespace Morwick {

namespace {

/// Runs a copy, because the action may replace the stored one while it runs.
void RunIfSet(const std::function<void()>& action) {
    const std::function<void()> copy = action;
    if (copy) copy();
}

}  // namespace

namespace InternetConnectionTypeIdentifier {

Task<InternetConnectionType> CheckInternetAsync() {
    // The probe has the first word: a device on Wi-Fi whose probe fails gets `Off`. After a good
    // probe the system's kind of link decides, and one that is neither local nor carrier still
    // ends as `Off`.
    const bool online = co_await InternetConnectionChecker::CheckConnection();
    co_return online ? DetermineWhatInternetWorksThrough() : InternetConnectionType::Off;
}

InternetConnectionType DetermineWhatInternetWorksThrough() {
    switch (DeviceServices::Current().reachability()) {
        case Reachability::LocalNetwork: return InternetConnectionType::WiFi;
        case Reachability::CarrierData: return InternetConnectionType::MobileData;
        default: return InternetConnectionType::Off;
    }
}

}  // namespace InternetConnectionTypeIdentifier

void BaseInternetPopup::Init(std::function<void()> downloadingCallback) {
    _downloadingCallback = std::move(downloadingCallback);
    Show();
}

void BaseInternetPopup::HideAndGoOn() {
    // Hidden first, because the action may lead to this same pop-up being shown again when a retry
    // fails too; hiding afterwards could close it.
    Hide();
    RunIfSet(_downloadingCallback);
}

void InternetTurnedOffPopup::Describe(Type<InternetTurnedOffPopup>& type) {
    type.Base<BasePopup>().Method("TryAgain", &InternetTurnedOffPopup::TryAgain);
}

void InternetViaMobileDataPopup::Describe(Type<InternetViaMobileDataPopup>& type) {
    type.Base<BasePopup>()
        .Method("AgreeWithDownloadViaMobileData", &InternetViaMobileDataPopup::AgreeWithDownloadViaMobileData)
        .Method("DisagreeWithDownloadViaMobileData", &InternetViaMobileDataPopup::DisagreeWithDownloadViaMobileData);
}

void InternetViaMobileDataPopup::AgreeWithDownloadViaMobileData() {
    UISoundPlayerExtension::Play(SoundType::Tap);
    HideAndGoOn();
}

void InternetPopupHandler::Describe(Type<InternetPopupHandler>& type) {
    type.Field("_internetTurnedOffPopup", &InternetPopupHandler::_internetTurnedOffPopup)
        .Field("_internetViaMobileData", &InternetPopupHandler::_internetViaMobileData)
        .Field("_showInternetViaMobileDataPopup", &InternetPopupHandler::_showInternetViaMobileDataPopup)
        .Method("DetermineInternetConnectionType", &InternetPopupHandler::DetermineInternetConnectionType);
}

void InternetPopupHandler::Validate(std::function<void()> onSuccessAction, std::function<void()> onFailedAction) {
    DetermineInternetType(std::move(onSuccessAction), std::move(onFailedAction));
}

void InternetPopupHandler::DetermineInternetType(std::function<void()> startDownloadingOperationAction,
                                                 std::function<void()> onFailedAction) {
    // Both are kept after use, so that a retry can run them. A new request overwrites the pair,
    // and `CheckAndReact` reads whichever pair is stored once its wait is over.
    _startDownloadingOperationAction = std::move(startDownloadingOperationAction);
    _onFailedConnectionAction = std::move(onFailedAction);
    DetermineInternetConnectionType();
}

Task<> InternetPopupHandler::CheckAndReact() {
    const auto connection = co_await InternetConnectionTypeIdentifier::CheckInternetAsync();
    if (connection == InternetConnectionType::Off) {
        // Runs on each check that ends as `Off`, so three failed tries call it three times.
        RunIfSet(_onFailedConnectionAction);
        // The pop-up keeps this callback, hence the handle: a tap after the handler is gone does
        // nothing.
        _internetTurnedOffPopup->Init([self = Handle(this)] {
            if (self) self->DetermineInternetConnectionType();
        });
    } else if (connection == InternetConnectionType::MobileData && _showInternetViaMobileDataPopup) {
        // Agreeing runs the action without another check; disagreeing hides the pop-ups and runs
        // neither action. With the flag off, mobile data falls to the last branch and is treated
        // like Wi-Fi.
        _internetViaMobileData->Init(_startDownloadingOperationAction);
    } else {
        RunIfSet(_startDownloadingOperationAction);
    }
}

}  // namespace Morwick
