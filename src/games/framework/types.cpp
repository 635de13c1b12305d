/*
 * Enters the framework's components and data types in the type registry, grouped by the part of
 * the program they serve. It holds no logic of its own: the includes supply the classes, and one
 * function lists them.
 */
#include "games/framework/category_opener.h"
#include "games/framework/category_screen.h"
#include "games/framework/container_models.h"
#include "games/framework/ending.h"
#include "games/framework/game_objects.h"
#include "games/framework/game_scenes.h"
#include "games/framework/game_selection.h"
#include "games/framework/mascot.h"
#include "games/framework/puzzle_models.h"
#include "games/framework/rounds.h"
#include "games/framework/sound_queue.h"
#include "games/framework/tutorial.h"
#include "runtime/core/library_types.h"

namespace Morwick {

// The types are template arguments, so a class that is renamed or removed stops the build until
// its entry follows.
void RegisterFrameworkTypes(TypeRegistry& types) {
    // Definitions
    types.Add<SkillListContainer, GameListData, VideoGameData, PopAndPeekGameData, AbcPuzzleGameData,
              ShapesPuzzleGameData, ColorsPuzzleGameData, NumberPuzzleGameData, MathPuzzleGameData,
              GameAssetContainer>();

    // Launching
    types.Add<GameSceneMapperConfig, GameSceneGroup, GameSceneAssetTask, GameBackgroundSceneAssetTask, GameOpener,
              GameRootSelector>();

    // Game scenes
    types.Add<LevelSoundPlayer, LevelSounds, GameEnder, GameCompletion>();
    types.Add<ParticlesPlayer, GameEndActions, SkillSaver, GameFinisherComponent, ObjectsDisablerOnGameEnd>();
    // SoundPairData has no entry: it is not a component but the element type of the list inside
    // DescriptionSoundContainer.
    types.Add<GameSoundPlayer, GameSoundPlayerPooling, QuestionSoundPlayer, SoundPlayerThroughAnimationTrigger,
              DescriptionSoundContainer>();
    types.Add<TutorialShower, PimbleInvoker, PimblePositioner, ReactionAnimations>();
    types.Add<SoundDrag, PositionChangerOnDrag, ClickHandler, ScalerByAspect, ObjectAppearWithScale>();

    // The catalog
    types.Add<GameDataCollection, GameCategoryConfig, Games, Game, GameGroupConfig, Category::GameCategoryConfig,
              GameInfoConfig, BaseGameDataCollection, LabelGamesCollectionInitialization>();
    // The name of an alias is a string, which the compiler does not compare with the type beside
    // it. Renaming the type leaves the string as it was.
    types.Alias<BaseGameDataGroupConfig>("BaseGameDataGroupConfig");
    types.Alias<GameTypesGroupConfig>("GameTypesGroupConfig");
    types.Add<GameComponent, GameSelector, GameIconView, GameDataTextView, GameInfoViewScheduler>();
    types.Add<GameCategorySceneAssetTask, GameCategoryLifetime, GameCategoryOpener, GameCategoryOpenerFacade,
              ScrollelementStateNotifier>();
    types.Add<GamesLoader, BackgroundConfig, BackgroundLoader, SideBarLoader>();
}

}  // namespace Morwick
