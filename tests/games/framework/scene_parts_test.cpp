/*
 * Puts small framework components into a bare scene, feeds them signals and simulated time, and
 * compares what they did with expected values. The fixture notes each clip in a diary as it
 * starts, and Follow adds a line for a signal of the test's choice. TakeDiary hands the lines over
 * and leaves the diary empty, so a test can check one stretch of time after another. LoadWith puts
 * the components under test on an object named Subject, beside the pool that supplies players to
 * PlaySounds.
 */
#include "foundation/ui/drag.h"
#include "games/framework/game_objects.h"
#include "games/framework/sound_queue.h"
#include "games/framework/tutorial.h"
#include "runtime/audio/audio_source.h"
#include "runtime/scene/content.h"
#include "shell/signals.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using GameSoundsCollectionToPlay::PlaySounds;
using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps a diary of clips and signals, with their times to a tenth of a second.
class ScenePartsTest : public PointerTest {
protected:
    ScenePartsTest() {
        Content::Define("Praise", AudioClip::Silent(2.5F, "Praise"));
        Define("Player", "template", R"({"name": "Player", "components": ["AudioSource", "GameSoundPlayer"]})");
        SignalOf<ClipStartedSignal>().Add([this](const AudioClip& clip, const AudioSource&) { Note(clip.Name()); });
    }

    void Note(std::string_view what) { _diary.push_back(fmt::format("{:.1f} {}", Time::Now(), what)); }
    std::vector<std::string> TakeDiary() { return std::exchange(_diary, {}); }

    template <class S>
    void Follow(std::string what) {
        SignalOf<S>().Add([this, what = std::move(what)] { Note(what); });
    }

    // Both arguments are pasted into JSON lists, so each is a comma-separated run of JSON values,
    // and an empty one leaves its list empty. The doubled braces come out of fmt as single ones;
    // the bare pairs are the slots.
    static void LoadWith(std::string_view components, std::string_view children = "") {
        LoadObjects(fmt::format(R"([
            {{"name": "Pool", "components": [{{"GameSoundPlayerPooling": {{"_gameSoundPlayerItem": "Player"}}}}]}},
            {{"name": "Subject", "components": [{}], "children": [{}]}}])",
                                components, children));
    }

    const Asset<AudioClip> one = AudioClip::Silent(1, "one");
    const Asset<AudioClip> two = AudioClip::Silent(2, "two");

private:
    std::vector<std::string> _diary;
};

// The first load starts its praise at 0.0, and the round ends with the clip at 2.5. The second
// load happens at 3.0 and has no clip, so its round ends at 3.0 + 1 = 4.0. Game over appears there
// alone, as the first load has no GameEnder.
TEST_F(ScenePartsTest, ARoundEndsAfterItsPraiseOrAfterASilentSecond) {
    Follow<LevelEndSignal>("round over");
    Follow<GameEndingSignal>("game over");
    LoadWith(R"({"LevelSoundPlayer": {"_clip": "Praise"}})");
    Dispatch<LevelCompletedSignal>();
    RunFor(3);
    LoadWith(R"("LevelSounds", "GameEnder")");
    Dispatch<LevelCompletedSignal>();
    RunFor(3);
    EXPECT_THAT(TakeDiary(), ElementsAre("0.0 Praise", "2.5 round over", "4.0 round over", "4.0 game over"));
}

TEST_F(ScenePartsTest, FinishedContentOnlyOffersTheCompleteButton) {
    Follow<GameEndingSignal>("game over");
    LoadWith(R"({"GameCompletion": {"_backButton": "Back", "_completeButton": "Done"}})",
             R"({"name": "Back"}, {"name": "Done", "active": false})");
    Dispatch<GameCompleteSignal>();
    RunFor(10);
    EXPECT_FALSE(At("Back").IsActiveSelf());
    EXPECT_TRUE(At("Done").IsActiveSelf());
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(ScenePartsTest, AQueuePlaysBackToBackAndSkipsWhatIsMissing) {
    Follow<ItemSoundPlayed>("played");
    LoadWith("");
    PlaySounds({});
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Sound to play doesn't set"));

    // The null entry costs a warning but no time: one lasts from 0.0 to 1.0, two follows at once
    // and ends at 1.0 + 2 = 3.0. The queue reports once, after its last clip.
    PlaySounds({one, nullptr, two});
    RunFor(4);
    EXPECT_THAT(TakeDiary(), ElementsAre("0.0 one", "1.0 two", "3.0 played"));
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Sound is null for playing!"));
    EXPECT_EQ(Scenes::FindAll<GameSoundPlayer>().size(), 1);
}

TEST_F(ScenePartsTest, QueuesOverlapAndOnlyAPlayerThatMissedTheLastItemReopensThePanel) {
    Follow<OnPopupStartedToShowSignal>("panel");
    LoadWith("");
    // The signal goes out before either queue starts, yet their ends differ: nothing follows one
    // at 1.0, while the panel comes when two ends at 2.0. Both clips start at 0.0, so neither
    // queue waits for the other.
    Dispatch<LastElementForPlasterSignal>();
    PlaySounds({one});
    PlaySounds({two});
    RunFor(3);
    EXPECT_THAT(TakeDiary(), ElementsAre("0.0 one", "0.0 two", "2.0 panel"));
}

TEST_F(ScenePartsTest, AListenerMayRestartThePlayerThatJustFinished) {
    Follow<OnPopupStartedToShowSignal>("panel");
    LoadWith("");
    // The flag lets the handler restart the queue once; without it, each end would start two
    // again. The second queue begins inside the first one's report at 1.0, and still a single
    // player exists afterwards. The last item's signal goes out there too, and no panel is
    // expected at either end.
    SignalOf<ItemSoundPlayed>().Add([this, first = true]() mutable {
        Note("played");
        if (!std::exchange(first, false)) return;
        Dispatch<LastElementForPlasterSignal>();
        PlaySounds({two});
    });
    PlaySounds({one});
    RunFor(4);
    EXPECT_THAT(TakeDiary(), ElementsAre("0.0 one", "1.0 played", "1.0 two", "3.0 played"));
    EXPECT_EQ(Scenes::FindAll<GameSoundPlayer>().size(), 1);
}

TEST_F(ScenePartsTest, ClipsAreLookedUpByTheirExactWord) {
    // The word is listed twice, the second time without a sound, and the lookup must still find
    // Praise.
    LoadWith(
        R"({"DescriptionSoundContainer": {"_digitSounds": [{"_text": "yes", "_sound": "Praise"}, {"_text": "yes"}]}})");
    const auto& sounds = At("Subject").Get<DescriptionSoundContainer>();
    EXPECT_TRUE(sounds.GetSound("yes"));
    EXPECT_FALSE(sounds.GetSound("Yes"));
}

TEST_F(ScenePartsTest, TheHandRepeatsWhileTheChildIsIdleAndYieldsToADrag) {
    LoadWith(R"({"TutorialShower": {"_hand": "Hand", "_dragPoint": "Target"}})",
             R"({"name": "Hand", "position": [1, 0]}, {"name": "Target", "position": [5, 0]})");
    std::string last = "hidden";
    // Notes a state when it differs from the frame before, so the diary holds changes alone. The
    // active check comes first because a hidden hand still has a position; after it, the start at
    // x = 1 and the target at x = 5 tell the other states apart.
    const auto watch = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames();
            const float x = At("Hand").Position().x;
            const std::string now = !At("Hand").IsActiveSelf() ? "hidden"
                                    : x == 1                   ? "shown"
                                    : x < 5                    ? "moving"
                                                               : "there";
            if (std::exchange(last, now) != now) Note(now);
        }
    };
    watch(6.2F);
    EXPECT_THAT(TakeDiary(), ElementsAre("2.0 shown", "2.3 moving", "3.3 there", "3.6 hidden", "6.0 shown"));

    // The drag starts at 6.2 and keeps the hand hidden for 5 seconds. It ends at 11.2, so 2 idle
    // seconds bring the hand back at 13.2. Disabling at 13.4 is final: the drag end after it
    // starts no new wait.
    Dispatch<DragStartSignal>();
    watch(5);
    Dispatch<DragEndSignal>();
    watch(2.2F);
    At("Subject").Get<TutorialShower>().DisableTutorial();
    Dispatch<DragEndSignal>();
    watch(10);
    EXPECT_THAT(TakeDiary(), ElementsAre("6.2 hidden", "13.2 shown", "13.4 hidden"));
}

TEST_F(ScenePartsTest, APassedTutorialSurvivesARestart) {
    EXPECT_FALSE(TutorialPrefs::IsSpellingWordPassed());
    TutorialPrefs::SetSpellingWordPassStatus(true);
    Restart();
    EXPECT_TRUE(TutorialPrefs::IsSpellingWordPassed());
}

TEST_F(ScenePartsTest, AClickCanBeBoundToAClipOfTheQueue) {
    Follow<ItemSoundPlayed>("played");
    LoadWith(R"("Camera")", R"({"name": "Cow", "rect": {}, "components": ["Canvas", "Image",
        {"SoundPlayerThroughAnimationTrigger": {"_animalSound": "Praise"}},
        {"ClickHandler": {"_onClick": [
            {"target": ".", "method": "SoundPlayerThroughAnimationTrigger.SendSignalToPlaySound"}]}}]})");
    Tap("Cow");
    RunFor(3);
    EXPECT_THAT(TakeDiary(), ElementsAre(testing::EndsWith("Praise"), testing::EndsWith("played")));
}

TEST_F(ScenePartsTest, ObjectsArePlacedAndScaledForTheScreen) {
    LoadObjects(R"([
        {"name": "Camera", "components": ["Camera", "ScreenRatioType"]},
        {"name": "Plain", "position": [0, -3], "components": ["PimblePositioner"]},
        {"name": "Beside", "components": [{"PimblePositioner": {"_hasSidebar": true}}]},
        {"name": "Low", "position": [0, -3], "components": [{"PimblePositioner": {"_bottomPadding": 0.2}}]},
        {"name": "Scaled", "components": [{"ScalerByAspect": {"_ratioType": "Camera", "_ratioTypeDatas": [
            {"_ratioType": "SD", "_value": 2}, {"_ratioType": "HD", "_value": 3},
            {"_ratioType": "HD", "_value": 4}]}}]},
        {"name": "Growing", "scale": 2, "components": ["ObjectAppearWithScale"]}])");
    EXPECT_LT(At("Growing").LocalScale().x, 0.001F);
    RunFor(0.55F);

    constexpr float RightEdge = ReferenceWidth / PixelsPerUnit / 2;
    EXPECT_NEAR(At("Plain").Position().x, RightEdge - 2.7F, 0.001F);
    EXPECT_EQ(At("Plain").Position().y, -3);
    EXPECT_NEAR(At("Beside").Position().x, RightEdge - 4.86F, 0.001F);
    EXPECT_NEAR(At("Low").Position().y, -ReferenceHeight / PixelsPerUnit / 2 + 0.2F, 0.001F);
    // Of the two HD entries the first one counts, 3 and not 4.
    EXPECT_EQ(At("Scaled").LocalScale().x, 3);
    EXPECT_EQ(At("Growing").LocalScale().x, 2);
}

}  // namespace
}  // namespace Morwick
