#pragma once

#include <optional>

#include "games/framework/game_data.h"
#include "runtime/scene/component.h"
#include "shell/scenes/scene_tasks.h"

namespace Morwick {

class SceneOpener;

/// The scene that plays each kind of game: the asset "Game Scene Mapper Config".
class GameSceneMapperConfig final : public Resource {
public:
    static void Describe(Type<GameSceneMapperConfig>& type);

    /// Throws `KeyNotFoundError` for a kind that has no scene.
    SceneType GetSceneType(GameType game) const;
    /// The first kind that the scene plays.
    std::optional<GameType> TryGetGameByScene(SceneType scene) const;
    bool IsGameScene(SceneType scene) const { return TryGetGameByScene(scene).has_value(); }

    /// Warns of each kind that has no scene.
    void Validate() const;

private:
    OrderedMap<GameType, SceneType> _gameScenes;
};

namespace GameSceneMapperFactory {

/// None while the content lacks the map.
Asset<GameSceneMapperConfig> GetInstance();

}  // namespace GameSceneMapperFactory

/// All scenes that play a game.
class GameSceneGroup final : public Resource, public ISceneGroup {
public:
    static void Describe(Type<GameSceneGroup>& type);

    bool Contains(SceneType scene) const override { return _gameSceneMapper && _gameSceneMapper->IsGameScene(scene); }

private:
    Asset<GameSceneMapperConfig> _gameSceneMapper;
};

/// Loads the launched game's assets before its scene opens. They belong to the model cache, not to the scene.
class GameSceneAssetTask final : public Resource, public ISceneAssetTask {
public:
    std::optional<Task<>> TryGetLoadingTask(const ISceneLoadingArgumentGetter& arguments,
                                            const Lifetime& sceneLifetime) override;
    std::optional<Task<>> GetSceneAssetTask() override { return std::nullopt; }
};

/// Has nothing to load: a game's background comes with its scene.
class GameBackgroundSceneAssetTask final : public Resource, public ISceneAssetTask {
public:
    std::optional<Task<>> TryGetLoadingTask(const ISceneLoadingArgumentGetter& /*arguments*/,
                                            const Lifetime& /*sceneLifetime*/) override {
        return std::nullopt;
    }
    std::optional<Task<>> GetSceneAssetTask() override { return std::nullopt; }
};

/// Lets a button open a game's scene without choosing a game.
class GameOpener final : public Component {
public:
    static void Describe(Type<GameOpener>& type);

    void OpenGame() const;

private:
    Handle<SceneOpener> _sceneOpener;
};

/// In a scene that plays several classes of game, switches on the one root that plays the launched game. The roots
/// share signals, so the scene keeps them all inactive.
///
/// Field: `_roots`, which maps the name of a definition's class, or of a base of it, to an object. The first match
/// wins.
class GameRootSelector final : public Component {
public:
    static void Describe(Type<GameRootSelector>& type) { type.Field("_roots", &GameRootSelector::_roots); }

private:
    void OnCreated() override;

    OrderedMap<std::string, Handle<SceneObject>> _roots;
};

}  // namespace Morwick
