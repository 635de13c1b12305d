/*
 * Checks how game definitions are shown, described and grouped before a game is launched. Small
 * assets and objects are defined as JSON inside each test, then driven by signals or loaded
 * directly. The tests watch what reaches the views, which warnings are logged and when lifetimes
 * end.
 */
#include "games/framework/catalog.h"

#include "games/framework/category_opener.h"
#include "games/framework/game_selection.h"
#include "runtime/scene/content.h"
#include "shell/signals.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using CatalogTest = SceneTest;

// Keeps what it was last given, so that a test can ask after the call whether the lifetime has
// ended. It must be added to the type registry before objects that name it are loaded.
struct RecordingView final : GameView {
    void Show(const Asset<BaseGameData>& game, const Lifetime& lifetime) override {
        shown.push_back(game->Name());
        lastLifetime = lifetime;
    }

    std::vector<std::string> shown;
    Lifetime lastLifetime;
};

TEST_F(CatalogTest, TheViewsGetEachSelectedGameUntilTheSchedulerIsFirstDisabled) {
    TypeRegistry::Instance().Add<RecordingView>();
    Define("Film", "asset", R"({"type": "VideoGameData"})");
    LoadObjects(R"([{"name": "Icon", "components": ["GameIconView"]},
        {"name": "Age", "components": [{"GameDataTextView": {"_textType": "Age"}}]},
        {"name": "Info", "components": ["GameSelector", "RecordingView",
            {"GameInfoViewScheduler": {"_gameSelector": ".", "_gameViews": ["Icon", "Age", "."]}}]}])");
    const auto& view = At("Info").Get<RecordingView>();
    auto& scheduler = At("Info").Get<GameInfoViewScheduler>();

    Dispatch<OnGameSelectedSignal>(std::make_shared<Game>("Film"));
    EXPECT_FALSE(view.lastLifetime.IsTerminated());
    // Disabling ends the lifetime handed to the views, and enabling again does not resume the
    // service. The second selection therefore adds nothing, and the list still holds a single
    // name.
    scheduler.SetEnabled(false);
    scheduler.SetEnabled(true);
    Dispatch<OnGameSelectedSignal>(std::make_shared<Game>("Film"));
    EXPECT_THAT(view.shown, ElementsAre("Film"));
    EXPECT_TRUE(view.lastLifetime.IsTerminated());
}

TEST_F(CatalogTest, AKindWithoutInformationIsWarnedOfAndCannotBeLookedUp) {
    Define("Info", "asset", R"({"type": "GameInfoConfig", "_gamesInfo": {"Book": {"_header": "Read along"}}})");
    const auto info = Content::Load<GameInfoConfig>("Info");
    EXPECT_EQ(info->GetGameInfo(GameType::Book).Header(), "Read along");
    // Only Book has an entry, so asking for another kind throws instead of returning an empty
    // description.
    EXPECT_THROW(info->GetGameInfo(GameType::Phonics), KeyNotFoundError);

    info->Validate();
    const auto warnings = TakeLog(Log::Level::Warning);
    EXPECT_THAT(warnings, Contains("Phonics is not determined in there"));
    EXPECT_THAT(warnings, Not(Contains("Book is not determined in there")));
    // None is exempt: it has no entry either, yet validation must not warn of it.
    EXPECT_THAT(warnings, Not(Contains("None is not determined in there")));
}

TEST_F(CatalogTest, TheCategoryLifetimeStaysEnded) {
    bool hasEnded = false;
    // The action runs during Terminate, and asking for the lifetime afterwards still gives an
    // ended one, not a fresh replacement.
    GameCategoryLifetime::GetLifetime().Add([&hasEnded] { hasEnded = true; });
    GameCategoryLifetime::Terminate();
    EXPECT_TRUE(hasEnded);
    EXPECT_TRUE(GameCategoryLifetime::GetLifetime().IsTerminated());
}

TEST_F(CatalogTest, LabelledCollectionsAreReadWithoutLoadingTheirGames) {
    // The wrapper names an asset that this test does not define. Loading succeeds because the
    // collection holds the name without resolving it.
    Define("Labels", "asset", R"({"type": "LabelGamesCollectionInitialization", "_labelGames": [
        {"type": "BaseGameDataCollection", "_label": "puzzles", "_gamesWrapper": "not/downloaded"}]})");
    EXPECT_EQ(Content::Load<LabelGamesCollectionInitialization>("Labels")->LabelGames().size(), 1);
}

}  // namespace
}  // namespace Morwick
