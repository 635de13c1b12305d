/*
 * Drives the scene loader through whole scene switches and checks the scene it ends in, the touch
 * block, the arguments, the history and the log. The fixture defines a small set of scenes and
 * configuration assets, then starts in Splash. Two hand-held tasks stand in for pre-loading work,
 * so a test decides when a switch may go on: a request is made, frames are run, and the loader
 * sits in Transition until the task is resolved or fails. The last tests go through components
 * placed in scenes, with taps and elapsed time in place of direct calls.
 */
#include "shell/scenes/scene_loader.h"

#include "foundation/lifetime.h"
#include "runtime/scene/content.h"
#include "runtime/services/analytics.h"
#include "runtime/ui/image.h"
#include "shell/menu/category.h"
#include "shell/scenes/scene_info.h"
#include "shell/scenes/scene_tasks.h"
#include "shell/signals.h"
#include "storage/session_state.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Pre-loading work that the test ends by hand.
struct HandTask final : Resource, ISceneAssetTask {
    // Accepts the switch when an int argument named "Game" is present and otherwise declines with
    // nullopt, so ordinary visits are not held up. The counter and the stored lifetime change on
    // accepted calls alone.
    std::optional<Task<>> TryGetLoadingTask(const ISceneLoadingArgumentGetter& arguments,
                                            const Lifetime& sceneLifetime) override {
        if (arguments.TryGet<int>("Game") == nullptr) return std::nullopt;
        ++argumentCalls;
        lifetime = sceneLifetime;
        return work.GetTask();
    }

    // Takes no arguments and does not decline. It returns the same work as the other method, so
    // one SetResult ends both kinds of wait.
    std::optional<Task<>> GetSceneAssetTask() override {
        ++presetCalls;
        return work.GetTask();
    }

    // May be called before or during the wait; the tests rely on the loader treating the two
    // moments differently.
    void Fail() const { work.SetError(std::make_exception_ptr(std::runtime_error("no pictures"))); }

    TaskSource<> work;
    // Holds the lifetime from the latest accepted call; a later launch overwrites it.
    Lifetime lifetime;
    int argumentCalls = 0;
    int presetCalls = 0;
};

class SceneLoaderTest : public PointerTest {
protected:
    SceneLoaderTest() {
        std::string rows;
        // Six rows where type and name are equal and the editor name has " Draft" added, such as
        // "Book" and "Book Draft". Each row ends in a comma, so another row has to follow to keep
        // the JSON valid.
        for (const std::string name : {"Splash", "Transition", "MainMenu", "Submenu", "Phonics", "Book"}) {
            Define("scenes/" + name, "scene", R"({"objects": []})");
            rows += fmt::format(R"({{"_sceneType": "{0}", "_sceneName": "{0}", "_sceneEditorName": "{0} Draft",
                                     "_sceneAsset": "scenes/{0}"}},)",
                                name);
        }
        // Closes the list without a comma and repeats the type Submenu under another name, which
        // is the duplicate that the table test looks for.
        rows += R"({"_sceneType": "Submenu", "_sceneName": "Second Submenu"})";
        Define("Scene Info Config", "asset", R"({"type": "SceneInfoConfig", "_sceneModels": [)" + rows + "]}");

        // The two tasks are reached by different routes: the game task through the general loading
        // task list, the book task through its pairing with the group Books, whose one scene is
        // Book.
        Content::Define("Game Task", game);
        Content::Define("Book Task", book);
        Define("Books", "asset", R"({"type": "SceneGroupConfig", "_scenes": ["Book"]})");
        Define("Scene Group List Config", "asset", R"({"type": "SceneGroupListConfig", "_sceneGroups": ["Books"]})");
        Define("Scene And Task Pair Config", "asset",
               R"({"type": "ScenesAndTaskPairConfig", "_sceneLoaders": {"Books": ["Book Task"]}})");
        Define("Scene Loading Task Config", "asset",
               R"({"type": "SceneLoadingTaskConfig", "_sceneLoadingTasks": ["Game Task"]})");

        // Replaces the empty Splash defined in the loop, so it must come after it and before the
        // load below.
        Define("scenes/Splash", "scene", R"({"objects": [{"name": "Blocker", "rect": {}, "components": [
            {"Canvas": {"space": "Overlay"}}, "Image", {"RaycastTransition": {"_raycastImage": "."}}]}]})");
        Scenes::Load("scenes/Splash");
        SignalOf<OnSceneLoadedSignal>().Add([this](SceneType scene) { loaded.push_back(scene); });
    }

    static ISceneLoader& Loader() { return SceneLoaderFactory::GetInstance(); }
    static ISceneLoadingArguments& Arguments() { return SceneLoadingArgumentsSingleton::GetInstance(); }
    // The Blocker is defined in Splash but is looked up while other scenes are active, so it has
    // to outlive the scene it came from.
    static bool IsBlocked() { return At("Blocker").Get<Image>().IsRayTarget(); }

    // Runs a fixed number of frames and does not wait for completion: with a task still pending,
    // the answer is "Transition".
    std::string Settle() {
        RunFrames(20);
        return Scenes::ActiveName();
    }

    // Settles after each request, because a request made while another switch is running is
    // dropped.
    void Visit(std::initializer_list<SceneType> scenes) {
        for (const SceneType scene : scenes) {
            Loader().Load(scene);
            Settle();
        }
    }

    // Leaves Submenu as the current scene and MainMenu as the previous one, then requests Phonics
    // with the argument that the game task accepts. It returns without running frames after that
    // request, so the caller can inspect or fail the switch first. The record is cleared so that
    // it starts with this switch.
    void LaunchGame() {
        Visit({SceneType::MainMenu, SceneType::Submenu});
        loaded.clear();
        Arguments().AddOrUpdate("Game", 7);
        Loader().Load(SceneType::Phonics);
    }

    Asset<HandTask> game = std::make_shared<HandTask>();
    Asset<HandTask> book = std::make_shared<HandTask>();
    std::vector<SceneType> loaded;
};

// The first row for a type wins: Submenu keeps its name, and the second row's name cannot be
// looked up at all. A type without a row, VideoGame here, is a different error from an unknown
// name.
TEST_F(SceneLoaderTest, TheTableAnswersByEitherNameAndIgnoresASecondRow) {
    const auto& table = SceneInfoFactory::GetInstance();
    EXPECT_EQ(table.GetSceneType("Book Draft"), SceneType::Book);
    EXPECT_EQ(table.GetSceneName(SceneType::Submenu), "Submenu");
    EXPECT_THAT([&] { table.GetSceneType("Second Submenu"); },
                testing::ThrowsMessage<ArgumentError>("Second Submenu's name does not exist"));
    EXPECT_THROW(table.GetSceneAsset(SceneType::VideoGame), KeyNotFoundError);
}

TEST_F(SceneLoaderTest, WaitsInTheTransitionSceneWithTouchesBlockedAndDropsOtherRequests) {
    LaunchGame();
    EXPECT_TRUE(IsBlocked());
    // This request and the two below arrive during the switch. None is queued, as the list of
    // loaded scenes later holds Phonics alone.
    Loader().Load(SceneType::MainMenu);
    EXPECT_EQ(Settle(), "Transition");
    Loader().LoadPreviousScene();
    Loader().ReloadCurrentScene();
    EXPECT_TRUE(IsBlocked());

    game->work.SetResult();
    EXPECT_EQ(Settle(), "Phonics");
    EXPECT_THAT(loaded, ElementsAre(SceneType::Phonics));
    EXPECT_FALSE(IsBlocked());
    EXPECT_FALSE(Loader().IsLoading());
    // A finished switch empties the arguments, and Transition does not enter the history: the
    // previous scene is Submenu.
    EXPECT_EQ(Arguments().Count(), 0);
    EXPECT_EQ(SceneSessionState::GetPreviousSceneType(), SceneType::Submenu);
}

TEST_F(SceneLoaderTest, ReloadKeepsTheHistoryAndBackToggles) {
    // Nothing has been visited through the loader yet, so there is no scene to go back to.
    EXPECT_THROW(Loader().LoadPreviousScene(), ArgumentError);
    Visit({SceneType::MainMenu, SceneType::Submenu});

    // The name differs from "Game", so the game task would decline it. Unlike a finished Load, a
    // reload keeps the arguments, hence the count of 1 below.
    Arguments().AddOrUpdate("Other", 1);
    Loader().ReloadCurrentScene();
    EXPECT_EQ(Settle(), "Submenu");
    EXPECT_EQ(Arguments().Count(), 1);
    EXPECT_EQ(SceneSessionState::GetPreviousScene(), "MainMenu");

    // Going back also records the scene being left, so repeated calls swap between two scenes and
    // do not walk further back.
    for (const char* expected : {"MainMenu", "Submenu", "MainMenu"}) {
        Loader().LoadPreviousScene();
        EXPECT_EQ(Settle(), expected);
    }
}

TEST_F(SceneLoaderTest, TheSceneLeftIsStoredOnlyWhenItChanges) {
    // The pointer form of any_cast gives the address of the stored string, so the comparison below
    // is about identity and not about equal text.
    const auto stored = [] { return std::any_cast<std::string>(SessionState::Find("last_scene")); };
    SceneSessionState::SetPreviousScene("MainMenu");
    const std::string* first = stored();
    SceneSessionState::SetPreviousScene("MainMenu");
    EXPECT_EQ(stored(), first) << "The same name is not written again";
    SceneSessionState::SetPreviousScene("Submenu");
    EXPECT_EQ(SceneSessionState::GetPreviousSceneType(), SceneType::Submenu);
}

TEST_F(SceneLoaderTest, APresetIsAwaitedOnlyByItsGroupAndNotAskedForItsArgument) {
    // Puts the book task in the general list as well as in its group's pairing. It would accept
    // the "Game" argument below, so an argumentCalls of 0 shows that the loader leaves out a task
    // it already awaits as a preset.
    Define("Scene Loading Task Config", "asset",
           R"({"type": "SceneLoadingTaskConfig", "_sceneLoadingTasks": ["Book Task"]})");
    Visit({SceneType::MainMenu});
    EXPECT_EQ(book->presetCalls, 0);

    Arguments().AddOrUpdate("Game", 7);
    Loader().Load(SceneType::Book);
    EXPECT_EQ(Settle(), "Transition");
    book->work.SetResult();
    EXPECT_EQ(Settle(), "Book");
    EXPECT_EQ(book->presetCalls, 1);
    EXPECT_EQ(book->argumentCalls, 0);
}

TEST_F(SceneLoaderTest, PreloadingThatFailedBeforehandIsLoggedAndSkipped) {
    // The task has failed before the loader asks for it. That costs a warning, and the switch
    // still reaches Phonics.
    game->Fail();
    LaunchGame();
    EXPECT_EQ(Settle(), "Phonics");
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("no pictures")));
}

TEST_F(SceneLoaderTest, AFailedSwitchReturnsToTheSceneItLeft) {
    LaunchGame();
    // Lets the loader reach its wait before the failure. This order is what separates the case
    // from the one above: now the switch is abandoned with an error.
    Settle();
    game->Fail();
    EXPECT_EQ(Settle(), "Submenu");
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("Phonics: no pictures")));
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(Arguments().Count(), 0);

    // The failed switch left the history as it was before: Submenu is current and MainMenu is
    // still behind it.
    Loader().LoadPreviousScene();
    EXPECT_EQ(Settle(), "MainMenu");
}

TEST_F(SceneLoaderTest, AFailureAtStartUpTriesTheMenuOnceAndThenStaysUsable) {
    // VideoGame has no row in the table, and the menu used as a fallback has no content, so both
    // attempts fail. Exactly two errors are expected, which rules out a loop of retries.
    Content::Remove("scenes/MainMenu");
    Visit({SceneType::VideoGame});
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr("VideoGame"), HasSubstr("scenes/MainMenu")));
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_FALSE(IsBlocked());

    Visit({SceneType::Submenu});
    EXPECT_EQ(Scenes::ActiveName(), "Submenu");
}

TEST_F(SceneLoaderTest, ASceneLifetimeEndsWithTheFirstVisitOnly) {
    // Resolved once for the whole test; both launches find the work already done.
    game->work.SetResult();
    LaunchGame();
    Settle();
    EXPECT_FALSE(game->lifetime.IsTerminated());
    Visit({SceneType::Submenu});
    EXPECT_TRUE(game->lifetime.IsTerminated());

    // The second launch hands over a new lifetime, since the stored one would otherwise still read
    // as terminated. Leaving Phonics again does not end it.
    LaunchGame();
    Settle();
    Visit({SceneType::Submenu});
    EXPECT_FALSE(game->lifetime.IsTerminated());
}

TEST_F(SceneLoaderTest, OpenersRequestTheirScenes) {
    Define("scenes/MainMenu", "scene", R"({"objects": [{"name": "Open", "rect": {}, "components": [
        {"Canvas": {"space": "Overlay"}}, "Image", "Button", {"SimpleSceneOpener": {"_sceneType": "Submenu"}}]}]})");
    // The button calls OpenPrevious on the opener of the same object, so Back depends on the
    // history that the tap on Open created.
    Define("scenes/Submenu", "scene", R"({"objects": [{"name": "Back", "rect": {}, "components": [
        {"Canvas": {"space": "Overlay"}}, "Image", "SceneOpener",
        {"Button": {"OnClick": [{"target": ".", "method": "SceneOpener.OpenPrevious"}]}}]}]})");
    Visit({SceneType::MainMenu});
    Tap("Open");
    EXPECT_EQ(Settle(), "Submenu");
    Tap("Back");
    EXPECT_EQ(Settle(), "MainMenu");
}

// One tap has three effects to check: the scene opened, the category stored for it, and the event
// logged with the category's name.
TEST_F(SceneLoaderTest, APlainCategoryTileLogsAndOpensItsList) {
    Define("scenes/MainMenu", "scene", R"({"objects": [{"name": "Tile", "rect": {}, "components": [
        {"Canvas": {"space": "Overlay"}}, "Image", "Button", "LogSenderScroll",
        {"ScrollClick": {"_categoryType": "PuzzlesABC", "_button": "."}}]}]})");
    Visit({SceneType::MainMenu});
    Tap("Tile");
    EXPECT_EQ(Settle(), "Submenu");
    EXPECT_EQ(CategoryData::Instance().categoryType, CategoryType::PuzzlesABC);
    EXPECT_THAT(Analytics::LoggedEvents(), ElementsAre("PuzzlesABC content"));
}

TEST_F(SceneLoaderTest, ThePlainSplashLoadsTheNextSceneOnceHoweverOftenItIsPressed) {
    Define("Scene List", "asset", R"({"type": "SceneList", "_scenes": ["Logo", "Book", "Phonics"]})");
    Define("scenes/Logo", "scene", R"({"objects": [{"name": "Logo", "rect": {}, "components": [
        "Image", {"Splash": {"splashTexture": "."}}]}]})");

    // Loaded directly and not through the loader; the next scene comes from the position in Scene
    // List, where Book follows Logo.
    Scenes::Load("scenes/Logo");
    RunFor(0.5F);
    EXPECT_NEAR(At("Logo").Get<Image>().GetColor().a, 0.5, 0.05);
    // Now 3.5 seconds in, the image is half transparent again, on its way out after being half way
    // in at 0.5. The last half second completes four.
    RunFor(3);
    EXPECT_NEAR(At("Logo").Get<Image>().GetColor().a, 0.5, 0.1);
    RunFor(0.5F);
    EXPECT_EQ(Settle(), "Book");

    Scenes::Load("scenes/Logo");
    // If every press moved on by one scene, six would run past Book in the list. The presses also
    // cut the wait to about one second.
    for (int press = 0; press < 6; ++press) Tap({5, 5});
    RunFor(1);
    EXPECT_EQ(Settle(), "Book");
}

}  // namespace
}  // namespace Morwick
