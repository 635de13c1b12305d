/*
 * Links kinds of game with scenes, in both directions: `GameLoader` asks for the scene of a kind,
 * and `GameSceneGroup` asks whether a scene belongs to some kind. During a switch,
 * `GameSceneAssetTask` loads the game named in the scene arguments. Once the scene is created,
 * `GameRootSelector` switches on the root that fits the class of the launched game.
 */
#include "games/framework/game_scenes.h"

#include "foundation/sequences.h"
#include "games/framework/game_loader.h"
#include "runtime/scene/content.h"
#include "shell/scenes/scene_openers.h"

namespace Morwick {

void GameSceneMapperConfig::Describe(Type<GameSceneMapperConfig>& type) {
    type.Field("_gameScenes", &GameSceneMapperConfig::_gameScenes);
}

SceneType GameSceneMapperConfig::GetSceneType(GameType game) const {
    if (const SceneType* scene = _gameScenes.Find(game)) return *scene;
    throw KeyNotFoundError(fmt::format("\"{}\" has no scene for {}", Name(), EnumName(game)));
}

std::optional<GameType> GameSceneMapperConfig::TryGetGameByScene(SceneType scene) const {
    return EnumerableExtensions::TryGetKeyByValue(_gameScenes, scene);
}

void GameSceneMapperConfig::Validate() const {
    for (const auto& [name, value] : EnumTableOf<GameType>().entries) {
        // The value 0 is `GameType::None`, which needs no scene.
        if (value == 0 || _gameScenes.contains(static_cast<GameType>(value))) continue;
        Log::Warning("{} is not determined in Game Scene Mapper Config", name);
    }
}

Asset<GameSceneMapperConfig> GameSceneMapperFactory::GetInstance() {
    return Content::Find<GameSceneMapperConfig>("Game Scene Mapper Config");
}

void GameSceneGroup::Describe(Type<GameSceneGroup>& type) {
    type.Field("_gameSceneMapper", &GameSceneGroup::_gameSceneMapper);
}

std::optional<Task<>> GameSceneAssetTask::TryGetLoadingTask(const ISceneLoadingArgumentGetter& arguments,
                                                            const Lifetime& /*sceneLifetime*/) {
    // No argument means that the scene was opened without a game, so there is nothing to wait for.
    // An argument of another type, or an empty game, is an error and throws below.
    if (arguments.TryGetValue(GameLoader::GameArgument) == nullptr) return std::nullopt;
    const auto* game = arguments.TryGet<Asset<BaseGameData>>(GameLoader::GameArgument);
    if (!game || !*game) throw CastError("The scene argument \"Game\" is not a game definition");
    // The model itself is dropped here, since the cache keeps it and the scene's own request then
    // completes at once.
    return WithoutResult((*game)->GetGameLoadedModelAssets());
}

void GameOpener::Describe(Type<GameOpener>& type) {
    type.Field("_sceneOpener", &GameOpener::_sceneOpener).Method("OpenGame", &GameOpener::OpenGame);
}

void GameOpener::OpenGame() const { _sceneOpener->LoadScene(); }

void GameRootSelector::OnCreated() {
    // For a launched list this is its first member, so that member's class decides the root.
    const auto game = GameLoader::GetLastSavedGame<BaseGameData>();
    if (!game) throw MissingObjectError("No game was launched");
    const BaseGameData& definition = *game;
    // `typeid` on a reference to a polymorphic object gives its actual class, such as
    // `PopAndPeekGameData`, not `BaseGameData`.
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(definition));
    for (const auto& [className, root] : _roots) {
        // Stops at the first match, so an entry for a base class must come after the entries for
        // classes derived from it.
        if (type && type->IsCalled(className)) return root->SetActive(true);
    }
    // Reached when no name matches or the class is not registered; no root has been switched on
    // then.
    Log::Error("{} has no root for the game \"{}\"", Object().Path(), game->Name());
}

}  // namespace Morwick
