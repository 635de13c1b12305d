/*
 * Opens web pages, mail and store pages, with the platform's store links chosen at compile time.
 * The web links, the store opener and the install button first log an event under the parental
 * zone and then open their link through OpenUrl; OpenPromotedAppPage by itself logs nothing.
 * Separately, a promotion panel is picked and scaled once, at the start, to suit the screen.
 */
#include "shell/parents/links.h"

#include <algorithm>

#include "foundation/constants.h"
#include "runtime/core/screen.h"
#include "runtime/services/analytics.h"
#include "runtime/services/device.h"

namespace Morwick {

namespace {

#ifdef __ANDROID__
constexpr bool IsAndroid = true;
#else
// Any build that is not for Android takes the iOS store links.
constexpr bool IsAndroid = false;
#endif

using Constants::Links;

void OpenUrl(const std::string& url) { DeviceServices::Current().openUrl(url); }

}  // namespace

void LogAction(const std::string& area, const std::string& action) {
    Analytics::LogEvent(area + Constants::point + action);
}

void OpenPromotedAppPage() { OpenUrl(IsAndroid ? Links().appLinkAndroidMorwick : Links().appLinkiOSMorwick); }

float PromotionScale() {
    const Vec2 canvas = Vec2(Screen::Size()) / Screen::ReferenceScale();
    // The tighter side decides, and the 1 prevents enlarging: 0.8 of the normal width and 0.9 of
    // the normal height give 0.8, while a canvas larger both ways gives 1.
    return std::min({canvas.x / Constants::normalWidth, canvas.y / Constants::normalHeight, 1.0F});
}

void WebLinksOpener::Describe(Type<WebLinksOpener>& type) {
    type.Method("OpenReadOurBlog", &OpenReadOurBlog)
        .Method("OpenFAQ", &OpenFAQ)
        .Method("OpenPrivacyPolicy", &OpenPrivacyPolicy)
        .Method("OpenTermsAndCondition", &OpenTermsAndCondition)
        .Method("OpenMailContact", &OpenMailContact)
        .Method("OpenYoutube", &OpenYoutube)
        .Method("OpenFacebook", &OpenFacebook)
        .Method("OpenInstagram", &OpenInstagram);
}

void WebLinksOpener::OpenReadOurBlog() { Open(Constants::readOurBlogLog, Links().readOnlyBlogs); }
void WebLinksOpener::OpenFAQ() { Open(Constants::faqLog, Links().FAQ); }
void WebLinksOpener::OpenPrivacyPolicy() { Open(Constants::privacyAndPolicyLog, Links().privacyAndPolicy); }
void WebLinksOpener::OpenTermsAndCondition() { Open(Constants::termsAndConditionLog, Links().termsAndCondition); }
void WebLinksOpener::OpenMailContact() { Open(Constants::contactUsLog, "mailto: " + Links().contactUsMail); }
void WebLinksOpener::OpenYoutube() { Open(Constants::youtubeLog, Links().youtubeLink); }
void WebLinksOpener::OpenFacebook() { Open(Constants::facebookLog, Links().facebookLink); }
void WebLinksOpener::OpenInstagram() { Open(Constants::instagramLog, Links().instagramLink); }

void WebLinksOpener::Open(const std::string& action, const std::string& url) {
    LogSend(Constants::parentalZone, action);
    OpenUrl(url);
}

void PlayStoreOpener::OpenPlayStore() {
    LogAction(Constants::parentalZone, Constants::rateUs);
    // These are not the links that OpenPromotedAppPage uses, and despite the method's name they
    // cover iOS too.
    OpenUrl(IsAndroid ? Links().appLinkAndroid : Links().appLinkiOS);
}

void MoreAppsOpener::Describe(Type<MoreAppsOpener>& type) {
    type.Field("_moreAppShort", &MoreAppsOpener::_moreAppShort)
        .Field("_moreAppTall", &MoreAppsOpener::_moreAppTall)
        .Field("_maxScale", &MoreAppsOpener::_maxScale)
        .Method("InstallClick", &MoreAppsOpener::InstallClick);
}

void MoreAppsOpener::InstallClick() {
    LogAction(Constants::parentalZone, Constants::installNow);
    OpenPromotedAppPage();
}

void MoreAppsOpener::OnStart() {
    // The tall panel is made for the height of a 4:3 canvas, which shrinks on a wider screen; it shows only where it
    // fits whole, lest its button shrink under the size that a finger needs.
    const bool isTall = 3 * Screen::Width() <= 4 * Screen::Height();
    // A screen of 1000 by 1000 counts as tall, as 3000 is not above 4000, and gets 4/3 over an
    // aspect of 1, about 1.33. At exactly 4:3 the tall panel has the scale 1.
    float scale = isTall ? 4.0F / 3 / Screen::Aspect() : PromotionScale();
    // The cap applies to both panels, but only when one is set.
    if (_maxScale) scale = std::min(scale, *_maxScale);
    _bigScale = {scale, scale, 1};

    SceneObject& panel = isTall ? *_moreAppTall : *_moreAppShort;
    // The other panel isn't touched, so it has to start out inactive.
    panel.SetActive(true);
    panel.SetLocalScale(_bigScale);
}

}  // namespace Morwick
