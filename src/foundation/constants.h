#pragma once

#include <string>

#include "runtime/core/math.h"

/// The words and numbers that several libraries share. Stored files and the server rely on the exact spellings.
namespace Morwick::Constants {

inline constexpr float normalWidth = ReferenceWidth;
inline constexpr float normalHeight = ReferenceHeight;

// Keys in preference files
inline constexpr const char* session = "Session";
inline constexpr const char* sessionRate = "Session number";
inline constexpr const char* moreApp = "MoreAppState";
inline constexpr const char* rateYes = "Rate-Yes-clicked";
inline constexpr const char* rateNo = "Rate-No-clicked";
inline constexpr const char* reviewYes = "Review-Yes-clicked";
inline constexpr const char* rateYesSession = "Rate-Yes-clicked-session";
inline constexpr const char* mailShow = "Mail Popup Show";

// Templates
inline constexpr const char* rateusTemplateName = "RateUs Canvas";

// Keys in the settings store, the default language, and the suffix of a game's "skill achieved" key
inline constexpr const char* lastLanguageName = "Last Language Name";
inline constexpr const char* lastLanguageID = "Last Language ID";
inline constexpr const char* noneLanguage = "ENGLISH";
inline constexpr const char* statisticPrefs = "statistics";
inline constexpr const char* notifPrefs = "NotificationStatus";
inline constexpr const char* deviceInfoSend = "Devince Info Send Status";
inline constexpr const char* childDataSendStatus = "Child Data Send Status";

// An analytics event is named by an area, a point and an action
inline constexpr const char* rateUs = "Rate-Us";
inline constexpr const char* mainMenu = "MainMenu";
inline constexpr const char* moreApps = "MoreApps";
inline constexpr const char* parentalZone = "Parental-Zone";
inline constexpr const char* open = "Open";
inline constexpr const char* close = "Close";
inline constexpr const char* yesButton = "Yes";
inline constexpr const char* laterButton = "Later";
inline constexpr const char* installNow = "Install-now";
inline constexpr const char* native = "Native";
inline constexpr const char* click = "click";
inline constexpr const char* point = ".";
inline constexpr const char* readOurBlogLog = "Read-Our-Blog";
inline constexpr const char* faqLog = "FAQ";
inline constexpr const char* contactUsLog = "mail";
inline constexpr const char* privacyAndPolicyLog = "PP";
inline constexpr const char* termsAndConditionLog = "TOC";
inline constexpr const char* youtubeLog = "YouTube";
inline constexpr const char* facebookLog = "Facebook";
inline constexpr const char* instagramLog = "Instagram";

inline constexpr const char* TrueStatus = "true";
inline constexpr const char* FalseStatus = "false";

// Keys of the skill counters
inline constexpr const char* drawingSkill = "Drawing-Skills";
inline constexpr const char* readingSkill = "Reading-Skills";
inline constexpr const char* listeningSkill = "Listening-Skills";
inline constexpr const char* countingSkill = "Counting-Skills";
inline constexpr const char* writingSkill = "Writing-Skills";
inline constexpr const char* patterningSkill = "Patterning-Skills";

// Rich text
inline constexpr const char* colorCloseTag = "</color>";

/// The product's addresses. Each can be replaced, under its name, in the `links` of the app's settings.
struct ProductLinks {
    std::string readOnlyBlogs;
    std::string FAQ;
    std::string contactUsMail;
    std::string privacyAndPolicy;
    std::string termsAndCondition;
    std::string youtubeLink;
    std::string facebookLink;
    std::string instagramLink;
    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string appLinkAndroidMorwick;  ///< The maker's other learning app.
    std::string appLinkiOSMorwick;
};

ProductLinks Links();

}  // namespace Morwick::Constants
