#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace Morwick {

/// Logs the analytics event "<area>.<action>".
void LogAction(const std::string& area, const std::string& action);
/// Opens the store page of the maker's other app.
void OpenPromotedAppPage();

/// The scale at which a promotion laid out for the reference screen fits the canvas: 1, as a canvas is at least as
/// large as that screen, and wider or taller on another shape.
float PromotionScale();

/// Gives the parents' zone a method to bind for each web link. Each logs its use first.
class WebLinksOpener final : public Component {
public:
    static void Describe(Type<WebLinksOpener>& type);

    static void OpenReadOurBlog();
    static void OpenFAQ();
    static void OpenPrivacyPolicy();
    static void OpenTermsAndCondition();
    static void OpenMailContact();
    static void OpenYoutube();
    static void OpenFacebook();
    static void OpenInstagram();

    static void LogSend(const std::string& parent, const std::string& eventName) { LogAction(parent, eventName); }

private:
    static void Open(const std::string& action, const std::string& url);
};

/// Opens this app's store page.
class PlayStoreOpener final : public Component {
public:
    static void Describe(Type<PlayStoreOpener>& type) { type.Method("OpenPlayStore", &PlayStoreOpener::OpenPlayStore); }

    static void OpenPlayStore();
};

/// Shows whichever of two promotion panels suits the screen's shape.
class MoreAppsOpener final : public Component {
public:
    static void Describe(Type<MoreAppsOpener>& type);

    static void InstallClick();

private:
    void OnStart() override;

    Handle<SceneObject> _moreAppShort;
    Handle<SceneObject> _moreAppTall;
    std::optional<float> _maxScale;  ///< For a layout that has no room for the tall panel to grow.
    Vec3 _bigScale{1};
};

}  // namespace Morwick
