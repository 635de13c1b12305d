/*
 * Plays the app's own scenes with simulated touches, from the splash through the tile ring to the
 * game list and back. Helpers run frames until a scene is active or a tile is centred, since scene
 * changes and ring movements take many frames. MainMenuTest records the clips that start, and
 * GameListTest builds on it with made-up games and an empty game scene. Several expected values
 * are frame counts or positions of the ring, so changes to its timing or layout show up here.
 */
#include <set>

#include "games/framework/game_loader.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/screen.h"
#include "runtime/scene/content.h"
#include "runtime/services/localization.h"
#include "runtime/text/label.h"
#include "shell/audio/ui_sounds.h"
#include "shell/menu/carousel.h"
#include "shell/menu/game_list.h"
#include "shell/menu/scenery.h"
#include "shell/scenes/scene_info.h"
#include "shell/scenes/scene_loader.h"
#include "shell/scenes/switch_watchers.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The app's own scenes, from its start.
class MainMenuTest : public PointerTest {
protected:
    MainMenuTest() {
        OpenContent();
        SignalOf<ClipStartedSignal>().Add(
            [this](const AudioClip& clip, const AudioSource& /*source*/) { heard.push_back(clip.Name()); });
    }

    // Gives up after 600 frames. A failed ASSERT leaves only this helper, so the calling test goes
    // on with its next line.
    void RunUntilScene(const std::string& name) {
        for (int frame = 0; frame < 600 && Scenes::ActiveName() != name; ++frame) RunFrames();
        ASSERT_EQ(Scenes::ActiveName(), name);
    }

    void OpenMenu() {
        Scenes::Load("scenes/Splash");
        RunUntilScene("MainMenu");
        // Lets the entrance pass, because taps are blocked while it runs.
        RunFor(1);
    }

    static float PositionOf(const char* tile) { return At(tile).Get<ScrollComponentState>().Position(); }
    static float MusicVolume() { return At("Music").Get<AudioSource>().Volume(); }

    /// Empty while the ring moves.
    static std::string CenterTile() {
        for (const auto& tile : Scenes::FindAll<ScrollComponentState>()) {
            if (std::abs(tile->Position()) < 0.01F) return tile->Object().Name();
        }
        return {};
    }

    static std::vector<std::string> ShownCaptions() {
        std::vector<std::string> texts;
        for (const auto& label : At("Ring").FindAllInChildren<Label>()) {
            // Captions stay in the scene when hidden; a fully transparent tint marks them.
            if (label->Tint().a > 0) texts.push_back(label->Text());
        }
        return texts;
    }

    // Returns 0 when a tile is already centred and 200 when none gets there.
    int FramesUntilCentered() {
        int frames = 0;
        for (; frames < 200 && CenterTile().empty(); ++frames) RunFrames();
        return frames;
    }

    std::vector<std::string> heard;
};

TEST_F(MainMenuTest, EverySceneHasItsRowInTheTable) {
    for (const auto& [name, value] : EnumTableOf<SceneType>().entries) {
        // None is a value of the enum but no scene, so it has no row.
        if (name == "None") continue;
        EXPECT_EQ(SceneInfoFactory::GetInstance().GetSceneName(static_cast<SceneType>(value)), name);
        EXPECT_TRUE(Content::FindEntry("scenes/" + name)) << name;
    }
}

TEST_F(MainMenuTest, TheSplashLeadsToTheRingAfterTwoSeconds) {
    Scenes::Load("scenes/Splash");
    RunFor(1.9F);
    // At 1.9 seconds no switch may have begun; 0.15 later it is due.
    EXPECT_FALSE(SceneLoaderFactory::GetInstance().IsLoading());
    RunFor(0.15F);
    RunUntilScene("MainMenu");
    EXPECT_LT(Time::Now(), 2.3);

    RunFor(0.3F);
    // The music fades in: partly up after 0.3 seconds, at full volume by the end of the entrance.
    EXPECT_THAT(MusicVolume(), testing::AllOf(testing::Gt(0), testing::Lt(0.5)));
    Tap({1880, 450});  // Blocked by the entrance.
    RunFor(1.25F);
    EXPECT_EQ(MusicVolume(), 1);
    // Had the blocked tap counted, the ring would have turned to the neighbour on the right.
    EXPECT_EQ(CenterTile(), "TraceLetters");
    EXPECT_NEAR(At("TraceLetters").LocalScale().x, 4.044, 0.001);
    EXPECT_EQ(PositionOf("SongsAndVideos"), -960);
    EXPECT_EQ(PositionOf("LetterMatch"), 960);
    EXPECT_EQ(At("LetterMatch").LocalScale().x, 2);
    EXPECT_THAT(ShownCaptions(), ElementsAre("Trace Letters"));
}

TEST_F(MainMenuTest, TappingANeighbourBringsEveryTileRoundInEitherDirection) {
    OpenMenu();
    // The first position lies on the right-hand neighbour, the second on the left-hand one.
    for (const float x : {1880.0F, 40.0F}) {
        std::set<std::string> centered;
        // There are seven tiles, so seven steps the same way show each once and end where they
        // began.
        for (int tap = 0; tap < 7; ++tap) {
            Tap({x, 450});
            EXPECT_NEAR(FramesUntilCentered(), 35, 1);
            centered.insert(CenterTile());
            RunFor(0.2F);
            EXPECT_THAT(ShownCaptions(), ElementsAre(Localization::Translate("Category/" + CenterTile())));
            // DeltaAngle takes the short way round, so a pivot at 359.8 counts as 0.2 off.
            EXPECT_NEAR(DeltaAngle(0, At(CenterTile() + "/Pivot").Euler().z), 0, 0.5);
        }
        EXPECT_EQ(centered.size(), 7U);
        EXPECT_EQ(CenterTile(), "TraceLetters");
    }
}

TEST_F(MainMenuTest, ASwipeGlidesAndThenCentersATile) {
    OpenMenu();
    // Neighbours are 960 apart. This drag of 200 falls back to the same tile, while the one of 500
    // below moves on to the next. The longer drag also glides for more frames, 17 against 8,
    // before the 35 that centring takes.
    Drag({960, 450}, {760, 450});
    EXPECT_NEAR(FramesUntilCentered(), 8 + 35, 1);
    EXPECT_EQ(CenterTile(), "TraceLetters");

    Drag({1400, 950}, {900, 950});
    EXPECT_NEAR(FramesUntilCentered(), 17 + 35, 1);
    EXPECT_EQ(CenterTile(), "LetterMatch");
    // A drag that ends in a turn must not count as a tap on the centre tile.
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST_F(MainMenuTest, TheCenterTileOpensItsListAndBackReturns) {
    OpenMenu();
    // The first tap only brings LetterMatch to the centre; the second one, on the centred tile,
    // opens its list.
    Tap({1880, 450});
    RunFor(1);
    Tap("LetterMatch");
    EXPECT_THAT(heard, Contains("sounds/choice"));
    RunFor(0.3F);
    // The music is already fading while the menu is still being left.
    EXPECT_LT(MusicVolume(), 0.8);

    RunUntilScene("Submenu");
    EXPECT_EQ(CategoryData::Instance().categoryType, CategoryType::LetterMatch);
    RunFrames(2);
    Tap("Back");
    RunUntilScene("MainMenu");
    RunFor(1);
    Tap("TraceLetters");
    RunUntilScene("Submenu");
}

TEST_F(MainMenuTest, WithMusicOffOnlyTheChoiceIsHeard) {
    SoundSessionState::Instance().IsBackgroundSoundsOn = false;
    OpenMenu();
    Tap("TraceLetters");
    EXPECT_THAT(heard, testing::AllOf(Contains("sounds/choice"), testing::Not(Contains("music/menu"))));
}

TEST_F(MainMenuTest, ANeighboursNameAndPimblesGiggleFollowTheSoundsSwitch) {
    for (const bool isOn : {true, false}) {
        SoundSessionState::Instance().IsUISoundsOn = isOn;
        // Loads the menu afresh on each pass, so the ring starts at TraceLetters again and the new
        // switch is in force.
        Scenes::Load("scenes/MainMenu");
        RunFor(1);
        // Forgets the clips that started during loading, leaving one for Pimble and one for the
        // neighbour.
        heard.clear();
        Tap("Pimble");
        Tap({1900, 400});
        RunFor(1);
        EXPECT_NE(CenterTile(), "TraceLetters");
        EXPECT_EQ(heard.size(), isOn ? 2 : 0);
    }
}

TEST_F(MainMenuTest, OnAVeryWideScreenTheCenterTileIsNoSmallerThanItsNeighbours) {
    // Set before the scenes load. The centre tile, at 4.044 on the usual screen, would shrink here
    // but is held at its neighbours' scale of 2.
    Screen::SetSize({3840, 1080});
    OpenMenu();
    EXPECT_EQ(At("TraceLetters").LocalScale().x, 2);
}

TEST_F(MainMenuTest, PimbleAnswersATapAndWalksWithADrag) {
    OpenMenu();
    const auto& pimble = At("Pimble").Get<HeroAnimations>();
    Tap("Pimble");
    RunFrames(2);
    EXPECT_FALSE(pimble.IsIdleState());
    // Long enough for the answer to play out and Pimble to return to idle without further input.
    RunFor(3);
    EXPECT_TRUE(pimble.IsIdleState());

    Press({900, 900});
    // While the pointer is held and moving he is not idle; that ends only within two frames of the
    // release.
    MoveTo({800, 900}, 5);
    EXPECT_FALSE(pimble.IsIdleState());
    Release();
    RunFrames(2);
    EXPECT_TRUE(pimble.IsIdleState());
    EXPECT_THAT(heard, Contains("sounds/ui/swipe"));
}

/// The real list, with thirty games of its own that share one plain scene. The last one's assets are missing.
class GameListTest : public MainMenuTest {
protected:
    GameListTest() {
        Data::List games;
        for (int index = 0; index < 30; ++index) {
            const std::string id = fmt::format("game-{}", index);
            // Game 29 names an asset container that doesn't exist, so loading it fails after it
            // has been picked from the list.
            const char* kind = index < 29
                                   ? R"("type": "VideoGameData")"
                                   : R"("type": "PopAndPeekGameData", "_gameModelAsset": {"_assetContainer": "lost"})";
            Define(id, "asset",
                   fmt::format(R"({{{}, "_id": "{}", "_icon": "ui/star", "_gameType": "Phonics",
                                    "_categoryType": "TraceLetters"}})",
                               kind, id));
            games.emplace_back(id);
        }
        Content::Define("games/TraceLetters", "asset", Data::Map{{"type", "GameDataCollection"}, {"_games", games}});

        Data::List rows;
        // This table replaces the app's own, so it must hold each scene these tests pass through,
        // Transition included.
        for (const std::string name : {"Splash", "Transition", "MainMenu", "Submenu", "Phonics"}) {
            rows.emplace_back(Data::Map{{"_sceneType", name}, {"_sceneName", name}, {"_sceneAsset", "scenes/" + name}});
        }
        Content::Define("Scene Info Config", "asset", Data::Map{{"type", "SceneInfoConfig"}, {"_sceneModels", rows}});
        Define("scenes/Phonics", "scene", R"({"objects": []})");

        // Called for its effect alone: the history has to exist before the first switch in order
        // to record it.
        SceneTransitionHistory::Instance();
        OpenMenu();
        Tap("TraceLetters");
        Settle("Submenu");
    }

    // Waits for Transition first. When the target is the scene already open, as in a reload or
    // after a failed load, waiting for the target alone would return before the switch had begun.
    void Settle(const std::string& scene) {
        RunUntilScene("Transition");
        RunUntilScene(scene);
        RunFrames(3);
    }

    static SceneObject& Tile(int index) { return At("Games").Child(index); }
    static bool IsAtTop() { return Spot(Tile(0)).point.y > 700 && Spot(Tile(0)).point.y < 950; }
};

TEST_F(GameListTest, AGameIsLaunchedReplayedAndLeftForTheSameList) {
    EXPECT_TRUE(IsAtTop());
    Tap(Tile(1));
    // The switch to game-1 is under way, so this second choice must be ignored; the id below shows
    // that it was.
    Tile(2).Get<GameViewItem>().Select();  // During the switch.
    Settle("Phonics");
    EXPECT_EQ(SharedData<BaseGameData>::Data()->Id(), "game-1");

    SceneLoaderFactory::GetInstance().ReloadCurrentScene();
    Settle("Phonics");
    SceneLoaderFactory::GetInstance().LoadPreviousScene();
    Settle("Submenu");
    EXPECT_EQ(At("Games").ChildCount(), 30);
    // Leaving a game steps back in the history, so the list's previous scene is the menu again and
    // not the game.
    EXPECT_EQ(SceneTransitionHistory::Instance()->GetPreviousScene(), SceneType::MainMenu);

    Tap("Back");
    Settle("MainMenu");
    EXPECT_EQ(SceneTransitionHistory::Instance()->GetPreviousScene(), SceneType::Submenu);
}

TEST_F(GameListTest, AGameThatFailsToLoadLeavesAUsableList) {
    // Scrolls the thirty tiles far enough to bring the last one into reach, then waits for the
    // list to come to rest.
    for (int swipe = 0; swipe < 4; ++swipe) Drag({700, 100}, {700, 1000});
    RunFor(2);
    Tap(Tile(29));
    // The failed load leads through Transition back to the list, and picking a sound game from
    // there must still work.
    Settle("Submenu");
    EXPECT_THAT(TakeLog(Log::Level::Error), Contains(testing::HasSubstr("lost")));

    Tap(Tile(0));
    Settle("Phonics");
}

}  // namespace
}  // namespace Morwick
