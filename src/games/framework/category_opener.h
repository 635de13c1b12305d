#pragma once

#include "foundation/lifetime.h"
#include "foundation/notifiers.h"
#include "foundation/values.h"
#include "games/framework/catalog.h"
#include "runtime/scene/component.h"
#include "shell/scenes/scene_tasks.h"

// Opening a category by its asset: its games travel as a scene argument, and become the category data on the way.

namespace Morwick {

class Button;

using GameIcons = std::vector<std::pair<Asset<IGame>, Maybe<Asset<Sprite>>>>;

struct IGameIconLoader {
    virtual ~IGameIconLoader() = default;
    /// One pair for each game, in their order.
    virtual Task<GameIcons> LoadAsync(const GameHandles& games, const Lifetime& lifetime) = 0;
};

/// Loads nothing: every game comes back without an icon.
class GameIconLoader final : public IGameIconLoader {
public:
    Task<GameIcons> LoadAsync(const GameHandles& games, const Lifetime& lifetime) override;
};

namespace GameIconLoaderFactory {
inline IGameIconLoader& GetInstance() { return PerRun<GameIconLoader>(); }
}  // namespace GameIconLoaderFactory

/// The games of the category that was opened last.
class GameCategoryData final : public Tracked {
public:
    static GameCategoryData& GetInstance() { return PerRun<GameCategoryData>(); }

    const GameIcons& CurrentGameIcons() const { return _currentGameIcons; }
    Task<> SetGameAndIconsAsync(GameHandles games, Lifetime lifetime);

private:
    GameIcons _currentGameIcons;
};

/// What an opened category leaves for the next scene.
struct GameCategorySceneAssetArgument {
    static constexpr const char* Key = "Game-Category";

    GameHandles games;
    Lifetime lifetime;
};

/// Fills the category data from that argument.
class GameCategorySceneAssetTask final : public Resource, public ISceneAssetTask {
public:
    std::optional<Task<>> TryGetLoadingTask(const ISceneLoadingArgumentGetter& arguments,
                                            const Lifetime& sceneLifetime) override;
    std::optional<Task<>> GetSceneAssetTask() override { return std::nullopt; }
};

/// The one lifetime of all opened categories. Once ended, it stays so for the run.
class GameCategoryLifetime final : public Component {
public:
    static void Describe(Type<GameCategoryLifetime>& type) { type.Method("Terminate", &Terminate); }

    static Lifetime GetLifetime();
    static void Terminate();
};

struct IGameCategoryOpener {
    virtual ~IGameCategoryOpener() = default;
    virtual void Open(const IGameCategory& category) = 0;
};

/// Opens a scene with a category's games as its argument.
class GameCategoryOpener final : public Component, public IGameCategoryOpener {
public:
    static void Describe(Type<GameCategoryOpener>& type) { type.Field("_scene", &GameCategoryOpener::_scene); }

    void Open(const IGameCategory& category) override;

private:
    SceneType _scene = SceneType::None;
};

/// Opens its category when that is selected.
class GameCategoryOpenerFacade final : public Component {
public:
    static void Describe(Type<GameCategoryOpenerFacade>& type);

private:
    void OnEnabled() override { ListenWhileEnabled(_selectedNotifier->OnSelected, &GameCategoryOpenerFacade::Open); }

    void Open() const;

    Handle<ISelectedNotifier> _selectedNotifier;
    Asset<IGameCategory> _gameCategory;
    Handle<IGameCategoryOpener> _gameCategoryOpener;
};

/// Takes the click of a button for a selection.
class ScrollelementStateNotifier final : public Component, public ISelectedNotifier {
public:
    static void Describe(Type<ScrollelementStateNotifier>& type);

    void Notify() const { OnSelected.Raise(); }

private:
    void OnEnabled() override;

    Handle<Button> _button;
};

}  // namespace Morwick
