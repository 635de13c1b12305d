#pragma once

#include "games/framework/game_data.h"

/// Turns a game's assets model into its loaded model, and holds the assets of one game at a time.
namespace Morwick::GamesModelsCollection {

/// Completes at once for the cached game and for a member of it, and joins a load of the same game that is under way.
/// Otherwise it disposes what is cached and then loads. A load that fails gives back what it had got, and caches
/// nothing.
Task<LoadedModelPtr> GetGameLoadedModelAsync(AssetsModelPtr gameModelToLoad);

}  // namespace Morwick::GamesModelsCollection
