#include "shell/game_links.h"

#include "games/framework/game_loader.h"
#include "games/framework/game_scenes.h"

namespace Morwick::GameLinks {

void Launch(const Asset<BaseGameData>& /*game*/) { throw InvalidOperationError("There are no games yet"); }

CategoryType CategoryOf(const BaseGameData& game) { return game.GetCategoryType(); }

Asset<Sprite> IconOf(const BaseGameData& game) { return game.GameIcon(); }

bool IsGameScene(SceneType /*scene*/) { return false; }

}  // namespace Morwick::GameLinks
