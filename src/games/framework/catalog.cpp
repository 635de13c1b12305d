/*
 * Turns content into lists of games by two routes. A collection converts its raw entries into
 * definitions when it is loaded, and is then looked up by category; a category made of groups
 * gathers IGame handles instead, which can stand for a definition by its id until Load is called.
 * Absent collections, groups and handles throw, while an unreadable definition or a kind without
 * info is only logged.
 */
#include "games/framework/catalog.h"

#include <algorithm>

#include "platform/log.h"
#include "runtime/scene/content.h"

namespace Morwick {

void GameDataCollection::Describe(Type<GameDataCollection>& type) {
    type.Field("_games", &GameDataCollection::_entries);
}

void GameDataCollection::OnLoaded() {
    for (const Data& entry : _entries) {
        try {
            // The try is inside the loop, so a failure costs one entry: if the second of three
            // throws, the first and third remain in order. An entry that converts to null is
            // skipped without a log line.
            if (auto game = FromData<Asset<BaseGameData>>(entry)) _games.push_back(std::move(game));
        } catch (const std::exception& error) {
            Log::Error("A game is left out of \"{}\": {}", Name(), error.what());
        }
    }
}

void GameCategoryConfig::Describe(Type<GameCategoryConfig>& type) {
    type.Field("_gameCategoryConfig", &GameCategoryConfig::_gameCategoryConfig);
}

const Asset<GameDataCollection>& GameCategoryConfig::GetCurrentGameCollection(CategoryType category) const {
    // An entry that is present but holds no collection counts as missing too.
    if (const auto* collection = _gameCategoryConfig.Find(category); collection && *collection) return *collection;
    throw KeyNotFoundError(fmt::format("\"{}\" has no games for {}", Name(), EnumName(category)));
}

void AddDistinct(GameHandles& games, const Asset<IGame>& game) {
    if (!game) throw ArgumentNullError("The game is absent", "game");
    // Compares the games themselves, not the pointers, so two handles of one class with the same
    // id count once.
    if (std::ranges::none_of(games, [&](const auto& other) { return *other == *game; })) games.push_back(game);
}

// The id is read before the move because _gameID is declared ahead of _runtimeGame; swapping those
// members would break this.
Game::Game(Asset<BaseGameData> game) : _gameID(game ? game->Name() : std::string()), _runtimeGame(std::move(game)) {}

Asset<BaseGameData> Game::Load() {
    // A found definition is kept until Unload. A failed search isn't remembered, so the next call
    // searches again.
    if (!_runtimeGame) _runtimeGame = Content::Find<BaseGameData>(_gameID);
    return _runtimeGame;
}

void Category::GameCategoryConfig::Describe(Type<GameCategoryConfig>& type) {
    type.Field("_categoryName", &GameCategoryConfig::_categoryName)
        .Field("_gameGroups", &GameCategoryConfig::_gameGroups);
}

GameHandles Category::GameCategoryConfig::Games() const {
    GameHandles games;
    for (const auto& group : _gameGroups) {
        if (!group) throw MissingObjectError(fmt::format("\"{}\" lists a group that is absent", Name()));
        // Groups [A, B] and [B, C] give A, B, C.
        for (const auto& game : group->Games()) AddDistinct(games, game);
    }
    return games;
}

void GameInfoConfig::Validate() const {
    for (const auto& [name, value] : EnumTableOf<GameType>().entries) {
        // The kind with value 0 needs no entry and is passed over.
        if (value == 0 || _gamesInfo.contains(static_cast<GameType>(value))) continue;
        Log::Warning("{} is not determined in there", name);
    }
}

void BaseGameDataCollection::Describe(Type<BaseGameDataCollection>& type) {
    type.Field("_label", &BaseGameDataCollection::_label)
        .Field("_gamesWrapper", &BaseGameDataCollection::_gamesWrapper);
}

void LabelGamesCollectionInitialization::Describe(Type<LabelGamesCollectionInitialization>& type) {
    type.Field("_labelGames", &LabelGamesCollectionInitialization::_labelGames);
}

}  // namespace Morwick
