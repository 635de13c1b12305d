#pragma once

// What the shell remembers about the child's progress and the parents' answers. Each namespace is one preference file,
// and every setter saves it at once.

namespace Morwick {

enum class StatisticSkillType { None, Drawing, Reading, Listening, Patterning, Counting, Writing };

/// How many games of each skill the child has finished. `None` is not counted.
namespace SkillPrefs {

int GetSkill(StatisticSkillType skill);
void SetSkill(StatisticSkillType skill, int count);
void IncrementSkill(StatisticSkillType skill);

}  // namespace SkillPrefs

/// The answers to the rate prompt.
namespace RateUsPrefs {

/// Notes, for this run only, that a game reached its end.
void GamePlayed();
/// Until a yes was given.
bool CanShowRateUs();
/// The same, once a game was finished in this run.
bool CanShowOnStart();

bool GetRateYesStatus();
bool GetReviewYesStatus();
bool GetRateNoStatus();
void SetRateYesStatus();
void SetReviewYesStatus();
void SetRateNoStatus();

int GetSession();
void SetSession(int sessionNumber);
void IncrementSession();
/// -1 until it is set, to the present session number.
int GetRateYesSession();
void SetRateYesSession();

}  // namespace RateUsPrefs

/// The number of app starts.
namespace SessionPrefs {

int GetSession();
void SetSession(int sessionNumber);
void IncrementSession();

/// Whether the more-apps prompt was shown in this run.
bool MainMenuOpen();
void SetMainMenuOpen(bool open);

}  // namespace SessionPrefs

/// Whether the promoted app's install button was used, and whether the mail form was sent.
namespace MoreAppsPrefs {

bool MoreAppShowed();
void SetMoreAppShowed(bool status);
bool MailShowed();
void SetMailShowed(bool status);

}  // namespace MoreAppsPrefs

}  // namespace Morwick
