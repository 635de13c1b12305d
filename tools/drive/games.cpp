/*
 * Finds its way through the app's scenes as a user would, from the main menu through a category's
 * list into a game and back, and looks up who plays it. `OpenGame` goes through `TapTile` and
 * `ShowTile`, which opens the list by way of `OpenCategory` unless one is open. `Player` objects
 * fill a table by definition class, in which `PlayGame` finds the play for an entry such as those
 * from `ListGames`. `Endings` counts the endings since a tile was last shown, and `PlayGame`
 * requires exactly one.
 */
#include "drive/games.h"

#include <algorithm>
#include <map>

#include "foundation/utility.h"
#include "games/framework/catalog.h"
#include "games/framework/game_loader.h"
#include "games/framework/game_scenes.h"
#include "games/framework/signals.h"
#include "runtime/core/screen.h"
#include "runtime/scene/content.h"
#include "runtime/text/label.h"
#include "runtime/widgets/button.h"
#include "shell/menu/game_list.h"
#include "shell/parents/parental_gate.h"
#include "shell/scenes/scene_loader.h"

namespace Morwick::Drive {

namespace {

// Built on first use, so that a `Player` made during static initialization finds it ready,
// whichever source file comes first.
std::map<std::string, Player::Play>& Players() {
    static std::map<std::string, Player::Play> players;
    return players;
}

// Counts from its construction on, so `ShowTile` asks for it before the tile is tapped. The
// handler holds `this`: the object must stay where it is.
struct Endings {
    Endings() {
        SignalOf<GameEndingSignal>().Add([this] { ++count; });
    }

    int count = 0;
};

bool IsMenuOpen() {
    return Scenes::ActiveName() == "MainMenu" && !SceneLoaderFactory::GetInstance().IsLoading() &&
           IsReachable(At("Parents"));
}

void TapWayOut(Driver& driver) {
    for (const auto& button : Scenes::FindAll<Button>()) {
        const std::string& name = button->Object().Name();
        const bool leadsOut = name.ends_with("Back") || name == "Close" || name == "Later" || name == "Complete";
        // Returns after one tap, as the frames that it runs may change the buttons. With no way
        // out in reach nothing is tapped, and the callers wait and look again.
        if (leadsOut && IsReachable(button->Object())) return driver.Tap(*button);
    }
}

}  // namespace

Player::Player(const std::vector<std::string>& definitionClasses, Play play) {
    for (const std::string& name : definitionClasses) Players().emplace(name, play);
}

Player::Play Player::For(const GameEntry& game) {
    Require(Players().contains(game.definitionClass), "There is no player for " + game.definitionClass);
    return Players().at(game.definitionClass);
}

std::vector<GameEntry> ListGames() {
    const auto catalog = Content::Load<GameCategoryConfig>("Game Category Config");
    std::vector<GameEntry> games;
    for (const auto& [category, number] : EnumTableOf<CategoryType>().entries) {
        for (const auto& game : catalog->GetCurrentGameCollection(static_cast<CategoryType>(number))->Games()) {
            const auto* list = dynamic_cast<const GameListData*>(game.get());
            // A list entry is played as its first game, whose class picks the player, while the id
            // and the scene stay those of the entry. An empty list throws from `at`.
            const BaseGameData& played = list ? *list->AssetsModel()->Games().at(0) : *game;
            const std::string className = NameOfType(typeid(played));
            const SceneType scene = GameSceneMapperFactory::GetInstance()->GetSceneType(game->GetGameType());
            // "A.B.Quiz" becomes "Quiz"; without a dot, `npos + 1` wraps to 0 and the name stays
            // whole.
            games.push_back({game->Id(), category, className.substr(className.rfind('.') + 1), EnumName(scene)});
        }
    }
    return games;
}

GameEntry FindGame(const std::string& id) {
    const std::vector<GameEntry> games = ListGames();
    const auto found = std::ranges::find(games, id, &GameEntry::id);
    Require(found != games.end(), fmt::format("There is no game \"{}\"", id));
    return *found;
}

void WaitUntilSettled(Driver& driver, const std::string& scene) {
    driver.WaitForScene(scene);
    driver.WaitUntil("the switch to end", [] { return !SceneLoaderFactory::GetInstance().IsLoading(); });
}

// By tapping the centre's neighbour.
void TurnRingTo(Driver& driver, const std::string& category) {
    constexpr float GlideSeconds = 0.7F;
    const float centre = static_cast<float>(Screen::Width()) / 2;
    const auto offsetOf = [centre](const SceneObject& tile) { return Spot(tile).point.x - centre; };

    const SceneObject& wanted = At("Ring/" + category);
    const std::vector<SceneObject*> tiles = wanted.Parent()->Children();
    for (std::size_t turns = 0; std::abs(offsetOf(wanted)) > centre / 10; ++turns) {
        Require(turns < tiles.size(), "The ring doesn't turn to " + category);
        // With the wanted tile at -1500, a tile at -900 counts as 900 away, while one at 900 comes
        // out at -900 and is ruled out, as is the centred tile. The wanted tile itself qualifies,
        // so there is a nearest one to tap.
        const auto distanceThatWay = [&](const SceneObject* tile) {
            const float offset = std::copysign(1.0F, offsetOf(wanted)) * offsetOf(*tile);
            return offset > centre / 10 ? offset : std::numeric_limits<float>::max();
        };
        // Only the inner half of a neighbour is on the screen.
        const Vec2 neighbour = Spot(*std::ranges::min(tiles, {}, distanceThatWay)).point;
        driver.Tap({Lerp(neighbour.x, centre, 0.05F), neighbour.y});
        driver.Wait(GlideSeconds);
    }
}

void ScrollTo(Driver& driver, const SceneObject& tile) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.0F;
    // On a screen 1080 high the tile must come within 432 pixels of the middle. A drag covers 756,
    // less than the 864 of that band, so a list that follows the finger can't jump across it. For
    // a tile at -200, the finger goes up from 162 to 918.
    for (int drags = 0; std::abs(Spot(tile).point.y - middle.y) > middle.y * 0.8F; ++drags) {
        Require(drags < 100, "The list doesn't scroll to " + tile.Path());
        const Vec2 reach(0, std::copysign(middle.y * 0.7F, middle.y - Spot(tile).point.y));
        driver.Press(middle - reach);
        driver.MoveTo(middle + reach, 8);
        driver.Wait(0.5F);
        driver.Release();
        driver.Wait(0.5F);
    }
}

void ReturnToMenu(Driver& driver) {
    constexpr float LookSeconds = 0.25F;
    constexpr int MostLooks = 240;
    // A tap just before may have begun a switch that doesn't show yet.
    constexpr int CalmLooks = 6;
    for (int looks = 0, calm = 0; calm < CalmLooks; ++looks) {
        Require(looks < MostLooks, "The main menu can no longer be reached");
        // Six good looks in a row are needed, a quarter of a second apart; any other look starts
        // the count over and tries a way out. The 240 looks allow a minute.
        calm = IsMenuOpen() ? calm + 1 : 0;
        if (calm == 0) TapWayOut(driver);
        driver.Wait(LookSeconds);
    }
}

void PassGate(Driver& driver) {
    driver.WaitUntilTappable("Key 1");
    const auto& gate = *Scenes::Find<ParentalGateCreator>();
    std::map<std::string, std::string> keys;
    // Asks the gate itself for its words. If "three" belongs to 3 and "one" to 1, the text "three,
    // one" taps "Key 3" and then "Key 1"; an unknown word throws from `at`.
    for (int digit = 1; digit <= 9; ++digit) keys[gate.GetNameNumber(digit)] = fmt::format("Key {}", digit);
    for (const std::string& word : Utility::Split(At("Digit Words").Get<Label>().Text(), ",")) {
        driver.Tap(keys.at(std::string(Utility::Trim(word))));
    }
}

void SettleInMenu(Driver& driver) {
    constexpr float EntranceSeconds = 1;
    WaitUntilSettled(driver, "MainMenu");
    driver.Wait(EntranceSeconds);
    // On some starts, and after a game, a prompt for the parents covers the menu.
    constexpr int MostPrompts = 5;
    for (int prompts = 0; !IsReachable(At("Carousel")); ++prompts) {
        Require(prompts < MostPrompts, "A prompt that can't be closed covers the main menu");
        TapWayOut(driver);
        driver.Wait(EntranceSeconds);
    }
}

void OpenCategory(Driver& driver, const std::string& category) {
    SettleInMenu(driver);
    TurnRingTo(driver, category);
    driver.TapWhenReady("Ring/" + category);
    WaitUntilSettled(driver, "Submenu");
}

SceneObject& ShowTile(Driver& driver, const GameEntry& game) {
    // An open list is taken for the game's own; one without a tile for the game fails below.
    if (Scenes::ActiveName() == "Submenu") {
        WaitUntilSettled(driver, "Submenu");
    } else {
        OpenCategory(driver, game.category);
    }

    const auto tiles = Scenes::FindAll<GameViewItem>();
    const auto tile = std::ranges::find(tiles, game.id, [](const auto& item) { return item->Game()->Id(); });
    Require(tile != tiles.end(), "The list has no tile for " + game.id);
    ScrollTo(driver, (*tile)->Object());
    driver.WaitUntilTappable((*tile)->Object());
    PerRun<Endings>().count = 0;
    return (*tile)->Object();
}

void TapTile(Driver& driver, const GameEntry& game) { driver.Tap(ShowTile(driver, game)); }

void OpenGame(Driver& driver, const GameEntry& game) {
    TapTile(driver, game);
    driver.WaitForScene(game.scene);
    // Games of one type share a scene, so its name doesn't prove that the right one opened.
    Require(SharedData<BaseGameData>::Data()->Id() == game.id, "The tile of " + game.id + " opened another game");
}

bool HasGameEnded() { return PerRun<Endings>().count > 0; }

void PlayOpenGame(Driver& driver, const GameEntry& game) { Player::For(game)({driver, game}); }

void PlayGame(Driver& driver, const GameEntry& game, const std::string& shotsFolder) {
    const auto shoot = [&](const char* moment) {
        if (!shotsFolder.empty()) driver.Screenshot(fmt::format("{}/{}-{}.png", shotsFolder, game.id, moment));
    };
    // Looked up before the app starts, so a missing player fails at once.
    const Player::Play play = Player::For(game);
    driver.Start();
    OpenGame(driver, game);
    driver.Wait(1);
    shoot("start");
    play({driver, game, [&] { shoot("middle"); }});
    driver.WaitUntil("the game's ending", HasGameEnded);
    driver.Wait(1.3F);
    shoot("end");
    WaitUntilSettled(driver, "Submenu");
    // Asked after the return to the list, so that a second ending on the way there counts too.
    Require(PerRun<Endings>().count == 1, "The game ended more than once");
    Require(SharedData<BaseGameData>::Data()->IsSkillAchieved(), "The game's skills were not credited");
    driver.Quit();
}

}  // namespace Morwick::Drive
