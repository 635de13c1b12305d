/*
 * Tests the parental gate, the parents' zone and the prompts around them by playing the app: it
 * starts in a scene, taps objects by name and reads labels, opened addresses, logged events and
 * stored values. Most tests that begin in the menu reach the zone through the gate, whose answers
 * are worked out from the words on screen. `NewRun` ends the current run, so what is read after it
 * shows which state is stored and which lasts for one run only.
 */
#include "drive/games.h"
#include "foundation/constants.h"
#include "foundation/utility.h"
#include "runtime/core/screen.h"
#include "runtime/scene/content.h"
#include "runtime/services/analytics.h"
#include "runtime/services/device.h"
#include "runtime/services/localization.h"
#include "runtime/services/settings_store.h"
#include "runtime/text/label.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "shell/audio/ui_sounds.h"
#include "shell/menu/category.h"
#include "shell/parents/languages.h"
#include "shell/parents/parental_gate.h"
#include "shell/parents/prefs.h"
#include "shell/parents/prompts.h"
#include "shell/signals.h"
#include "storage/prefs.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ParentsTest : public AppTest {
protected:
    using AppTest::AppTest;

    static std::string TextOf(const std::string& path) { return At(path).Get<Label>().Text(); }
    static bool IsShown(const std::string& path) { return Scenes::FindObject(path) != nullptr; }

    // Keeps the events in logged order and matches the start of the name only, so "MoreApps"
    // doesn't pick up events that begin with "MainMenu.MoreApps".
    static std::vector<std::string> EventsOf(const std::string& area) {
        auto events = Analytics::LoggedEvents();
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(area); });
        return events;
    }

    /// The keys that the open gate asks for, read as a parent would, and then one that it doesn't ask for.
    std::vector<std::string> ReadGate(const std::vector<std::string>& words = {"one", "two", "three", "four", "five",
                                                                               "six", "seven", "eight", "nine"}) {
        // The label is read only once the gate can be tapped.
        WaitUntilTappable("Key 1");
        std::vector<std::string> keys;
        // A word's place in `words` gives its key: "three" is at index 2, so it becomes "Key 3".
        // The gate has to be read with the words of the current language.
        for (const std::string& word : Utility::Split(TextOf("Digit Words"), ",")) {
            const auto found = std::ranges::find(words, Utility::Trim(word));
            keys.push_back(fmt::format("Key {}", found - words.begin() + 1));
        }
        // Fills up to four keys with the lowest digits not asked for. If the gate wants 1, 4 and
        // 2, "Key 3" is added, so the first three entries are the answer and `keys[3]` is a sure
        // mistake.
        for (int digit = 1; keys.size() < 4; ++digit) {
            if (const auto key = fmt::format("Key {}", digit); std::ranges::count(keys, key) == 0) keys.push_back(key);
        }
        return keys;
    }

    void PassGate() {
        const auto keys = ReadGate();
        for (const int turn : {0, 1, 2}) Tap(keys[turn]);
    }

    void StartInMenu() {
        Start();
        WaitForScene("MainMenu");
    }

    /// Out to the parents' zone and back, which makes the menu anew.
    void RevisitMenu() {
        TapWhenReady("Parents");
        PassGate();
        WaitForScene("ParentalZone");
        TapWhenReady("Back");
        WaitForScene("MainMenu");
    }
};

TEST_F(ParentsTest, TheGateForgivesOneMistakeButNotTwo) {
    StartInMenu();
    TapWhenReady("Parents");
    auto keys = ReadGate();
    Tap(keys[0]);
    EXPECT_TRUE(At(keys[0] + "/Tick").Get<Image>().IsEnabled());
    // The first key is already ticked and the third comes before its turn, so these are two
    // mistakes, and the second one closes the gate.
    Tap(keys[0]);
    Tap(keys[2]);
    EXPECT_FALSE(IsShown("Gate"));
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");

    TapWhenReady("Parents");
    keys = ReadGate();
    // The wrong key comes after one right answer. That answer still counts, so the gate goes on
    // with the second key instead of starting over.
    for (const int turn : {0, 3, 1, 2}) Tap(keys[turn]);
    WaitForScene("ParentalZone");
}

class PortraitParentsTest : public ParentsTest {
protected:
    PortraitParentsTest() : ParentsTest({.screenSize = {1080, 1920}}) {}
};

TEST_F(PortraitParentsTest, OnlyOneGateIsOpenAtATime) {
    StartInMenu();
    std::vector<int> passed;
    // `request` is captured by value because the callback runs long after its loop turn has ended.
    // The second request arrives while the first gate is open and is dropped, so its callback
    // never runs.
    for (const int request : {1, 2}) Dispatch<ActivateParentalGateSignal>([&, request] { passed.push_back(request); });
    EXPECT_TRUE(IsShown("ParentalGateVertical"));
    EXPECT_EQ(Scenes::FindAll<ParentalGateCreator>().size(), 1U);
    PassGate();
    EXPECT_THAT(passed, ElementsAre(1));
}

TEST_F(PortraitParentsTest, ThePromotionLeavesTheLinksFree) {
    Start("ParentalZone");
    TapWhenReady("Turn Page");
    for (const char* path : {"Links/Rate", "Links/Instagram", "Tall Promotion/Install", "Help Page/Turn Page"}) {
        EXPECT_TRUE(Drive::IsReachable(At(path))) << path;
    }
}

TEST_F(ParentsTest, ThePromotionKeepsItsSizeAndAButtonForAFingerOnEveryLandscapeScreen) {
    // The shape of the screen chooses the panel: 1024x768, at 1.33 to 1, gets the tall one, and
    // from 1440x1000, at 1.44 to 1, the short one is used.
    const auto cases = std::to_array<std::pair<Vec2i, std::string>>({{{1024, 768}, "Tall Promotion"},
                                                                     {{1440, 1000}, "Short Promotion"},
                                                                     {{1280, 800}, "Short Promotion"},
                                                                     {{1920, 1080}, "Short Promotion"},
                                                                     {{2400, 1080}, "Short Promotion"},
                                                                     {{2560, 1080}, "Short Promotion"}});
    for (const auto& [size, panel] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The first case has no run to end yet. The size is set between the runs, so the scene is
        // laid out for it from the start.
        if (IsRunning()) NewRun();
        Screen::SetSize(size);
        Start("ParentalZone");
        TapWhenReady("Main Page/Turn Page");
        Wait(1);
        EXPECT_EQ(At(panel).LocalScale(), Vec3(1));
        const SceneObject& install = At(panel + "/Install");
        EXPECT_TRUE(Drive::IsReachable(install));
        const auto corners = install.GetRect().WorldCorners();
        // Corners 0 and 1 are the ends of one upright edge. Their distance in screen pixels,
        // divided by the reference scale, is the button's height in layout units and must reach
        // 140, less a little for rounding.
        const Vec2 bottom = Canvases::WorldToScreen(install, corners[0]),
                   top = Canvases::WorldToScreen(install, corners[1]);
        EXPECT_GE(glm::distance(bottom, top) / Screen::ReferenceScale(), 140 - 1e-3F);
    }
}

TEST_F(ParentsTest, ASwitchIgnoresTapsWhileItSlidesAndLastsForTheRunOnly) {
    Start("ParentalZone");
    Tap("Sounds/Switch");
    // Comes while the knob still slides from the first tap. If it counted, the sounds would be on
    // again below.
    Tap("Sounds/Switch");
    Wait(0.5F);
    EXPECT_FALSE(SoundSessionState::Instance().IsUISoundsOn);
    EXPECT_TRUE(SoundSessionState::Instance().IsBackgroundSoundsOn);
    EXPECT_THAT(TakeClips(), IsEmpty());

    // Tapped while it is still sliding to its stored state.
    Scenes::Load("scenes/ParentalZone");
    RunFrames(3);
    // Unlike a tap during a slide that a tap began, this one counts: the sounds go back on, the
    // knob ends on its "on" side and the clip is heard.
    Tap("Sounds/Switch");
    Wait(0.5F);
    EXPECT_FLOAT_EQ(At("Sounds/Switch/Knob").LocalPosition().x, 50);
    EXPECT_THAT(TakeClips(), ElementsAre("sounds/ui/switch-on"));

    Tap("Music/Switch");
    EXPECT_FALSE(SoundSessionState::Instance().IsBackgroundSoundsOn);
    NewRun();
    EXPECT_TRUE(SoundSessionState::Instance().IsBackgroundSoundsOn);
}

TEST_F(ParentsTest, ASkillBarShowsTheStoredShareOfItsGames) {
    // The share is finished / games, capped at 1, and 0 when there are no games. The text cuts off
    // the fraction, so 2 of 3 reads 66%, but the marker keeps it: it runs from -310 to 310, and
    // -310 + 620 * 2/3 = 103.33.
    const std::vector<std::tuple<int, int, const char*, float>> cases{
        {3, 10, "30%", -124}, {17, 10, "100%", 310}, {2, 3, "66%", 103.33}, {53, 100, "53%", 18.6}, {4, 0, "0%", -310}};
    for (const auto& [finished, games, text, markerX] : cases) {
        // Stored one short and then raised by one, so that both ways of writing are used. The new
        // run makes sure the count is read back from storage.
        SkillPrefs::SetSkill(StatisticSkillType::Reading, finished - 1);
        SkillPrefs::IncrementSkill(StatisticSkillType::Reading);
        NewRun();
        EXPECT_EQ(Prefs::Load("SkillPrefs").Get("Reading-Skills", 0), finished);

        const std::string bar = fmt::format(
            R"({{"objects": [{{"name": "Bar", "children": [{{"name": "Fill", "components": ["Image"]}}], "components": [
                "Label", {{"SkillProgressShower": {{"_skillType": "Reading", "_gameCount": {},
                                                   "_progressSolid": "Fill", "_bus": ".", "_progressText": "."}}}}]}}]}})",
            games);
        Scenes::Load("scenes/Test", Data::FromJson(bar));
        EXPECT_EQ(TextOf("Bar"), text);
        EXPECT_NEAR(At("Bar").LocalPosition().x, markerX, 0.01);
        EXPECT_NEAR(At("Fill").Get<Image>().FillAmount(), (markerX + 310) / 620, 0.001);
    }
}

TEST_F(ParentsTest, ABarWithoutAGameCountCountsTheCatalogsGames) {
    // Every category lists the same "Shared" asset and one Reading game of its own, so "Shared"
    // turns up once per category while the other games are separate.
    for (const auto& category : EnumTableOf<CategoryType>().entries) {
        Content::Define("games/" + category.name, "asset", Data::FromJson(R"({"type": "GameDataCollection", "_games": [
            "Shared", {"type": "GameListData", "_skills": {"type": "SkillListContainer", "_skills": ["Reading"]}}]})"));
    }
    Content::Define("Shared", "asset", Data::FromJson(R"({"type": "GameListData",
        "_skills": {"type": "SkillListContainer", "_skills": ["Reading", "Drawing"]}})"));
    SkillPrefs::SetSkill(StatisticSkillType::Reading, 2);
    SkillPrefs::SetSkill(StatisticSkillType::Drawing, 1);
    Start("ParentalZone");

    std::string bars;
    for (const char* skill : {"Reading", "Drawing", "Counting"}) {
        bars += fmt::format(R"({}{{"name": "{}", "children": [{{"name": "Fill", "components": ["Image"]}}],
            "components": ["Label", {{"SkillProgressShower": {{"_skillType": "{}", "_progressSolid": "Fill",
                                                               "_bus": ".", "_progressText": "."}}}}]}})",
                            bars.empty() ? "" : ",", skill, skill);
    }
    Scenes::Load("scenes/Test", Data::FromJson(R"({"objects": [)" + bars + "]}"));
    // Reading has one game per category plus "Shared", counted once: 2 finished of 8 make 25%.
    // Drawing occurs only in "Shared", so 1 of 1 fills its bar, and no game trains Counting.
    EXPECT_EQ(TextOf("Reading"), "25%");
    EXPECT_EQ(TextOf("Drawing"), "100%");
    EXPECT_EQ(TextOf("Counting"), "0%");
}

TEST_F(ParentsTest, OneGameOfASkillShowsOnItsBarInTheZone) {
    const std::vector<std::string> bars{"Reading", "Writing", "Listening", "Drawing", "Patterning", "Counting"};
    // Each skill gets exactly one finished game before the app starts.
    for (const std::string& bar : bars) SkillPrefs::IncrementSkill(ParseEnum<StatisticSkillType>(bar).value());
    Start("ParentalZone");
    for (const std::string& bar : bars) {
        EXPECT_NE(TextOf(bar + "/Percent"), "0%") << bar;
        // No more than twenty games fill a bar.
        EXPECT_GE(At(bar + "/Track/Fill").Get<Image>().FillAmount(), 1.0F / 20) << bar;
    }
}

TEST_F(ParentsTest, AGameThatWasWonBringsTheRatePromptAndShowsOnItsSkillsBars) {
    Start();
    const Drive::GameEntry game = Drive::FindGame("match-count");
    Drive::OpenGame(*this, game);
    Drive::PlayOpenGame(*this, game);
    WaitForScene("Submenu");
    TapWhenReady("Back");
    // The finished game brings up the rate prompt in the menu, so it is put off before the
    // parents' button is used.
    TapWhenReady("Later");
    TapWhenReady("Parents");
    PassGate();
    WaitForScene("ParentalZone");

    EXPECT_EQ(SkillPrefs::GetSkill(StatisticSkillType::Counting), 1);
    EXPECT_GE(At("Counting/Track/Fill").Get<Image>().FillAmount(), 1.0F / 20);
    EXPECT_NE(TextOf("Counting/Percent"), "0%");
    EXPECT_EQ(TextOf("Writing/Percent"), "0%");
}

TEST_F(ParentsTest, ThePickerStepsOneLanguageADragAndAppliesItOnlyWhenConfirmed) {
    Start("ParentalZone");
    const auto dragBy = [&](float pixels) {
        const Vec2 from = Drive::Spot("Chosen Row").point;
        Drag(from, from + Vec2(0, pixels));
        Wait(0.3F);
        return WaitFor<LanguageSetter>().currentID;
    };
    Tap("Choose Language");
    Wait(0.3F);
    // From 0, a short drag one way leads to 3 and the other way to 1: the IDs are not in the order
    // of the rows. The drag of 450 still moves a single row.
    EXPECT_EQ(dragBy(-40), 3);
    EXPECT_EQ(dragBy(40), 0);
    EXPECT_EQ(dragBy(450), 1);
    Tap("Close");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");

    Tap("Choose Language");
    Wait(0.3F);
    // The same drag gives 3 again, so closing the picker without confirming has put it back on
    // language 0.
    EXPECT_EQ(dragBy(-40), 3);
    Tap("Confirm");
    EXPECT_FALSE(IsShown("Language Picker"));
    EXPECT_EQ(TextOf("Choose Language/Text"), "Deutsch");
    EXPECT_EQ(TextOf("Title"), "Elternbereich");

    NewRun();
    EXPECT_EQ(SettingsStore::GetString("Last Language Name"), "German");
    EXPECT_EQ(SettingsStore::GetInt("Last Language ID"), 3);
    StartInMenu();
    TapWhenReady("Parents");
    // `PassGate` reads English words, so the German gate is read with its own list.
    const auto keys = ReadGate({"eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"});
    for (const int turn : {0, 1, 2}) Tap(keys[turn]);
    WaitForScene("ParentalZone");
    TapWhenReady("Choose Language");
    Wait(0.3F);
    EXPECT_NEAR(At("German").Position().y, At("Chosen Row").Position().y, 0.001);
}

TEST_F(ParentsTest, ALanguageWithoutTextsFallsBackToTheFirst) {
    // Only these two languages can be picked now, and Latin has no texts.
    Content::Define("Language Data", "asset", Data::FromJson(R"({"type": "LanguageDataContainer", "_languages": [
        {"_languageName": "English", "_languageForeignName": "English", "_id": 0},
        {"_languageName": "Latin", "_languageForeignName": "Latina", "_id": 1}]})"));
    Start("ParentalZone");
    Tap("Choose Language");
    TapWhenReady("Next");
    Wait(0.3F);
    Tap("Confirm");
    EXPECT_EQ(TextOf("Choose Language/Text"), "English");
    EXPECT_EQ(SettingsStore::GetString("Last Language Name"), "ENGLISH");
    // The default of -1 tells a stored 0 from an ID that was never saved.
    EXPECT_EQ(SettingsStore::GetInt("Last Language ID", -1), 0);
}

TEST_F(ParentsTest, EachLinkButtonLogsItsUseAndOpensItsAddress) {
    Start("ParentalZone");
    Tap("Turn Page");
    EXPECT_FALSE(IsShown("Main Page"));
    const auto links = Constants::Links();
    const std::vector<std::tuple<const char*, std::string, std::string>> cases{
        {"Blog", "Read-Our-Blog", links.readOnlyBlogs},
        {"FAQ", "FAQ", links.FAQ},
        {"Privacy", "PP", links.privacyAndPolicy},
        {"Terms", "TOC", links.termsAndCondition},
        {"Contact", "mail", "mailto: " + links.contactUsMail},
        {"YouTube", "YouTube", links.youtubeLink},
        {"Facebook", "Facebook", links.facebookLink},
        {"Instagram", "Instagram", links.instagramLink},
        {"Rate", "Rate-Us", links.appLinkiOS},
        {"Short Promotion/Install", "Install-now", links.appLinkiOSMorwick},
    };
    for (const auto& [button, action, url] : cases) {
        TapWhenReady(button);
        // Taking the addresses empties the list, so each button has to open exactly one of its
        // own.
        EXPECT_THAT(TakeOpenedUrls(), ElementsAre(url));
        EXPECT_EQ(Analytics::LoggedEvents().back(), "Parental-Zone." + action);
    }
    Tap("Turn Page");
    EXPECT_TRUE(IsShown("Main Page"));
}

TEST_F(ParentsTest, TheRatePromptFollowsAFinishedGameUntilOneYes) {
    int reviews = 0;
    DeviceServices::Current().launchReview = [&] { return ++reviews, Task<>(); };
    StartInMenu();
    EXPECT_FALSE(IsShown("Rate Panel"));

    RateUsPrefs::GamePlayed();
    // The prompt appears when the menu is made anew. After "Later" it comes back on the next
    // visit, without another finished game.
    RevisitMenu();
    TapWhenReady("Later");
    EXPECT_TRUE(Prefs::Load("RateUsPrefs").Get("Rate-No-clicked", false));
    RevisitMenu();
    TapWhenReady("Yes");
    // A second tap on the same button: the log below still holds one "Yes", and one review is
    // launched.
    Tap("Yes");
    RevisitMenu();
    EXPECT_THAT(EventsOf("Rate-Us"),
                ElementsAre("Rate-Us.Open", "Rate-Us.Later", "Rate-Us.Open", "Rate-Us.Yes", "Rate-Us.Native"));
    EXPECT_EQ(reviews, 1);

    NewRun();
    RateUsPrefs::GamePlayed();
    // The answer is stored: even with another finished game in a new run, the prompt may not show.
    EXPECT_FALSE(RateUsPrefs::CanShowOnStart());
    EXPECT_FALSE(RateUsPrefs::GetReviewYesStatus());
}

TEST_F(ParentsTest, TheReviewFlowOutlivesThePromptAndWarnsOfAFailure) {
    TaskSource<> request;
    DeviceServices::Current().requestReview = [&] { return request.GetTask(); };
    StartInMenu();
    Dispatch<RateShowSignal>();
    TapWhenReady("Yes");
    // Leaving the menu removes the prompt while its request is still unanswered. The error set
    // afterwards has to be caught and logged without the panel that began the request.
    RevisitMenu();
    request.SetError(std::make_exception_ptr(std::runtime_error("NoStore")));
    EXPECT_THAT(TakeLog(Log::Level::Warning), Contains("Raview info error: NoStore"));
}

TEST_F(ParentsTest, ThePromotionShowsOnceARunFromTheSecondStartUntilInstalled) {
    StartInMenu();
    EXPECT_FALSE(IsShown("Promotion"));

    NewRun();
    StartInMenu();
    EXPECT_EQ(Prefs::Load("SessionPrefs").Get("Session", 0), 2);
    // The close button must still be missing after 3.3 seconds and be there by 3.6. Changing its
    // delay means changing both waits.
    Wait(3.3F);
    EXPECT_FALSE(IsShown("Promotion/Close"));
    Wait(0.3F);
    Tap("Promotion/Close");
    RevisitMenu();
    // The visit to the zone made the menu anew, but the promotion was not shown a second time in
    // this run.
    EXPECT_THAT(EventsOf("MainMenu.MoreApps"), testing::SizeIs(1));

    NewRun();
    StartInMenu();
    TapWhenReady("Install");
    // Closing the gate leaves the promotion open and opens no address. Only the passed gate does,
    // and only then is "Install-now" logged, so it appears once for two taps.
    TapWhenReady("Gate/Close");
    EXPECT_THAT(TakeOpenedUrls(), IsEmpty());
    TapWhenReady("Install");
    PassGate();
    Wait(0.6F);
    EXPECT_FALSE(IsShown("Promotion"));
    EXPECT_THAT(TakeOpenedUrls(), ElementsAre(Constants::Links().appLinkiOSMorwick));
    EXPECT_THAT(EventsOf("MoreApps"), ElementsAre("MoreApps.Install-now"));

    NewRun();
    StartInMenu();
    EXPECT_FALSE(IsShown("Promotion"));
}

}  // namespace
}  // namespace Morwick
