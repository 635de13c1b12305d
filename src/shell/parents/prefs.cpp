/*
 * Keeps the shell's lasting answers and counters, each group in its own `SavedPrefs` object
 * reached through `PerRun`. Most functions pair one of these objects with one key from
 * `Constants`, and the increments read, add one and write back through the getter and setter. Two
 * flags are plain members instead of keyed values, so they are held in memory for the run and are
 * not written through `Set`.
 */
#include "shell/parents/prefs.h"

#include "foundation/constants.h"
#include "runtime/core/per_run.h"
#include "storage/saved_prefs.h"

namespace Morwick {

namespace {

struct SkillFile : SavedPrefs {
    SkillFile() : SavedPrefs("SkillPrefs") {}
};

struct RateUsFile : SavedPrefs {
    RateUsFile() : SavedPrefs("RateUsPrefs") {}
    bool playedGame = false;
};

struct SessionFile : SavedPrefs {
    SessionFile() : SavedPrefs("SessionPrefs") {}
    bool mainMenuOpen = false;
};

struct MoreAppsFile : SavedPrefs {
    MoreAppsFile() : SavedPrefs("MoreAppsPrefs") {}
};

// Returns null for `None` and for a value outside the list, so callers must test the key before
// they use it. A new skill needs a case here, or its count reads as 0 and is not stored.
const char* KeyOf(StatisticSkillType skill) {
    switch (skill) {
        case StatisticSkillType::Drawing: return Constants::drawingSkill;
        case StatisticSkillType::Reading: return Constants::readingSkill;
        case StatisticSkillType::Listening: return Constants::listeningSkill;
        case StatisticSkillType::Patterning: return Constants::patterningSkill;
        case StatisticSkillType::Counting: return Constants::countingSkill;
        case StatisticSkillType::Writing: return Constants::writingSkill;
        default: return nullptr;
    }
}

}  // namespace

namespace SkillPrefs {

int GetSkill(StatisticSkillType skill) { return KeyOf(skill) ? PerRun<SkillFile>().Int(KeyOf(skill)) : 0; }

void SetSkill(StatisticSkillType skill, int count) {
    // Without a key there is nothing to set, so the file is just saved as it stands.
    if (!KeyOf(skill)) return PerRun<SkillFile>().Save();
    PerRun<SkillFile>().Set(KeyOf(skill), count);
}

// A stored 4 becomes 5. For `None` the read gives 0 and the write of 1 ends in the plain save, so
// no count changes.
void IncrementSkill(StatisticSkillType skill) { SetSkill(skill, GetSkill(skill) + 1); }

}  // namespace SkillPrefs

namespace RateUsPrefs {

void GamePlayed() { PerRun<RateUsFile>().playedGame = true; }
// Either yes is enough to stop the prompt. `GetRateNoStatus` plays no part, so a parent who said
// no can be asked again.
bool CanShowRateUs() { return !GetRateYesStatus() && !GetReviewYesStatus(); }
bool CanShowOnStart() { return CanShowRateUs() && PerRun<RateUsFile>().playedGame; }

bool GetRateYesStatus() { return PerRun<RateUsFile>().Bool(Constants::rateYes); }
bool GetReviewYesStatus() { return PerRun<RateUsFile>().Bool(Constants::reviewYes); }
bool GetRateNoStatus() { return PerRun<RateUsFile>().Bool(Constants::rateNo); }
void SetRateYesStatus() { PerRun<RateUsFile>().Set(Constants::rateYes, true); }
void SetReviewYesStatus() { PerRun<RateUsFile>().Set(Constants::reviewYes, true); }
void SetRateNoStatus() { PerRun<RateUsFile>().Set(Constants::rateNo, true); }

int GetSession() { return PerRun<RateUsFile>().Int(Constants::sessionRate); }
void SetSession(int sessionNumber) { PerRun<RateUsFile>().Set(Constants::sessionRate, sessionNumber); }
void IncrementSession() { SetSession(GetSession() + 1); }
// The explicit default tells a session that was not recorded yet from a recorded 0.
int GetRateYesSession() { return PerRun<RateUsFile>().Int(Constants::rateYesSession, -1); }
// Copies the session number of this file, which is counted apart from the one in `SessionPrefs`.
// At session 5 it records 5, and later increments leave that value alone.
void SetRateYesSession() { PerRun<RateUsFile>().Set(Constants::rateYesSession, GetSession()); }

}  // namespace RateUsPrefs

namespace SessionPrefs {

int GetSession() { return PerRun<SessionFile>().Int(Constants::session); }
void SetSession(int sessionNumber) { PerRun<SessionFile>().Set(Constants::session, sessionNumber); }
void IncrementSession() { SetSession(GetSession() + 1); }

bool MainMenuOpen() { return PerRun<SessionFile>().mainMenuOpen; }
void SetMainMenuOpen(bool open) { PerRun<SessionFile>().mainMenuOpen = open; }

}  // namespace SessionPrefs

namespace MoreAppsPrefs {

bool MoreAppShowed() { return PerRun<MoreAppsFile>().Bool(Constants::moreApp); }
void SetMoreAppShowed(bool status) { PerRun<MoreAppsFile>().Set(Constants::moreApp, status); }
bool MailShowed() { return PerRun<MoreAppsFile>().Bool(Constants::mailShow); }
void SetMailShowed(bool status) { PerRun<MoreAppsFile>().Set(Constants::mailShow, status); }

}  // namespace MoreAppsPrefs

}  // namespace Morwick
