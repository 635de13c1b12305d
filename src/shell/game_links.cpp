#include "shell/game_links.h"

#include "games/framework/game_loader.h"
#include "games/framework/game_scenes.h"

namespace Morwick::GameLinks {

void Launch(const Asset<BaseGameData>& game) { GameLoader::TryLoadGame(game); }

CategoryType CategoryOf(const BaseGameData& game) { return game.GetCategoryType(); }

Asset<Sprite> IconOf(const BaseGameData& game) { return game.GameIcon(); }

bool IsGameScene(SceneType scene) { return GameSceneMapperFactory::GetInstance()->IsGameScene(scene); }

}  // namespace Morwick::GameLinks
