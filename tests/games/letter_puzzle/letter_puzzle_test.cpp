/*
 * Plays a letter game from the first item to the ending and also opens it with altered content.
 * Rewrite and Define change documents and clips before Open, because the game reads them as it
 * starts. DropItem then drags the panel's current item to its place or beside it, and the tests
 * follow what is spoken, the caption, and where the item ends up.
 */
#include "games/letter_puzzle/letter_puzzle.h"

#include "drive/games.h"
#include "games/framework/sound_queue.h"
#include "games/letter_puzzle/drag_steps.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/content.h"
#include "support/app_test.h"

namespace Morwick::LetterPuzzle {
namespace {

using Drive::Spot;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LetterPuzzleTest : public AppTest {
protected:
    void Open() {
        Start();
        Drive::OpenGame(*this, Drive::FindGame("letter-puzzle-c"));
    }

    /// Changes the first `from` in a document of the built content.
    static void Rewrite(const std::string& key, const std::string& kind, const std::string& from,
                        const std::string& to) {
        std::string json = Content::ReadDocument(key).ToJson();
        // The text is matched against the JSON exactly as ToJson writes it, and replace throws if
        // it isn't found, so a changed document can't go unnoticed.
        json.replace(json.find(from), from.size(), to);
        Content::Define(key, kind, Data::FromJson(json));
    }

    /// Lets go of the panel's item so many units right of its place.
    SceneObject& DropItem(float miss = 0) {
        // The wait lets drops follow each other directly, since the next item appears after the
        // speech for the last one.
        SceneObject& item = WaitUntilTappable("Content/Item");
        Drag(item, Spot::InWorld(item.Get<PositionChangerDrag>().PairObject().Position() + Vec3(miss, 0, 0)));
        return item;
    }

    std::vector<std::string> TakeSpeech() {
        auto clips = TakeClips();
        std::erase_if(clips, [](const std::string& clip) { return !clip.starts_with("voice/"); });
        return clips;
    }

    static std::string Caption() { return At("Board/Caption").Get<Label>().Text(); }
};

TEST_F(LetterPuzzleTest, TheLetterSaysItselfAndEachPictureWhatItIsForAndTheLastSpeechEndsTheGame) {
    Rewrite("scenes/PuzzleABC", "scene", R"("_additionalText":"")", R"("_additionalText":"for ")");
    Content::Define("voice/words/cow", AudioClip::Silent(2));
    Content::Define("voice/letter-puzzle/C-is-for", AudioClip::Silent(1));
    Open();
    EXPECT_THAT(TakeSpeech(), ::testing::Contains("voice/letter-puzzle/C"));
    Wait(8);
    EXPECT_EQ(At("Plaster/Content").ChildCount(), 1) << "The task's end hands out nothing";
    EXPECT_EQ(Scenes::FindObject("Speaking Pimble"), nullptr);

    DropItem();
    WaitUntilTappable("Content/Item");
    EXPECT_THAT(TakeSpeech(), ElementsAre("voice/letters/C"));
    EXPECT_EQ(Caption(), "for ");

    DropItem();
    WaitUntilTappable("Content/Item");
    EXPECT_THAT(TakeSpeech(), ElementsAre("voice/letter-puzzle/C-is-for", "voice/words/cat"));
    EXPECT_EQ(Caption(), "for cat");

    DropItem();
    DropItem();
    // The two clips defined above last 1 + 2 = 3 seconds together, so the last speech still runs
    // at 2.8 and is over by 3.2. The game must not end before it.
    Wait(2.8F);
    EXPECT_FALSE(Drive::HasGameEnded());
    Wait(0.4F);
    EXPECT_TRUE(Drive::HasGameEnded());
}

TEST_F(LetterPuzzleTest, AnItemIsPlacedFromAnywhereOnItsOutlineAndOtherwiseReturnsWithANo) {
    Open();
    // Kept from before the drag, because a placed item takes the size of its place; one that
    // missed has to come back with this size.
    const Vec2 sizeInPanel = At("Content/Item").GetRect().Size();
    SceneObject& item = DropItem(1.61F);
    EXPECT_EQ(At("Watching Pimble").Get<Animator>().CurrentState().name, "No");
    EXPECT_EQ(item.Get<Canvas>().SortingLayer(), "Drag");
    EXPECT_FALSE(Drive::IsReachable(item));
    WaitUntilTappable(item);
    EXPECT_EQ(item.Parent(), &At("Plaster/Content"));
    EXPECT_EQ(item.GetRect().Size(), sizeInPanel);

    // The reach ends between 1.59 and 1.61 units. After 0.15 seconds the item is already the
    // place's single child, has its size and can't be grabbed again.
    DropItem(1.59F);
    Wait(0.15F);
    const SceneObject& place = At("Board/Place 0");
    EXPECT_THAT(place.Children(), ElementsAre(&item)) << "The outline is gone";
    EXPECT_EQ(item.GetRect().Size(), place.GetRect().Size());
    EXPECT_EQ(item.Get<Canvas>().SortingLayer(), "Default");
    EXPECT_FALSE(Drive::IsReachable(item));
    EXPECT_THAT(At("Plaster/Content").Children(), IsEmpty()) << "The next item waits for the speech";
}

TEST_F(LetterPuzzleTest, AQuickChildCutsTheTaskShortAndCanGrabAnItemFromTheSlidingPanel) {
    // At 60 seconds the task can't end by itself during the test, so its silence after the drop
    // shows that it was cut short.
    Content::Define("voice/letter-puzzle/C", AudioClip::Silent(60));
    Open();
    const auto& task = At("Letter Game").Get<AudioSource>();
    EXPECT_TRUE(task.IsPlaying());
    DropItem();
    const SceneObject& item = WaitForObject("Content/Item");
    EXPECT_FALSE(task.IsPlaying());

    // Waiting for the item to exist, not to be tappable, and then for 8 frames catches it while
    // the panel still slides. Its new parent proves the grab. A second later it lies where the
    // panel came to rest and not where it was picked up.
    RunFrames(8);
    Drag(item, Spot(item).point - Vec2(400, 0), 2);
    ASSERT_EQ(item.Parent(), &At("Board/Place 1"));
    Wait(1);
    EXPECT_LT(glm::distance(item.Position(), At("Plaster/Content").Position()), 1e-4);
}

TEST_F(LetterPuzzleTest, TooManyPicturesAreLoggedAndBackStillWorks) {
    // One letter and three pictures fill the 4 places, so a fourth picture is one too many.
    Rewrite("letter-puzzle-c", "asset", R"("cat"})", R"("cat"},{"_draggableObjectsId":"dog"})");
    AllowError("4 places for a letter and 4 pictures");
    Open();
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1U);
    // A speech from outside the game ends here, with no item placed; its report alone must not
    // count as a win.
    GameSoundsCollectionToPlay::PlaySoundList({AudioClip::Silent(0.5F)});
    Wait(1);
    EXPECT_FALSE(Drive::HasGameEnded()) << "A finished speech doesn't win the game";
    TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
    EXPECT_FALSE(Drive::HasGameEnded());
}

TEST_F(LetterPuzzleTest, AnUnknownPictureIsLoggedAndHandsOutNothing) {
    Rewrite("letter-puzzle-c", "asset", R"("cat")", R"("unheard-of")");
    AllowError("\"letter-puzzle-c\" names a picture");
    Open();
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1U);
    EXPECT_THAT(At("Plaster/Content").Children(), IsEmpty());
}

}  // namespace
}  // namespace Morwick::LetterPuzzle
