/*
 * A launch records the game in `SharedData` and in the scene arguments, then asks for the scene
 * mapped to its kind. Code in that scene reads `SharedData` again to find the definition and wait
 * for its model. A launched list is opened up into its members on the way.
 */
#include "games/framework/game_loader.h"

#include "games/framework/game_scenes.h"
#include "shell/scenes/scene_loader.h"

namespace Morwick {

void GameLoader::TryLoadGame(const Asset<BaseGameData>& gameData) {
    ISceneLoader& sceneLoader = SceneLoaderFactory::GetInstance();
    // The running switch would drop the request, and open its own scene with this game.
    if (sceneLoader.IsLoading()) return;

    SharedData<BaseGameData>::Data() = gameData;
    if (!gameData) throw ArgumentNullError("There is no game to launch", "gameData");
    const auto sceneMap = GameSceneMapperFactory::GetInstance();
    if (!sceneMap) throw MissingObjectError("The content has no \"Game Scene Mapper Config\"");
    const SceneType scene = sceneMap->GetSceneType(gameData->GetGameType());
    // Must come before `Load`, because `GameSceneAssetTask` finds the game through this argument.
    // The scene is looked up earlier, so an unmapped kind throws before the arguments change.
    SceneLoadingArgumentsSingleton::GetInstance().AddOrUpdate(GameArgument, gameData);
    sceneLoader.Load(scene);
}

GameDataList GameLoader::Detail::LaunchedGames() {
    const Asset<BaseGameData>& game = SharedData<BaseGameData>::Data();
    if (const auto* list = dynamic_cast<const GameListData*>(game.get())) return list->AssetsModel()->Games();
    // With nothing launched this is one null entry, which the cast in `GetLastSavedGame` passes
    // over.
    return {game};
}

// The game is taken by value so that the coroutine keeps it alive while it waits.
Task<LoadedModelPtr> GameLoader::Detail::LoadModelOf(Asset<BaseGameData> gameData) {
    if (!gameData) throw MissingObjectError("No game that this scene can play was launched");
    co_return co_await gameData->GetGameLoadedModelAssets();
}

Task<std::vector<std::pair<LoadedModelPtr, Asset<BaseGameData>>>> GameLoader::Detail::LoadLaunchedGames() {
    // A copy, so the pairs name the game that was loaded even if `SharedData` changes during the
    // wait.
    const Asset<BaseGameData> game = SharedData<BaseGameData>::Data();
    const LoadedModelPtr model = co_await LoadModelOf(game);

    std::vector<std::pair<LoadedModelPtr, Asset<BaseGameData>>> pairs;
    if (const auto list = std::dynamic_pointer_cast<GameLoadedModelList>(model)) {
        for (const auto& member : list->Games()) {
            // Members without a model are left out: a list of two puzzles and a video gives two
            // pairs.
            if (auto memberModel = list->FindModel(member->AssetsModel())) pairs.emplace_back(memberModel, member);
        }
    } else {
        pairs.emplace_back(model, game);
    }
    co_return pairs;
}

}  // namespace Morwick
