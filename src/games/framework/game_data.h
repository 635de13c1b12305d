#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/reflection.h"
#include "runtime/core/task.h"
#include "shell/menu/category.h"

namespace Morwick {

class Sprite;
enum class StatisticSkillType;

/// The kinds of game; the kind chooses the scene. The numbers are stored in content, so they never change.
enum class GameType {
    None = 0,
    PuzzleABC = 31,
    TraceLetter = 42,
    VideoGame = 48,
    SpellingWords = 51,
    JigsawPuzzleCreator = 52,
    PuzzleRotateCreator = 53,
    GlowTracing = 54,
    Book = 63,
    NurseryRhyme = 64,
    BuildAWord = 66,
    Phonics = 71,
    LowerUpperLetterMatching = 74,
    GettingDressed = 76,
    MatchingGame = 82,
};

/// The skills that a game trains.
class SkillListContainer final : public Resource {
public:
    static void Describe(Type<SkillListContainer>& type);

    const std::vector<StatisticSkillType>& Skills() const { return _skills; }

private:
    std::vector<StatisticSkillType> _skills;
};

/// Things to do once a game has been played to its end.
struct IGameFinisher {
    virtual ~IGameFinisher() = default;

    virtual void RegisterCompletionAction(std::function<void()> action) = 0;
    /// Runs them in order and forgets them. One that is registered meanwhile waits for the next call.
    virtual void ExecuteRegisteredCompletionActions() = 0;
    virtual void ClearRegisteredActions() = 0;
};

class GameFinisher : public IGameFinisher {
public:
    void RegisterCompletionAction(std::function<void()> action) override;
    void ExecuteRegisteredCompletionActions() override;
    void ClearRegisteredActions() override { _registeredActions.clear(); }

private:
    std::vector<std::function<void()>> _registeredActions;
};

/// Names the assets of one game without loading them. It is a member of its definition, and its identity is the key
/// under which the loaded model is cached.
struct BaseGameAssetsModel {
    virtual ~BaseGameAssetsModel() = default;
};

/// The loaded assets of one game. It owns their handles; the model loader disposes it, and games never do.
class BaseGameLoadedModel {
public:
    virtual ~BaseGameLoadedModel() = default;

    /// Harmless twice.
    void Dispose() { ReleaseGameAssets(); }
    virtual void ReleaseGameAssets() = 0;
};

/// An assets model, which keeps its definition alive.
using AssetsModelPtr = std::shared_ptr<const BaseGameAssetsModel>;
using LoadedModelPtr = std::shared_ptr<BaseGameLoadedModel>;

/// The definition of one playable game. A subclass with fields of its own describes them after
/// `type.Base<BaseGameData>()`, and answers its assets model.
///
/// Fields: `_id`, `_icon`, `_gameType`, `_categoryType`, `_skills`.
class BaseGameData : public Resource, public GameFinisher {
public:
    static void Describe(Type<BaseGameData>& type);

    /// A definition without one gets a random identifier for the run.
    const std::string& Id() const;
    const Asset<Sprite>& GameIcon() const { return _icon; }
    GameType GetGameType() const { return _gameType; }
    CategoryType GetCategoryType() const { return _categoryType; }
    const Asset<SkillListContainer>& Skills() const { return _skills; }

    /// Whether its skills have been credited on this device. Stored under the asset's name.
    bool IsSkillAchieved() const;
    void SetSkillAchieved(bool achieved) const;

    /// Null for a game without assets.
    virtual const BaseGameAssetsModel* AssetsModel() const = 0;
    AssetsModelPtr SharedAssetsModel() const;
    /// Completes at once while the game is cached, and with none for a game without assets.
    virtual Task<LoadedModelPtr> GetGameLoadedModelAssets() const;
    /// Lets go of what the definition itself has made.
    virtual void Release() {}

    /// By identifier, ignoring case.
    bool operator==(const BaseGameData& other) const;

private:
    mutable std::string _id;
    Asset<Sprite> _icon;
    GameType _gameType = GameType::None;
    CategoryType _categoryType = CategoryType::LetterMatch;
    Asset<SkillListContainer> _skills;
};

using GameDataList = std::vector<Asset<BaseGameData>>;

/// The members of a list game.
class GameAssetsModelList final : public BaseGameAssetsModel {
public:
    static void Describe(Type<GameAssetsModelList>& type) { type.Field("_games", &GameAssetsModelList::_games); }

    const GameDataList& Games() const { return _games; }

private:
    GameDataList _games;
};

/// The loaded models of a list game's members.
class GameLoadedModelList final : public BaseGameLoadedModel {
public:
    using Pairs = std::vector<std::pair<AssetsModelPtr, LoadedModelPtr>>;

    GameLoadedModelList(GameDataList games, Pairs pairs) : _games(std::move(games)), _pairs(std::move(pairs)) {}

    /// Every member, also those without assets.
    const GameDataList& Games() const { return _games; }
    /// One for each member that has assets.
    const Pairs& AssetsAndLoadedModelPairs() const { return _pairs; }
    std::vector<LoadedModelPtr> GameLoadedModels() const;
    /// None unless a member has this very assets model.
    LoadedModelPtr FindModel(const BaseGameAssetsModel* assetsModel) const;

    void ReleaseGameAssets() override;

private:
    GameDataList _games;
    Pairs _pairs;
};

/// A game made of other games that are played one after another.
class GameListData final : public BaseGameData {
public:
    static void Describe(Type<GameListData>& type);

    const GameAssetsModelList* AssetsModel() const override { return &_gameAssetsModelList; }

private:
    GameAssetsModelList _gameAssetsModelList;
};

/// A video. It has no assets, so watching one leaves the cached game in place.
class VideoGameData final : public BaseGameData {
public:
    static void Describe(Type<VideoGameData>& type);

    const std::string& LinkForVideo() const { return _linkForVideo; }
    const BaseGameAssetsModel* AssetsModel() const override { return nullptr; }

private:
    std::string _linkForVideo;
};

}  // namespace Morwick
