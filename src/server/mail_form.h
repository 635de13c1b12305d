#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace Morwick {

class Button;
class PopupScaler;
class TextInput;

/// A parent's sign-up. The server expects the first two members the other way round from their names.
struct MailData {
    static void Describe(Type<MailData>& type);

    std::string mailName;  ///< The parent's name.
    std::string name;      ///< The mail address.
    std::string platform;
};

/// Checks the sign-up form's three fields, and submits them once the device is known to be online.
class MailNameChecker final : public Component {
public:
    static void Describe(Type<MailNameChecker>& type);

    /// Lets the button be pressed for a name of letters, and an address with something before its "@" that was typed
    /// the same twice.
    void CheckInputFields() const;
    /// Ignored while an earlier press is still being dealt with.
    void ButtonClicktoSend();
    /// Takes everything but ASCII letters out of the name.
    void NameInputValueChanged(const std::string& text) const;

    /// Ignores presses until the delivery has ended, and shows the offline pop-up unless it ended with true.
    void AwaitDelivery(const Task<bool>& delivery) { _submission = ReportFailure(delivery); }

    /// With the address, then the name.
    Event<const std::string&, const std::string&> OnMailSubmit;

private:
    void OnEnabled() override;
    Task<> Submit(std::string mail, std::string name);
    Task<> ReportFailure(Task<bool> delivery);

    Handle<TextInput> _mailInput;
    Handle<TextInput> _nameInput;
    Handle<TextInput> _validateInput;
    Handle<Button> _submitButton;
    Handle<PopupScaler> _internetPopup;

    Task<> _check;
    Task<> _submission;
};

/// Sends a submitted form to the server. Only when that answers 200 is the form recorded as sent, and hidden.
class MailSender final : public Component {
public:
    static void Describe(Type<MailSender>& type);

    /// `name` is the address and `mailName` the parent's name, as in `MailData`.
    void SendMail(const std::string& name, const std::string& mailName) const;

private:
    void OnEnabled() override { ListenWhileEnabled(_mailChecker->OnMailSubmit, &MailSender::SendMail); }

    Handle<MailNameChecker> _mailChecker;
    Handle<SceneObject> _popup;
    std::string _mailSendStatus = "mailSendStatus";  ///< The key in the settings store.
};

}  // namespace Morwick
