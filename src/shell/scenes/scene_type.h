#pragma once

namespace Morwick {

/// Names every scene of the app. The numbers are stored in content, so they never change.
enum class SceneType {
    Transition = -1,  ///< Shown during every switch.
    None = 0,
    MainMenu = 1,
    Submenu = 4,  ///< A category's list of games.
    ParentalZone = 8,
    Splash = 9,
    PuzzleABC = 31,
    TraceLetter = 42,
    VideoGame = 48,
    SpellingWords = 51,
    JigsawPuzzleCreator = 52,
    JigsawPuzzleRotation = 53,
    GlowColoring = 54,
    Book = 63,
    NurseryRhyme = 64,
    BuildAWord = 66,
    Phonics = 71,
    MatchingMechanic = 73,
};

}  // namespace Morwick
