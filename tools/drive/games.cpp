#include "drive/games.h"

#include <algorithm>
#include <map>

namespace Morwick::Drive {

namespace {

std::map<std::string, Player::Play>& Players() {
    static std::map<std::string, Player::Play> players;
    return players;
}

}  // namespace

Player::Player(const std::vector<std::string>& definitionClasses, Play play) {
    for (const std::string& name : definitionClasses) Players().emplace(name, play);
}

Player::Play Player::For(const GameEntry& game) {
    Require(Players().contains(game.definitionClass), "There is no player for " + game.definitionClass);
    return Players().at(game.definitionClass);
}

std::vector<GameEntry> ListGames() { throw Failure("The driver can't read the catalog of games yet"); }

GameEntry FindGame(const std::string& id) {
    const std::vector<GameEntry> games = ListGames();
    const auto found = std::ranges::find(games, id, &GameEntry::id);
    Require(found != games.end(), fmt::format("There is no game \"{}\"", id));
    return *found;
}

void OpenGame(Driver& /*driver*/, const GameEntry& /*game*/) { throw Failure("The driver can't open games yet"); }

void PlayOpenGame(Driver& driver, const GameEntry& game) { Player::For(game)({driver, game}); }

void PlayGame(Driver& driver, const GameEntry& game, const std::string& shotsFolder) {
    const auto shoot = [&](const char* moment) {
        if (!shotsFolder.empty()) driver.Screenshot(fmt::format("{}/{}-{}.png", shotsFolder, game.id, moment));
    };
    const Player::Play play = Player::For(game);
    driver.Start();
    OpenGame(driver, game);
    shoot("start");
    play({driver, game, [&] { shoot("middle"); }});
    shoot("end");
    driver.WaitForScene("Submenu");
    driver.Quit();
}

}  // namespace Morwick::Drive
