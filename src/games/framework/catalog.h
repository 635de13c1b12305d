#pragma once

#include "assets/asset_reference.h"
#include "games/framework/game_data.h"

// Which games exist, and how they are grouped.

namespace Morwick {

/// The definitions of one category, in the order of their tiles. One that can't be read is logged and left out, so that
/// the rest still play.
class GameDataCollection final : public Resource {
public:
    static void Describe(Type<GameDataCollection>& type);
    void OnLoaded() override;

    const GameDataList& Games() const { return _games; }

private:
    std::vector<Data> _entries;  ///< The field `_games`, as it is written.
    GameDataList _games;
};

/// What the game list shows for each category: the asset "Game Category Config".
class GameCategoryConfig final : public Resource {
public:
    static void Describe(Type<GameCategoryConfig>& type);

    /// Throws `KeyNotFoundError` for a category without a collection.
    const Asset<GameDataCollection>& GetCurrentGameCollection(CategoryType category) const;

private:
    OrderedMap<CategoryType, Asset<GameDataCollection>> _gameCategoryConfig;
};

/// A plain list of definitions.
class Games final : public Resource {
public:
    static void Describe(Type<Games>& type) { type.Field("_games", &Games::_games); }

    const GameDataList& GetGames() const { return _games; }

private:
    GameDataList _games;
};

/// Stands for a game without loading its definition.
struct IGame {
    virtual ~IGame() = default;

    virtual const std::string& ID() const = 0;
    /// None when there is no such definition.
    virtual Asset<BaseGameData> Load() = 0;
    virtual void Unload() = 0;

    /// Of the same class, with exactly the same id.
    bool operator==(const IGame& other) const { return typeid(*this) == typeid(other) && ID() == other.ID(); }
};

using GameHandles = std::vector<Asset<IGame>>;

/// Appends the game unless an equal one is there.
void AddDistinct(GameHandles& games, const Asset<IGame>& game);

/// Names a definition by its asset name. Content writes it in place: `{type: Game, _gameID: <name>}`.
class Game final : public Resource, public IGame {
public:
    static void Describe(Type<Game>& type) { type.Field("_gameID", &Game::_gameID); }

    Game() = default;
    explicit Game(std::string gameID) : _gameID(std::move(gameID)) {}
    explicit Game(Asset<BaseGameData> game);

    const std::string& ID() const override { return _gameID; }
    Asset<BaseGameData> Load() override;
    void Unload() override { _runtimeGame.reset(); }
    bool IsLoaded() const { return _runtimeGame != nullptr; }

private:
    std::string _gameID;
    Asset<BaseGameData> _runtimeGame;
};

struct IGameGroup {
    virtual ~IGameGroup() = default;
    virtual GameHandles Games() const = 0;
};

/// A group that lists its games.
class GameGroupConfig final : public Resource, public IGameGroup {
public:
    static void Describe(Type<GameGroupConfig>& type) { type.Field("_games", &GameGroupConfig::_games); }

    GameHandles Games() const override { return _games; }

private:
    GameHandles _games;
};

using BaseGameDataGroupConfig = GameGroupConfig;
using GameTypesGroupConfig = GameGroupConfig;

struct IGameCategory {
    virtual ~IGameCategory() = default;
    virtual const std::string& CategoryName() const = 0;
    virtual GameHandles Games() const = 0;
};

namespace Category {

/// A category made of groups.
class GameCategoryConfig final : public Resource, public IGameCategory {
public:
    static void Describe(Type<GameCategoryConfig>& type);

    const std::string& CategoryName() const override { return _categoryName; }
    /// Group by group; a game that is listed again keeps its first place.
    GameHandles Games() const override;

private:
    std::string _categoryName;
    std::vector<Asset<IGameGroup>> _gameGroups;
};

}  // namespace Category

/// What is shown about a kind of game.
class GameInfo {
public:
    static void Describe(Type<GameInfo>& type) { type.Field("_header", &GameInfo::_header); }

    const std::string& Header() const { return _header; }

private:
    std::string _header;
};

class GameInfoConfig final : public Resource {
public:
    static void Describe(Type<GameInfoConfig>& type) { type.Field("_gamesInfo", &GameInfoConfig::_gamesInfo); }

    /// Throws `KeyNotFoundError`.
    const GameInfo& GetGameInfo(GameType gameType) const { return _gamesInfo.at(gameType); }
    /// Warns of each kind that has no entry.
    void Validate() const;

private:
    OrderedMap<GameType, GameInfo> _gamesInfo;
};

/// The downloadable games that carry one label.
class BaseGameDataCollection final : public Resource {
public:
    static void Describe(Type<BaseGameDataCollection>& type);

    const LabelReference& GetLabel() const { return _label; }
    const AssetReference& GamesWrapperAsset() const { return _gamesWrapper; }

private:
    LabelReference _label;
    AssetReference _gamesWrapper;
};

/// All labelled collections.
class LabelGamesCollectionInitialization final : public Resource {
public:
    static void Describe(Type<LabelGamesCollectionInitialization>& type);

    const std::vector<Asset<BaseGameDataCollection>>& LabelGames() const { return _labelGames; }

private:
    std::vector<Asset<BaseGameDataCollection>> _labelGames;
};

}  // namespace Morwick
