/*
 * Keeps a picked language apart from the applied one. When the scroll view reports the end of a
 * scroll, the setter notes the item's id and name; only SetLanguage hands the name to the
 * localization service, stores the choice and updates the label. Ids double as indexes into the
 * language list, so each entry's id has to match its place there.
 */
#include "shell/parents/languages.h"

#include "foundation/constants.h"
#include "runtime/services/localization.h"
#include "runtime/services/settings_store.h"
#include "runtime/text/label.h"
#include "runtime/widgets/button.h"
#include "shell/scrolling/vertical_scroll_lerp.h"

namespace Morwick {

void LanguageContainer::Describe(Type<LanguageContainer>& type) {
    type.Field("_languageName", &LanguageContainer::_languageName)
        .Field("_languageForeignName", &LanguageContainer::_languageForeignName)
        .Field("_id", &LanguageContainer::_id);
}

void LanguageDataContainer::Describe(Type<LanguageDataContainer>& type) {
    type.Field("_languages", &LanguageDataContainer::_languages);
}

int LanguageDataContainer::GetCurrentLanguageID() const {
    int id = 0;
    for (const LanguageContainer& language : _languages) {
        // The loop doesn't stop at a match, so a later entry with the same name wins. The id is
        // the entry's own and isn't compared with its place.
        if (language.LanguageName() == Localization::CurrentLanguage()) id = language.LanguageID();
    }
    return id;
}

bool LanguageDataContainer::CheckID(int id) const {
    const bool isListed = id >= 0 && id < std::ssize(_languages);
    if (!isListed) Log::Error("There is no language with the id {}", id);
    return isListed;
}

std::string LanguageDataContainer::GetCurrentLanguageNameByID(int id) const {
    return CheckID(id) ? _languages[id].LanguageName() : "";
}

std::string LanguageDataContainer::GetCurrentLanguageForeignNameByID(int id) const {
    return CheckID(id) ? _languages[id].LanguageForeignName() : "";
}

std::string LanguageDataContainer::GetCurrentLanguageForeignName() const {
    return GetCurrentLanguageForeignNameByID(GetCurrentLanguageID());
}

void LanguageSetter::Describe(Type<LanguageSetter>& type) {
    type.Field("_scroll", &LanguageSetter::_scroll)
        .Field("_languageText", &LanguageSetter::_languageText)
        .Field("_languageDataContainer", &LanguageSetter::_languageDataContainer)
        .Field("OnSavedLanguage", &LanguageSetter::OnSavedLanguage)
        .Method("SetLanguageID", &LanguageSetter::SetLanguageID)
        .Method("SetLanguage", &LanguageSetter::SetLanguage);
}

void LanguageSetter::SetLanguageID(int id) {
    // An unlisted id changes nothing, so the id and the name stay a pair.
    if (!_languageDataContainer->CheckID(id)) return;
    currentID = id;
    _currentLanguage = _languageDataContainer->GetCurrentLanguageNameByID(id);
}

void LanguageSetter::SetLanguage() {
    // Tested before the fallback, which replaces the name. For a language without texts the first
    // entry is applied and id 0 stored, but the stored name is noneLanguage.
    const bool isKnown = Localization::HasLanguage(_currentLanguage);
    if (!isKnown) SetLanguageID(0);
    Localization::SetLanguage(_currentLanguage);
    SettingsStore::SetString(Constants::lastLanguageName, isKnown ? _currentLanguage : Constants::noneLanguage);
    SettingsStore::SetInt(Constants::lastLanguageID, currentID);
    SettingsStore::Save();
    ShowName();
    // Raised last, so that listeners find the language applied and the settings saved.
    OnSavedLanguage.Raise();
}

void LanguageSetter::OnCreated() {
    _currentLanguage = Localization::CurrentLanguage();
    // A language missing from the list gives id 0, so the label shows the first entry while
    // _currentLanguage keeps the service's name.
    currentID = _languageDataContainer->GetCurrentLanguageID();
    ShowName();
}

void LanguageSetter::OnEnabled() { ListenWhileEnabled(_scroll->OnScrollEnded, &LanguageSetter::SetLanguageID); }

void LanguageSetter::ShowName() const {
    _languageText->SetText(_languageDataContainer->GetCurrentLanguageForeignNameByID(currentID));
}

void LanguagePopupOpener::Describe(Type<LanguagePopupOpener>& type) {
    type.Field("_popup", &LanguagePopupOpener::_popup)
        .Field("_button", &LanguagePopupOpener::_button)
        .Field("_closeButton", &LanguagePopupOpener::_closeButton)
        .Method("OpenPopup", &LanguagePopupOpener::OpenPopup)
        .Method("ClosePopup", &LanguagePopupOpener::ClosePopup);
}

void LanguagePopupOpener::OnEnabled() {
    ListenWhileEnabled(_button->OnClick, &LanguagePopupOpener::OpenPopup);
    // Closing only hides the popup; a picked language is neither applied nor dropped by it. The
    // opener has to stay enabled while the popup is open, or this button no longer reaches
    // ClosePopup.
    ListenWhileEnabled(_closeButton->OnClick, &LanguagePopupOpener::ClosePopup);
}

}  // namespace Morwick
