#include "drive/games.h"
#include "runtime/core/screen.h"
#include "runtime/graphics/graphics.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

constexpr int Shards = 8;

/// The whole app on a small screen, every frame drawn where it changed and compared with the frame drawn in full.
class DrawnWhereChanged : public AppTest {
protected:
    DrawnWhereChanged() : AppTest(Options{.screenSize = {480, 270}, .checkDamage = true}) {}
};

class DrawnWhereChangedInGames : public DrawnWhereChanged, public ::testing::WithParamInterface<int> {
protected:
    /// One game of each kind, of those whose turn it is in this shard.
    std::vector<Drive::GameEntry> Kinds() {
        std::vector<Drive::GameEntry> kinds;
        for (const Drive::GameEntry& game : Drive::ListGames()) {
            const auto same = [&](const Drive::GameEntry& kind) {
                return kind.scene == game.scene && kind.definitionClass == game.definitionClass;
            };
            if (std::ranges::none_of(kinds, same)) kinds.push_back(game);
        }
        std::vector<Drive::GameEntry> mine;
        for (std::size_t index = GetParam(); index < kinds.size(); index += Shards) mine.push_back(kinds[index]);
        return mine;
    }
};

TEST_P(DrawnWhereChangedInGames, FromTheMenuToTheEndingOfEachKind) {
    const std::vector<Drive::GameEntry> games = Kinds();
    ASSERT_FALSE(games.empty());
    for (const Drive::GameEntry& game : games) {
        SCOPED_TRACE(game.id);
        Drive::PlayGame(*this, game, "");
        NewRun();
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DrawnWhereChangedInGames, ::testing::Range(0, Shards));

TEST_F(DrawnWhereChanged, InTheMenuTheListsAndBehindTheGate) {
    Start();
    Drive::SettleInMenu(*this);
    const std::vector<Drive::GameEntry> games = Drive::ListGames();
    for (const char* category : {"Phonics", "SongsAndVideos"}) {
        const auto game = std::ranges::find(games, category, &Drive::GameEntry::category);
        if (game != games.end()) Drive::TurnRingTo(*this, game->category);
    }
    Drive::ShowTile(*this, games.back());
    Drive::ReturnToMenu(*this);
    TapWhenReady("Parents");
    Drive::PassGate(*this);
    Drive::WaitUntilSettled(*this, "ParentalZone");
    TapWhenReady("Turn Page");
    Wait(1);

    // Most frames changed in a part of the screen only.
    const Graphics::Stats stats = Graphics::GetStats();
    ASSERT_GT(stats.framesRasterized, 100);
    EXPECT_LT(stats.pixelsRasterized, stats.framesRasterized * Screen::Size().x * Screen::Size().y / 2);
}

}  // namespace
}  // namespace Morwick
