/*
 * Carries the games of a selected category into the next scene. A selection reaches the opener
 * through the facade; the opener stores the games and the shared lifetime as a scene argument and
 * starts the load. The asset task then looks for that argument and fills GameCategoryData from it.
 */
#include "games/framework/category_opener.h"

#include "runtime/widgets/button.h"
#include "shell/scenes/scene_loader.h"

namespace Morwick {

namespace {

struct CategoryLifetime {
    std::shared_ptr<LifetimeDefinition> definition = LifetimeDefinition::FromEternal();
};

}  // namespace

Task<GameIcons> GameIconLoader::LoadAsync(const GameHandles& games, const Lifetime& /*lifetime*/) {
    GameIcons icons;
    for (const auto& game : games) icons.emplace_back(game, Maybe<Asset<Sprite>>());
    return TaskFromResult(std::move(icons));
}

// Takes its parameters by value: the coroutine frame owns them, so the references given to
// LoadAsync stay valid while it is suspended. The previous icons remain in place until the new
// ones have arrived.
Task<> GameCategoryData::SetGameAndIconsAsync(GameHandles games, Lifetime lifetime) {
    _currentGameIcons = co_await GameIconLoaderFactory::GetInstance().LoadAsync(games, lifetime);
}

std::optional<Task<>> GameCategorySceneAssetTask::TryGetLoadingTask(const ISceneLoadingArgumentGetter& arguments,
                                                                    const Lifetime& /*sceneLifetime*/) {
    const auto* argument = arguments.TryGet<GameCategorySceneAssetArgument>(GameCategorySceneAssetArgument::Key);
    // Without the argument there is nothing to load, and the category data keeps what it had.
    if (!argument) return std::nullopt;
    return GameCategoryData::GetInstance().SetGameAndIconsAsync(argument->games, argument->lifetime);
}

Lifetime GameCategoryLifetime::GetLifetime() { return PerRun<CategoryLifetime>().definition; }

// The ended definition isn't replaced, so categories opened afterwards receive a lifetime that is
// already over.
void GameCategoryLifetime::Terminate() { PerRun<CategoryLifetime>().definition->Terminate(); }

void GameCategoryOpener::Open(const IGameCategory& category) {
    const GameCategorySceneAssetArgument argument{category.Games(), GameCategoryLifetime::GetLifetime()};
    // Must come before Load, so that the argument is there when the scene's tasks look for it. One
    // key serves all categories, so the latest replaces the one before.
    SceneLoadingArgumentsSingleton::GetInstance().AddOrUpdate(GameCategorySceneAssetArgument::Key, argument);
    SceneLoaderFactory::GetInstance().Load(_scene);
}

void GameCategoryOpenerFacade::Describe(Type<GameCategoryOpenerFacade>& type) {
    type.Field("_selectedNotifier", &GameCategoryOpenerFacade::_selectedNotifier)
        .Field("_gameCategory", &GameCategoryOpenerFacade::_gameCategory)
        .Field("_gameCategoryOpener", &GameCategoryOpenerFacade::_gameCategoryOpener);
}

void GameCategoryOpenerFacade::Open() const {
    if (!_gameCategory) throw MissingObjectError("There is no category to open");
    _gameCategoryOpener->Open(*_gameCategory);
}

void ScrollelementStateNotifier::Describe(Type<ScrollelementStateNotifier>& type) {
    type.Field("_button", &ScrollelementStateNotifier::_button);
}

void ScrollelementStateNotifier::OnEnabled() {
    ListenWhileEnabled(_button->OnClick, &ScrollelementStateNotifier::Notify);
}

}  // namespace Morwick
