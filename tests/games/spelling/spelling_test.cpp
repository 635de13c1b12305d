/*
 * Plays spelling games in the running app, from the letters being said and scattered to the
 * finished word, with the hand that helps an idle player. The fixture pairs each letter of the
 * first word with its slot by index, and the tests measure flights and pauses in game time. Words
 * of a test's own are put in by redefining the content of one letter before its game opens.
 */
#include "drive/games.h"
#include "games/spelling/guidance.h"
#include "runtime/scene/content.h"
#include "runtime/text/label.h"
#include "support/app_test.h"

namespace Morwick::Spelling {
namespace {

using Drive::Spot;
using ::testing::ElementsAre;

class SpellingTest : public AppTest {
protected:
    void Open(const std::string& id) {
        Start();
        Drive::OpenGame(*this, Drive::FindGame(id));
        // Both lists are read before the letters scatter, because they then hang under Loose
        // Letters instead. They aren't refreshed for later words, whose letters need a new search.
        letters = At("Letters").FindAllInChildren<DraggabeLetter>();
        slots = At("Slots").FindAllInChildren<NonDraggableLetter>();
    }

    /// Opens a game whose words are given as the JSON lists of their parts.
    void OpenWith(const std::vector<std::string>& names) {
        std::string words;
        for (const std::string& name : names) {
            if (!words.empty()) words += ",";
            words +=
                R"({"_wordObject": "spelling/pictures/bus", "_wordSound": "voice/words/bus", "_name": {"_words": )" +
                name + "}}";
        }
        // This has to come before Open, which then finds these words in the spell-b game. With no
        // names the list is empty, which gives a game without words.
        Content::Define("spelling/B", "template", Data::FromJson(R"({"name": "B", "components": [
            {"SpellingWordsAssetsContainer": {"_alphabetSpelling": {"_letter": "B", "_isSound": "voice/spelling/B-is-for",
                "_alphabetObjectSpellingWords": [)" + words + "]}}}]}"));
        Open("spell-b");
    }

    void WaitForLanding() {
        WaitUntil("the letters to land", [] {
            // The collider is off during the flight, so an enabled one marks the landing. Looking
            // at the first loose letter is enough because the letters land together.
            const auto* letter = At("Loose Letters").FindInChildren<DraggabeLetter>();
            return letter && letter->Get<Collider>().IsEnabled();
        });
    }

    void PlaceAll() {
        WaitForLanding();
        for (std::size_t i = 0; i < letters.size(); ++i) Drag(*letters[i], *slots[i]);
    }

    /// Runs until the condition holds, and answers how many seconds that took.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        WaitUntil("a timed event", condition);
        return Time::Now() - start;
    }

    /// Leaves out what the menu said on the way to the game.
    std::vector<std::string> TakeSpeech() {
        auto clips = TakeClips();
        std::erase_if(clips, [](const std::string& clip) {
            return !clip.starts_with("voice/") || clip.starts_with("voice/categories/");
        });
        return clips;
    }

    static bool HandShows() { return Scenes::FindObject("Hint/Hand") != nullptr; }
    static bool HandIsOn(const Letter& letter) {
        // The hand counts as on a letter when it is 0.3 to the right and 0.4 below its position.
        // HandShows comes first, so a missing hand gives false before its position is asked for.
        return HandShows() &&
               glm::distance(At("Hint/Hand").Position(), letter.Object().Position() + Vec3(0.3F, -0.4F, 0)) < 1e-4;
    }

    static constexpr double FewFrames = 0.06;

    // The handles empty when their word is destroyed, which is how a test notices that the next
    // word has come.
    std::vector<Handle<DraggabeLetter>> letters;  ///< Of the first word, in its order.
    std::vector<Handle<NonDraggableLetter>> slots;
};

TEST_F(SpellingTest, LettersAreSaidThenScatterAndTheSpelledWordIsSaid) {
    Open("spell-b");
    EXPECT_EQ(At("Title/Text").Get<Label>().Text(), "<color=#FEAB16>B</color> is for");
    WaitUntil("the flight", [&] {
        EXPECT_FALSE(Drive::IsReachable(letters[0]->Object()));
        return At("Loose Letters").ChildCount() > 0;
    });
    EXPECT_NEAR(SecondsUntil([&] { return Drive::IsReachable(letters[0]->Object()); }), 1, FewFrames);
    Wait(1);
    // Tapping a slot says its letter, so the second slot of "bus" adds the last U to the list.
    Tap(*slots[1]);
    EXPECT_THAT(TakeSpeech(), ElementsAre("voice/letters/B", "voice/letters/U", "voice/letters/S",
                                          "voice/spelling/task", "voice/words/bus", "voice/letters/U"));

    PlaceAll();
    WaitUntil("the next word", [&] { return !letters[0]; });
    EXPECT_THAT(TakeSpeech(), ElementsAre("voice/letters/B", "voice/letters/U", "voice/letters/S",
                                          "voice/spelling/B-is-for", "voice/words/bus", "voice/praise/4"));
    EXPECT_FALSE(slots[0]);
    EXPECT_EQ(At("Slots").ChildCount(), 1);
    EXPECT_EQ(At("Picture Place").ChildCount(), 1);
}

TEST_F(SpellingTest, TheTitleOfXIsTrueOfWordsThatEndWithIt) {
    Open("spell-x");
    EXPECT_EQ(At("Title/Text").Get<Label>().Text(), "<color=#FEAB16>X</color> is at the end of");
}

TEST_F(SpellingTest, ALetterSnapsOnContactWithItsSlotAndReturnsFromAnother) {
    OpenWith({R"(["Bb"])"});
    WaitForLanding();
    const SceneObject& letter = letters[0]->Object();
    const Vec3 home = letter.Position();
    Press(letter);
    MoveTo(*slots[1]);
    RunFrames(2);
    const float distance = glm::distance(letter.Position(), home);
    Release();
    // The way home is flown at 6 units per second, so a letter 3 units away needs half a second.
    EXPECT_NEAR(SecondsUntil([&] { return Drive::IsReachable(letter); }), distance / 6, FewFrames);
    EXPECT_LT(glm::distance(letter.Position(), home), 1e-4);

    Press(letter);
    // Passing one unit above its own slot is enough to catch the letter. The further move to the
    // card, still with the button down, must not pull it out again.
    MoveTo(Spot::InWorld(slots[0]->Object().Position() + Vec3(0, 1, 0)), 5);
    MoveTo("Card", 5);
    Release();
    Wait(1);
    EXPECT_LT(glm::distance(letter.Position(), slots[0]->Object().Position()), 1e-4);
}

TEST_F(SpellingTest, TheIdleHandGoesToTheLetterAndItsSlotEveryFourSecondsUntilADrag) {
    Open("spell-b");
    WaitForLanding();
    const double landing = Time::Now();
    // The hand first comes 2 seconds after the landing and then every 4. Its stages take 0.3 + 1 +
    // 1.3 + 0.3 = 2.9 seconds, which leaves about 1.1 seconds without a hand.
    for (const double due : {2, 6, 10}) {
        WaitUntil("the hand", HandShows);
        EXPECT_NEAR(Time::Now() - landing, due, 2 * FewFrames);
        const Vec3 rest = At("Hint").Position();
        EXPECT_NEAR(SecondsUntil([&] { return At("Hint/Hand").Position() != rest; }), 0.3, FewFrames);
        EXPECT_NEAR(SecondsUntil([&] { return HandIsOn(*letters[0]); }), 1, FewFrames);
        EXPECT_NEAR(SecondsUntil([&] { return HandIsOn(*slots[0]); }), 1.3, FewFrames);
        EXPECT_NEAR(SecondsUntil([] { return !HandShows(); }), 0.3, FewFrames);
    }

    WaitUntil("the hand", HandShows);
    Press(*letters[1]);
    MoveTo("Card", 2);
    // Seven seconds are longer than the 4-second cycle, so a hand that ignored the held letter
    // would show. After the release the 2 seconds start from zero.
    EXPECT_FALSE(TryWaitUntil(HandShows, 7));
    Release();
    EXPECT_NEAR(SecondsUntil(HandShows), 2, FewFrames);
}

TEST_F(SpellingTest, TheHandNeverReturnsAfterTheFirstWord) {
    Open("spell-b");
    PlaceAll();
    EXPECT_FALSE(TryWaitUntil(HandShows, 15));
    // The passed tutorial must outlast the run, so it is checked again in a new one and with
    // another letter's game.
    NewRun();
    EXPECT_TRUE(TutorialPrefs::IsSpellingWordPassed());
    Open("spell-c");
    EXPECT_FALSE(TryWaitUntil(HandShows, 10));
}

TEST_F(SpellingTest, ALetterWhoseTwinTookItsSlotIsHintedToTheFreeOne) {
    OpenWith({R"(["oo"])"});
    WaitForLanding();
    Press(*letters[0]);
    MoveTo(*slots[1]);
    RunFrames(2);
    Release();
    // Either "o" fits either slot. Should the first not have taken the second slot, the checks
    // below would mean nothing, hence the assertion.
    ASSERT_EQ(letters[0]->Slot(), slots[1]);
    EXPECT_TRUE(TryWaitUntil([&] { return HandIsOn(*letters[1]); }, 4));
    EXPECT_TRUE(TryWaitUntil([&] { return HandIsOn(*slots[0]); }, 2));
}

TEST_F(SpellingTest, AllPartsCountButNotSpacesAndASingleWordLeavesTheTutorialUnpassed) {
    OpenWith({R"(["a b", "1-"])"});
    // The parts "a b" and "1-" hold five characters, of which the space is no letter but becomes a
    // Gap between slots. That makes 4 letters in 2 groups of slots, and just A and B are said.
    ASSERT_EQ(letters.size(), 4U);
    EXPECT_EQ(At("Slots").ChildCount(), 2);
    EXPECT_EQ(At("Slots").Child(0).Child(1).Name(), "Gap");
    WaitForLanding();
    EXPECT_THAT(TakeSpeech(),
                ElementsAre("voice/letters/A", "voice/letters/B", "voice/spelling/task", "voice/words/bus"));
    for (int i = 0; i < 3; ++i) Drag(*letters[i], *slots[i]);
    EXPECT_FALSE(TryWaitUntil(Drive::HasGameEnded, 5));
    Drag(*letters[3], *slots[3]);
    WaitUntil("the ending", Drive::HasGameEnded);
    EXPECT_FALSE(TutorialPrefs::IsSpellingWordPassed());
}

TEST_F(SpellingTest, AGameWithoutWordsIsLoggedAndBackStillWorks) {
    AllowError("has no word to spell");
    OpenWith({});
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1U);
    TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
}

TEST_F(SpellingTest, BackWorksAtEveryStageOfARound) {
    for (const float seconds : {0.6F, 1.7F, 5.0F}) {
        Open("spell-b");
        Drag(*letters[0], "Card");
        Wait(seconds);
        // The short waits leave the game in its opening stages. After 5 seconds the whole word is
        // placed first, so Back is pressed while the round is finishing.
        if (seconds > 4) PlaceAll();
        TapWhenReady("Controls/Back");
        WaitForScene("Submenu");
        Wait(3);
        NewRun();
    }
}

}  // namespace
}  // namespace Morwick::Spelling
