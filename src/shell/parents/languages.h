#pragma once

#include <string>
#include <vector>

#include "runtime/core/resource.h"
#include "runtime/scene/component.h"

namespace Morwick {

class Button;
class Label;
class VerticalScrollLerp;

/// One language that the picker offers.
class LanguageContainer {
public:
    static void Describe(Type<LanguageContainer>& type);

    /// As the localization service knows it.
    const std::string& LanguageName() const { return _languageName; }
    /// As its speakers call it.
    const std::string& LanguageForeignName() const { return _languageForeignName; }
    int LanguageID() const { return _id; }

private:
    std::string _languageName;
    std::string _languageForeignName;
    int _id = 0;
};

/// The picker's languages. An entry's id is its position.
class LanguageDataContainer final : public Resource {
public:
    static void Describe(Type<LanguageDataContainer>& type);

    /// That of the last entry for the current language, or else 0.
    int GetCurrentLanguageID() const;
    /// Logs an id that is not in the list.
    bool CheckID(int id) const;

    /// These are empty for an id that is not in the list.
    std::string GetCurrentLanguageNameByID(int id) const;
    std::string GetCurrentLanguageForeignNameByID(int id) const;
    std::string GetCurrentLanguageName() const { return GetCurrentLanguageNameByID(GetCurrentLanguageID()); }
    std::string GetCurrentLanguageForeignName() const;

private:
    std::vector<LanguageContainer> _languages;
};

/// Follows the picker, and applies its language once that is confirmed.
class LanguageSetter final : public Component {
public:
    static void Describe(Type<LanguageSetter>& type);

    /// Picks a language without applying it.
    void SetLanguageID(int id);
    /// Applies the picked language, or the first of the list when there are no texts in it.
    void SetLanguage();

    int currentID = 0;
    Event<> OnSavedLanguage;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ShowName() const;

    Handle<VerticalScrollLerp> _scroll;
    Handle<Label> _languageText;
    Asset<LanguageDataContainer> _languageDataContainer;
    std::string _currentLanguage;  ///< Picked, but perhaps not applied.
};

/// Opens and closes the language picker.
class LanguagePopupOpener final : public Component {
public:
    static void Describe(Type<LanguagePopupOpener>& type);

    void OpenPopup() const { _popup->SetActive(true); }
    void ClosePopup() const { _popup->SetActive(false); }

private:
    void OnEnabled() override;

    Handle<SceneObject> _popup;
    Handle<Button> _button;
    Handle<Button> _closeButton;
};

}  // namespace Morwick
