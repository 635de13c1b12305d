#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/games.h"

namespace Morwick::Drive {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    float minutes = 10;
    std::vector<GameEntry> games;  ///< Those that the toddler is brought to.
};

/// Where the time went, by scene, and within a game's scene by definition class.
struct MonkeyReport {
    struct Row {
        int frames = 0;
        int visits = 0;
        int endings = 0;
        int unaidedEndings = 0;  ///< Of games in which the toddler made every move.
    };

    std::string ToTable() const;

    std::map<std::string, Row> rows;
    std::size_t digest = 0;  ///< Of every clip and the frame in which it began: the same for an exact replay.
};

/// Hands the app, from before its start, to a toddler. A grown-up brings the toddler to each kind of game and each menu
/// in turn, plays the beginning of some games, and afterwards finds the way back to the main menu, or quits the app as
/// it stands and starts it again. Throws `Failure` for a logged error and when there is no way back.
MonkeyReport RunMonkey(Driver& driver, const MonkeyOptions& options);

}  // namespace Morwick::Drive
