#pragma once

#include <functional>

#include "foundation/connectivity.h"
#include "shell/popups/popup_stack.h"

namespace Morwick {

using Common::InternetConnectionChecker;

enum class InternetConnectionType { Off, MobileData, WiFi };

namespace InternetConnectionTypeIdentifier {

/// `Off` when the probe fails, whatever the system says.
Task<InternetConnectionType> CheckInternetAsync();
InternetConnectionType DetermineWhatInternetWorksThrough();

}  // namespace InternetConnectionTypeIdentifier

/// A condition that takes time to check. Either action may be empty.
struct IValidation {
    virtual ~IValidation() = default;
    virtual void Validate(std::function<void()> onSuccessAction, std::function<void()> onFailedAction) = 0;
};

/// A pop-up about the network, whose main button goes on with what was held up.
class BaseInternetPopup : public BasePopup {
public:
    /// Shows the pop-up.
    void Init(std::function<void()> downloadingCallback);

protected:
    BaseInternetPopup() = default;

    void HideAndGoOn();

private:
    std::function<void()> _downloadingCallback;
};

/// Says that the internet is off, and offers to try again.
class InternetTurnedOffPopup final : public BaseInternetPopup {
public:
    static void Describe(Type<InternetTurnedOffPopup>& type);

    void TryAgain() { HideAndGoOn(); }
};

/// Asks before something is downloaded over mobile data.
class InternetViaMobileDataPopup final : public BaseInternetPopup {
public:
    static void Describe(Type<InternetViaMobileDataPopup>& type);

    void AgreeWithDownloadViaMobileData();
    static void DisagreeWithDownloadViaMobileData() { HideAllPopups(); }
};

/// Runs an action once the network is fit for it, and shows the pop-up that applies until then.
class InternetPopupHandler final : public Singleton<InternetPopupHandler>, public IValidation {
public:
    static void Describe(Type<InternetPopupHandler>& type);

    void Validate(std::function<void()> onSuccessAction, std::function<void()> onFailedAction) override;
    /// Replaces the stored actions, and checks.
    void DetermineInternetType(std::function<void()> startDownloadingOperationAction,
                               std::function<void()> onFailedAction);
    /// Checks again, for the stored actions.
    void DetermineInternetConnectionType() { CheckAndReact(); }

private:
    Task<> CheckAndReact();

    Handle<InternetTurnedOffPopup> _internetTurnedOffPopup;
    Handle<InternetViaMobileDataPopup> _internetViaMobileData;
    bool _showInternetViaMobileDataPopup = true;
    std::function<void()> _startDownloadingOperationAction;
    std::function<void()> _onFailedConnectionAction;
};

}  // namespace Morwick
