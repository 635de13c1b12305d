#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"

namespace Morwick::Drive {

/// One game of the catalog.
struct GameEntry {
    std::string id;
    std::string category;
    std::string definitionClass;  ///< Without its namespace; for a list game, that of its first member.
    std::string scene;
};

/// What a player works with.
struct Playthrough {
    Driver& driver;
    const GameEntry& game;
    /// Call it once, at a telling moment of the play: it takes the middle screenshot.
    std::function<void()> markMiddle = [] {};
};

/// Plays one kind of game by pointer alone, from its opened scene until its ending begins, with a wrong move where the
/// game has one. Each file of players/ registers one: `const Player player({"VideoGameData"}, Play);`.
class Player {
public:
    using Play = void (*)(const Playthrough& playthrough);

    Player(const std::vector<std::string>& definitionClasses, Play play);

    /// Throws `Failure` when the game's class has no player.
    static Play For(const GameEntry& game);
};

// These need a driver's run.

std::vector<GameEntry> ListGames();
/// Throws `Failure` for an unknown id.
GameEntry FindGame(const std::string& id);

/// Until the scene of this name is loaded and the switch to it has ended.
void WaitUntilSettled(Driver& driver, const std::string& scene);
/// Turns the main menu's ring until the category is in the centre.
void TurnRingTo(Driver& driver, const std::string& category);
/// Drags the list until the tile is well on the screen.
void ScrollTo(Driver& driver, const SceneObject& tile);
/// From wherever a started app is, by the buttons that lead back, until the main menu is up and uncovered.
void ReturnToMenu(Driver& driver);
/// Waits for the parental gate, and answers its question.
void PassGate(Driver& driver);
/// Until the main menu is up, at rest, and uncovered by prompts.
void SettleInMenu(Driver& driver);
/// From a started app, through the menu, until the category's list is up.
void OpenCategory(Driver& driver, const std::string& category);
/// From a started app or from the game's list, until the game's tile is on the screen and can be tapped.
SceneObject& ShowTile(Driver& driver, const GameEntry& game);
/// The same, and taps it.
void TapTile(Driver& driver, const GameEntry& game);
/// The same, until the game's scene has run a frame.
void OpenGame(Driver& driver, const GameEntry& game);
/// Whether the game whose tile was shown last has begun its ending.
bool HasGameEnded();
/// Lets the game's player play.
void PlayOpenGame(Driver& driver, const GameEntry& game);
/// From a cold start to the game's ending and back to the list. Saves "<id>-start.png", "-middle" and "-end" in
/// `shotsFolder` unless that is empty.
void PlayGame(Driver& driver, const GameEntry& game, const std::string& shotsFolder);

}  // namespace Morwick::Drive
