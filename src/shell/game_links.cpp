/*
 * Passes the shell's questions about games on to the games framework, and opens a game on request.
 * Opening may first go through a validation, which gets the opening as a callback. Both ways end
 * in `GameLinks::Launch`.
 */
#include "shell/game_links.h"

#include <algorithm>
#include <set>

#include "games/framework/game_loader.h"
#include "games/framework/game_scenes.h"
#include "games/framework/game_selection.h"
#include "runtime/scene/content.h"
#include "shell/popups/connectivity.h"
#include "shell/popups/open_game.h"

namespace Morwick {

namespace GameLinks {

void Launch(const Asset<BaseGameData>& game) { GameLoader::TryLoadGame(game); }

CategoryType CategoryOf(const BaseGameData& game) { return game.GetCategoryType(); }

Asset<Sprite> IconOf(const BaseGameData& game) { return game.GameIcon(); }

bool IsGameScene(SceneType scene) {
    const auto sceneMap = GameSceneMapperFactory::GetInstance();
    // Without a scene mapper no scene counts as a game scene.
    return sceneMap && sceneMap->IsGameScene(scene);
}

int CountGamesFor(StatisticSkillType skill) {
    const auto catalog = Content::Load<GameCategoryConfig>("Game Category Config");
    // A game that is in two lists is credited only once.
    std::set<Asset<BaseGameData>> games;
    // The categories come from the enum's own table, so a new category is counted without a change
    // here. A game listed under two categories goes into the set twice but adds 1 to the result.
    for (const auto& entry : EnumTableOf<CategoryType>().entries) {
        for (const auto& game : catalog->GetCurrentGameCollection(static_cast<CategoryType>(entry.value))->Games()) {
            // A game with no skills asset trains nothing and is passed over.
            if (game->Skills() && std::ranges::count(game->Skills()->Skills(), skill) > 0) games.insert(game);
        }
    }
    return static_cast<int>(games.size());
}

}  // namespace GameLinks

void OpenGame::Describe(Type<OpenGame>& type) {
    type.Field("_gameSelector", &OpenGame::_gameSelector)
        .Field("_validation", &OpenGame::_validation)
        .Field("_game", &OpenGame::_game)
        .Method("TryOpen", &OpenGame::TryOpen)
        .Method("Open", &OpenGame::Open);
}

void OpenGame::TryOpen() {
    // With no validation set, the game opens at once.
    if (!_validation) return Open();
    // The callback holds a handle and tests it, because the component may be gone by the time the
    // validation answers.
    const auto open = [self = Handle(this)] {
        if (self) self->Open();
    };
    _validation->Validate(open, {});
}

void OpenGame::Open() {
    // With no game set, the call does nothing.
    if (_game) GameLinks::Launch(_game);
}

void OpenGame::OnEnabled() { ListenWhileEnabled(_gameSelector->OnGameSelected, &OpenGame::OnSelected); }

}  // namespace Morwick
