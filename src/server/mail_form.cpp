/*
 * Carries a parent's sign-up from the form to the server. A press starts `Submit`, which checks
 * the connection and then raises `OnMailSubmit`; `MailSender` answers that by starting `Deliver`
 * and handing its task back to the checker. Until that task has ended no further press is taken,
 * and if it ends with false the same pop-up opens as for a missing connection.
 */
#include "server/mail_form.h"

#include "foundation/connectivity.h"
#include "platform/system_info.h"
#include "runtime/services/settings_store.h"
#include "runtime/widgets/button.h"
#include "runtime/widgets/text_input.h"
#include "server/server_request.h"
#include "server/urls.h"
#include "shell/parents/prefs.h"
#include "shell/popups/panel_popups.h"

namespace Morwick {

namespace {

// Goes byte by byte through the ASCII ranges, so "Zoë 2" in UTF-8 comes out as "Zo".
std::string LettersOf(std::string text) {
    std::erase_if(text, [](char letter) { return (letter < 'a' || letter > 'z') && (letter < 'A' || letter > 'Z'); });
    return text;
}

/// No method, so that an answer which comes after the parent has left still counts. The server has the address once it
/// answers 200, whatever it says besides.
Task<bool> Deliver(MailData mail, std::string statusKey, Handle<SceneObject> form) {
    try {
        std::string url = UrlGetterExtension::GetUrl(UrlType::Email);
        // The request object is a temporary that is gone after this statement; the task goes on
        // with its own copies of the body and the address.
        const Task<Response> request =
            ServerRequestFactory::Create<MailData>(ServerRequestType::UseToken, AnswerBody::Unread)
                ->SendPostRequestAsync(mail, url);
        const Response response = co_await request;
        if (!response.IsSuccess())
            throw HttpError(fmt::format("The answer has the status {}", response.HttpStatusCode));
    } catch (const std::exception& error) {
        Log::Warning("The mail sign-up was not sent: {}", error.what());
        co_return false;
    }
    // The form can have gone during the wait, so its handle is tested; the sign-up is recorded
    // either way.
    if (form) form->SetActive(false);
    SettingsStore::SetInt(statusKey, 1);
    MoreAppsPrefs::SetMailShowed(true);
    co_return true;
}

}  // namespace

void MailData::Describe(Type<MailData>& type) {
    type.Field("mailName", &MailData::mailName).Field("name", &MailData::name).Field("platform", &MailData::platform);
}

void MailNameChecker::Describe(Type<MailNameChecker>& type) {
    type.Field("_mailInput", &MailNameChecker::_mailInput)
        .Field("_nameInput", &MailNameChecker::_nameInput)
        .Field("_validateInput", &MailNameChecker::_validateInput)
        .Field("_submitButton", &MailNameChecker::_submitButton)
        .Field("_internetPopup", &MailNameChecker::_internetPopup)
        .Method("CheckInputFields", &MailNameChecker::CheckInputFields);
}

void MailNameChecker::OnEnabled() {
    ListenWhileEnabled(_submitButton->OnClick, &MailNameChecker::ButtonClicktoSend);
    ListenWhileEnabled(_nameInput->OnValueChanged, &MailNameChecker::NameInputValueChanged);
}

void MailNameChecker::CheckInputFields() const {
    const std::string& mail = _mailInput->Text();
    const std::string& name = _nameInput->Text();
    const std::size_t at = mail.find('@');
    _submitButton->SetInteractable(at != std::string::npos && at > 0 && !name.empty() && name == LettersOf(name) &&
                                   _validateInput->Text() == mail);
}

void MailNameChecker::NameInputValueChanged(const std::string& text) const { _nameInput->SetText(LettersOf(text)); }

void MailNameChecker::ButtonClicktoSend() {
    // `_check` covers the connection test and `_submission` the delivery that follows, so both
    // must have ended.
    if (_check.IsCompleted() && _submission.IsCompleted()) _check = Submit(_mailInput->Text(), _nameInput->Text());
}

// Takes copies, since the fields can be edited while the connection is being checked.
Task<> MailNameChecker::Submit(std::string mail, std::string name) {
    const bool online = co_await Common::InternetConnectionChecker::CheckConnection();
    if (online) {
        OnMailSubmit.Raise(mail, name);
    } else {
        _internetPopup->Open();
    }
}

Task<> MailNameChecker::ReportFailure(Task<bool> delivery) {
    const bool delivered = co_await delivery;
    if (!delivered) _internetPopup->Open();
}

void MailSender::Describe(Type<MailSender>& type) {
    type.Field("_mailChecker", &MailSender::_mailChecker)
        .Field("_popup", &MailSender::_popup)
        .Field("_mailSendStatus", &MailSender::_mailSendStatus);
}

void MailSender::SendMail(const std::string& name, const std::string& mailName) const {
    _mailChecker->AwaitDelivery(Deliver({mailName, name, Platform::PlatformName}, _mailSendStatus, _popup));
}

}  // namespace Morwick
