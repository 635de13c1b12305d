/*
 * Plays the app from the menu through launch, play and ending, and checks what the shared parts of
 * the game scenes do. The fixture starts the app, opens or wins a game and returns to the list, so
 * that several games can follow each other in a test. Many tests send signals directly instead of
 * playing, which isolates the reaction to an ending, a mistake or a step back. Timing is part of
 * what they check: frames are run up to a given moment and the scene is examined on both sides of
 * a change.
 */
#include <set>

#include "drive/games.h"
#include "games/framework/catalog.h"
#include "games/framework/category_opener.h"
#include "games/framework/ending.h"
#include "games/framework/game_loader.h"
#include "games/framework/game_scenes.h"
#include "games/framework/game_selection.h"
#include "games/framework/rounds.h"
#include "games/framework/signals.h"
#include "games/framework/sound_queue.h"
#include "runtime/animation/animator.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/scene/content.h"
#include "runtime/scene/template.h"
#include "runtime/ui/image.h"
#include "shell/audio/ui_sounds.h"
#include "shell/menu/game_list.h"
#include "shell/parents/prefs.h"
#include "shell/scenes/scene_loader.h"
#include "shell/signals.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlayingTest : public AppTest {
protected:
    void Open(const std::string& id = "match-capital-a") { Drive::OpenGame(*this, Drive::FindGame(id)); }

    // The extra half second lets the opening get under way, and tests that measure from the start
    // of a game have to count it.
    void StartIn(const std::string& id = "match-capital-a") {
        Start();
        Open(id);
        Wait(0.5F);
    }

    // Ends back on the list of games, so calls can follow one another. The app must have been
    // started before.
    void Win(const std::string& id) {
        Open(id);
        Drive::PlayOpenGame(*this, Drive::FindGame(id));
        WaitForScene("Submenu");
    }

    // The order is reading, listening, counting; an expected 1, 1, 0 thus means no credit for
    // counting.
    static std::vector<int> Skills() {
        return {SkillPrefs::GetSkill(StatisticSkillType::Reading), SkillPrefs::GetSkill(StatisticSkillType::Listening),
                SkillPrefs::GetSkill(StatisticSkillType::Counting)};
    }

    static bool IsSwitching() { return SceneLoaderFactory::GetInstance().IsLoading(); }
    static int ParticlesOf(const std::string& path) { return At(path).Get<ParticleSystem>().ParticleCount(); }
};

TEST_F(PlayingTest, EachCategoryHasItsOwnDressingAndListsItsGamesFromTheTop) {
    Start();
    std::set<std::string> pictures;
    for (const auto& [category, number] : EnumTableOf<CategoryType>().entries) {
        Drive::OpenCategory(*this, category);
        // Whether a backdrop or side bar repeats is not checked here; a duplicate shows up only in
        // the total at the end.
        pictures.insert(At("Backdrop").Get<SpriteRenderer>().GetSprite()->Name());
        pictures.insert(At("Side Bar").Child(0).Get<Image>().GetSprite()->Name());

        const auto tiles = Scenes::FindAll<GameViewItem>();
        GameDataList listed;
        for (const auto& tile : tiles) {
            listed.push_back(tile->Game());
            EXPECT_EQ(EnumName(tile->Game()->GetCategoryType()), category) << tile->Game()->Name();
            EXPECT_TRUE(pictures.insert(tile->Game()->GameIcon()->Name()).second) << tile->Game()->Name();
        }
        // Compares the order as well as the contents of the list.
        EXPECT_EQ(listed, Content::Load<GameDataCollection>("games/" + category)->Games());
        // An empty category has no first tile to ask. Otherwise the first tile must be reachable,
        // which shows that the list opens at its top.
        EXPECT_TRUE(tiles.empty() || Drive::IsReachable(tiles.front()->Object())) << category;
        TapWhenReady("Back");
    }
    // Seven categories with a backdrop and a side bar each make 14 pictures, plus one icon per
    // game. A picture used twice would make the set smaller.
    EXPECT_EQ(pictures.size(), std::size_t{2} * 7 + Drive::ListGames().size());

    GameSceneMapperFactory::GetInstance()->Validate();
    EXPECT_THAT(TakeLog(Log::Level::Warning), Not(Contains(HasSubstr("not determined"))));
}

TEST_F(PlayingTest, EachClassOfGameHasTheSharedPartsOfItsSceneOnce) {
    // These wait after each round for the one relay that ends it: without one they stop, with two they skip rounds.
    const std::set<std::string> gamesOfRounds{
        "TraceData",       "SpellingWordGameData", "GlowColoringGameData", "CutoutPuzzleGameData",
        "LowerLetterData", "MechanicData"};
    std::set<std::string> classes;
    for (const Drive::GameEntry& game : Drive::ListGames()) {
        // One game per class is enough; later games of a class already seen are skipped before the
        // app is started again.
        if (!classes.insert(game.definitionClass).second) continue;
        SCOPED_TRACE(game.id);
        NewRun();
        StartIn(game.id);
        EXPECT_EQ(Scenes::FindAll<UISoundPlayer>().size(), 1);
        EXPECT_EQ(Scenes::FindAll<GameSoundPlayerPooling>().size(), 1);
        EXPECT_EQ(Scenes::FindAll<GameEndActions>().size(), 1);
        EXPECT_EQ(Scenes::FindAll<SkillSaver>().size(), 1);
        EXPECT_EQ(Scenes::FindAll<GameFinisherComponent>().size(), 1);
        // Either of the two classes can be the relay, so they are counted together.
        const std::size_t relays = Scenes::FindAll<LevelSoundPlayer>().size() + Scenes::FindAll<LevelSounds>().size();
        if (gamesOfRounds.contains(game.definitionClass)) {
            EXPECT_EQ(relays, 1);
        } else {
            EXPECT_LE(relays, 1);
        }
    }
}

TEST_F(PlayingTest, SkillsAreCreditedForTheFirstFinishOfEachGameOnly) {
    Start();
    Open();
    // Leaving unfinished must neither earn credit nor use up the first finish, which the win that
    // follows shows.
    TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
    EXPECT_THAT(Skills(), ElementsAre(0, 0, 0));
    Win("match-capital-a");
    EXPECT_THAT(Skills(), ElementsAre(1, 1, 0));

    // The record of finished games has to outlast the run: the same game earns nothing again,
    // while another one still does.
    NewRun();
    Start();
    Win("match-capital-a");
    EXPECT_THAT(Skills(), ElementsAre(1, 1, 0));
    Win("match-capital-b");
    EXPECT_THAT(Skills(), ElementsAre(2, 2, 0));
}

TEST_F(PlayingTest, TheClosingSequenceKeepsItsTimes) {
    StartIn();
    const SceneObject& dancer = *At("Ending").FindChild("Dancer");
    // Takes times counted from this line, not from the previous call, so that overshooting by part
    // of a frame does not add up over the sequence. The signal has to follow without any frames in
    // between.
    const auto runUntil = [this, start = Time::Now()](double seconds) {
        while (Time::Now() - start < seconds) RunFrames();
    };

    Dispatch<GameEndingSignal>();
    EXPECT_THAT(TakeClips(), Contains("sounds/complete"));
    EXPECT_FALSE(Drive::IsReachable(At("Controls/Back")));
    EXPECT_TRUE(RateUsPrefs::CanShowOnStart());
    runUntil(0.25);
    EXPECT_GT(ParticlesOf("Ending Stars"), 0);
    EXPECT_EQ(At("Dim").Get<Image>().GetColor().a, 0.5F);
    runUntil(0.75);
    EXPECT_FALSE(dancer.IsActiveSelf());
    runUntil(1.05);
    EXPECT_EQ(dancer.LocalScale().x, 1);
    // The first stars have gone by 3.75 s and new ones are there at 3.85 s, so the second burst
    // starts between these moments.
    runUntil(3.75);
    EXPECT_EQ(ParticlesOf("Ending Stars"), 0);
    runUntil(3.85);
    EXPECT_GT(ParticlesOf("Ending Stars"), 0);
    runUntil(4.55);
    EXPECT_EQ(dancer.LocalScale().x, 1);
    // Still full size at 4.55 s, the dancer must be shrinking by now, yet the scene may not switch
    // before 4.75 s.
    runUntil(4.75);
    EXPECT_LT(dancer.LocalScale().x, 1);
    EXPECT_FALSE(IsSwitching());
    runUntil(4.85);
    EXPECT_TRUE(IsSwitching());
    WaitForScene("Submenu");
}

TEST_F(PlayingTest, CompletionActionsRunOnceInOrderUnlessTheChildGoesBack) {
    StartIn();
    std::string done;
    BaseGameData& game = *SharedData<BaseGameData>::Data();
    // Registered before the step back, which must discard it; the actions below are registered
    // after it.
    game.RegisterCompletionAction([&] { done += "dropped"; });
    Dispatch<BackSignal>();
    game.RegisterCompletionAction([&] {
        done += "a";
        // Registers from inside a running action. The list must stand being added to at that
        // moment, and the newcomer must not run in this round.
        game.RegisterCompletionAction([&] { done += "late"; });
    });
    // An empty function must be passed over, since calling it would throw and b would not run.
    game.RegisterCompletionAction({});
    game.RegisterCompletionAction([&] { done += "b"; });
    Dispatch<GameEndingSignal>();
    game.RegisterCompletionAction([&] { done += "again"; });
    // A second ending must run nothing, neither the late action nor the one added after the first
    // ending, and must not credit the skills twice.
    Dispatch<GameEndingSignal>();
    EXPECT_EQ(done, "ab");
    EXPECT_THAT(Skills(), ElementsAre(1, 1, 0));
}

TEST_F(PlayingTest, TheMascotSaysTheTaskLeavesOnceAndReacts) {
    StartIn();
    const auto stateOf = [](const std::string& path) { return At(path).Get<Animator>().CurrentState().name; };
    EXPECT_THAT(TakeClips(), Contains("voice/matching/capital/A"));
    EXPECT_EQ(stateOf("Speaking Pimble"), "PimbleTaskSaying");

    // With the half second from StartIn this comes to 0.1 s less than the clip's length, and the
    // next wait takes it to 0.3 s more. The farewell has to fall between the two.
    Wait(Content::Load<AudioClip>("voice/matching/capital/A")->Length() - 0.6F);
    EXPECT_EQ(ParticlesOf("Farewell"), 0);
    Wait(0.4F);
    EXPECT_GT(ParticlesOf("Farewell"), 0);
    EXPECT_FALSE(Scenes::FindObject("Speaking Pimble"));

    // Gives the farewell's particles time to vanish, so that any found at the end would mean a
    // second farewell.
    Wait(2);
    Dispatch<WrongActionSignal>();
    EXPECT_EQ(stateOf("Watching Pimble"), "No");
    Dispatch<LevelCompletedSignal>();
    EXPECT_EQ(stateOf("Watching Pimble"), "Yes");
    RunFrames(5);
    EXPECT_EQ(ParticlesOf("Farewell"), 0);
}

TEST_F(PlayingTest, ARefusedLaunchChangesNothingThatARunningOneNeeds) {
    Start();
    Drive::OpenCategory(*this, "LetterMatch");
    // Both refusals must be thrown before a switch of scenes begins: one for no game at all, one
    // for a class without a scene.
    EXPECT_THROW(GameLoader::TryLoadGame(nullptr), ArgumentNullError);
    EXPECT_THROW(GameLoader::TryLoadGame(std::make_shared<VideoGameData>()), KeyNotFoundError);
    EXPECT_FALSE(IsSwitching());

    GameLoader::TryLoadGame(Content::Load<BaseGameData>("match-capital-a"));
    // Arrives while the first launch is running and must be ignored. Both games use the same
    // scene, so it is the spoken clip that tells which of them was opened.
    GameLoader::TryLoadGame(Content::Load<BaseGameData>("match-count"));
    WaitForScene("MatchingMechanic");
    EXPECT_THAT(TakeClips(), Contains("voice/matching/capital/A"));
}

TEST_F(PlayingTest, AGameWhoseTemplateIsMissingIsLoggedAndLeadsBackToTheList) {
    Content::Remove("matching/match-capital-a");
    AllowError("matching/match-capital-a");
    Start();
    Drive::OpenCategory(*this, "LetterMatch");
    Tap(*Scenes::Find<GameViewItem>());
    Wait(3);
    EXPECT_THAT(TakeLog(Log::Level::Error), Not(IsEmpty()));
    // Accepts either outcome: the app has gone back to the list by itself, or it stays in the
    // game's scene with a working Back button.
    if (Scenes::ActiveName() != "Submenu") TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
    // Another game must still open and finish after the failure.
    Win("match-capital-b");
}

TEST_F(PlayingTest, AGameWithoutItsDefinitionOrIconIsLoggedAndTheRestPlay) {
    Content::Remove("match-capital-a");
    Content::Remove("tiles/match-capital-c");
    AllowError("A game is left out");
    Start();
    Win("match-capital-b");
    // One error for each loss, in the order of the list, and the game between the two must remain
    // playable.
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre(HasSubstr("match-capital-a"), HasSubstr("tiles/match-capital-c")));
}

TEST_F(PlayingTest, ButtonsLaunchAGameOrJustOpenItsScene) {
    // Builds the same button each time and changes only the method it calls. Doubled braces are
    // literal ones for the formatter; the single pair takes the method's name.
    const auto tapButtonThatCalls = [this](const char* method) {
        Content::Define("Button", "template",
                        Data::FromJson(fmt::format(R"({{"name": "Go", "rect": {{}}, "components": [
            "Image", {{"GameComponent": {{"_game": {{"type": "Game", "_gameID": "match-count"}}}}}},
            {{"SceneOpener": {{"_sceneType": "MatchingMechanic"}}}}, {{"GameOpener": {{"_sceneOpener": "."}}}},
            {{"Button": {{"OnClick": [{{"target": ".", "method": "{}"}}]}}}}]}})",
                                                   method)));
        Instantiate(Content::Load<Template>("Button"), At("Canvas"));
        TapWhenReady("Go");
    };
    Start("MainMenu");
    for (const char* method : {"GameComponent.OpenGame", "GameOpener.OpenGame"}) {
        tapButtonThatCalls(method);
        WaitForScene("MatchingMechanic");
        // Both ways must leave the launched game stored, not merely open its scene.
        EXPECT_EQ(GameLoader::GetLastSavedGame<BaseGameData>()->Name(), "match-count");
        TapWhenReady("Controls/Back");
        // Back leads to the scene from which the game was launched, which is also where the next
        // turn places its button.
        WaitForScene("MainMenu");
    }
}

TEST_F(PlayingTest, ACategoryAssetTakesItsDistinctGamesToTheNextScene) {
    Start();
    Drive::OpenCategory(*this, "Phonics");
    Content::Define("Opener", "template",
                    Data::FromJson(R"({"name": "Opener", "rect": {"size": [1920, 1080]}, "components": [
        "Image", "Button", {"ScrollelementStateNotifier": {"_button": "."}},
        {"GameCategoryOpener": {"_scene": "MainMenu"}},
        {"GameCategoryOpenerFacade": {"_selectedNotifier": ".", "_gameCategoryOpener": ".", "_gameCategory": {
            "type": "Category.GameCategoryConfig", "_gameGroups": [
                {"type": "GameGroupConfig",
                 "_games": [{"type": "Game", "_gameID": "A"}, {"type": "Game", "_gameID": "B"}]},
                {"type": "GameTypesGroupConfig",
                 "_games": [{"type": "Game", "_gameID": "B"}, {"type": "Game", "_gameID": "b"}]}
            ]}}}]})"));
    Instantiate(Content::Load<Template>("Opener"), At("Canvas"));
    TapWhenReady("Opener");
    WaitForScene("MainMenu");

    std::vector<std::string> ids;
    for (const auto& [game, icon] : GameCategoryData::GetInstance().CurrentGameIcons()) ids.push_back(game->ID());
    // The groups hold A, B and B, b. The repeated B is dropped, while b stays because case counts,
    // and the order is that of first appearance.
    EXPECT_THAT(ids, ElementsAre("A", "B", "b"));
}

TEST_F(PlayingTest, TheSelectorLoadsEachPickedGameAndUnloadsItAtItsEnd) {
    Start();
    auto& selector = SceneObject::Create("Selector").Add<GameSelector>();
    std::vector<std::string> selected;
    selector.OnGameSelected.Add([&](const Asset<BaseGameData>& game) { selected.push_back(game->Name()); });
    const auto game = std::make_shared<Game>("match-count");

    AllowError("The game is absent");
    // A missing game is logged and must not reach the listeners or stop the selector from taking
    // the next one.
    Dispatch<OnGameSelectedSignal>(nullptr);
    Dispatch<OnGameSelectedSignal>(game);
    // Disabling ends the listening for good, so the second dispatch is not reported and the list
    // keeps one entry. The game picked earlier stays loaded.
    selector.SetEnabled(false);
    selector.SetEnabled(true);
    Dispatch<OnGameSelectedSignal>(game);
    EXPECT_THAT(selected, ElementsAre("match-count"));
    EXPECT_TRUE(game->IsLoaded());

    selector.Object().Destroy();
    // Destruction is given a frame to take effect before the game is expected to be unloaded.
    RunFrames();
    EXPECT_FALSE(game->IsLoaded());
}

}  // namespace
}  // namespace Morwick
