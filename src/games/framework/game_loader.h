#pragma once

#include "games/framework/game_data.h"

namespace Morwick {

/// One value of each type that outlives scene switches. `SharedData<BaseGameData>` is the game launched last.
template <class T>
struct SharedData {
    static Asset<T>& Data() { return PerRun<SharedData>().value; }

    Asset<T> value;
};

/// Starts games, and tells a game's scene which game it plays.
///
/// The tasks complete at once in a scene that was reached by a launch. No game of the asked class, a model of another
/// class and a failed load are errors of the task.
namespace GameLoader {

/// The scene argument that holds the game, as an `Asset<BaseGameData>`.
inline constexpr const char* GameArgument = "Game";

/// Asks for the game's scene; does nothing during a scene switch. Throws for no game, and for a kind that has no scene.
void TryLoadGame(const Asset<BaseGameData>& gameData);

namespace Detail {

/// The members of the launched game if that is a list, or else the game alone.
GameDataList LaunchedGames();
/// Fails for no game.
Task<LoadedModelPtr> LoadModelOf(Asset<BaseGameData> gameData);
Task<std::vector<std::pair<LoadedModelPtr, Asset<BaseGameData>>>> LoadLaunchedGames();

/// None stays none.
template <class To, class From>
std::shared_ptr<To> Cast(const std::shared_ptr<From>& value) {
    auto result = std::dynamic_pointer_cast<To>(value);
    if (value && !result) throw CastError(NameOfType(typeid(*value)) + " is not a " + NameOfType(typeid(To)));
    return result;
}

}  // namespace Detail

/// The launched game, or of a list the first member that is a `T`; none when there is no such game.
template <class T>
Asset<T> GetLastSavedGame() {
    for (const auto& game : Detail::LaunchedGames()) {
        if (auto typed = std::dynamic_pointer_cast<T>(game)) return typed;
    }
    return nullptr;
}

/// The model of `GetLastSavedGame<TGame>()`.
template <class TGame, class TModel>
Task<std::shared_ptr<TModel>> GetLastSavedGameLoadedModel() {
    const auto loading = Detail::LoadModelOf(GetLastSavedGame<TGame>());
    co_return Detail::Cast<TModel>(co_await loading);
}

/// The model of the given game; of a list, the first that is a `TModel`, or none.
template <class TModel>
Task<std::shared_ptr<TModel>> GetLastSavedGameLoadedModel(Asset<BaseGameData> gameData) {
    const auto loading = Detail::LoadModelOf(gameData);
    const LoadedModelPtr model = co_await loading;
    const auto list = std::dynamic_pointer_cast<GameLoadedModelList>(model);
    if (!list) co_return Detail::Cast<TModel>(model);
    for (const auto& member : list->GameLoadedModels()) {
        if (auto typed = std::dynamic_pointer_cast<TModel>(member)) co_return typed;
    }
    co_return nullptr;
}

template <class TModel, class TGame>
using LoadedGames = std::vector<std::pair<std::shared_ptr<TModel>, Asset<TGame>>>;

/// One pair for each member of the launched list that has assets, or one pair for any other game.
template <class TModel, class TGame>
Task<LoadedGames<TModel, TGame>> GetLastSavedLoadedGames() {
    const auto games = co_await Detail::LoadLaunchedGames();
    LoadedGames<TModel, TGame> pairs;
    for (const auto& [model, game] : games) pairs.emplace_back(Detail::Cast<TModel>(model), Detail::Cast<TGame>(game));
    co_return pairs;
}

}  // namespace GameLoader

}  // namespace Morwick
