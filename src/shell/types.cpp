#include "runtime/core/reflection.h"
#include "shell/audio/audio_pooling.h"
#include "shell/audio/menu_audio.h"
#include "shell/audio/ui_sounds.h"
#include "shell/menu/captions.h"
#include "shell/menu/carousel.h"
#include "shell/menu/game_list.h"
#include "shell/menu/menu_effects.h"
#include "shell/menu/scenery.h"
#include "shell/menu/snapping_carousel.h"
#include "shell/menu/swipe_list.h"
#include "shell/scenes/plain_openers.h"
#include "shell/scenes/scene_info.h"
#include "shell/scenes/scene_openers.h"
#include "shell/scenes/scene_tasks.h"
#include "shell/scenes/switch_watchers.h"
#include "shell/scrolling/scroll_item.h"

namespace Morwick {

void RegisterShellTypes(TypeRegistry& types) {
    // Scene flow
    types.Add<SceneInfoConfig, SceneGroupConfig, SceneGroupListConfig, ScenesAndTaskPairConfig,
              SceneLoadingTaskConfig>();
    types.Add<RaycastTransition, SceneTransitionHistory>();
    types.Add<SceneOpener, SimpleSceneOpener, MainMenuOpener, ParentalZoneOpener>();
    types.Add<SceneList, OpeningScene, Splash, MainMenu>();

    // Sound
    types.Add<UISoundConfig, UISoundPlayer, UISound, UISoundEventSender, AudioPooling, MusicPlayer, SoundPlayer>();

    // Menus
    types.Add<ScrollArea, ScrollList, ScrollComponentState, Scroll, ScrollComponentClickHandler>();
    types.Add<PivotRotation, TextRotation, TextOnACircle, TextWarping>();
    types.Add<SceneStartEffect, EffectSceneTransitionToSubMenu, MainMenuImageTouchSwitcher, SceneTransitionEffect>();
    types.Add<CameraMover, ParallaxEffector, HeroAnimations>();
    types.Add<CategoryIDContainer, ScrollClick, LogSenderScroll>();
    types.Add<ScrollIDContainer, HorizontalScrollLerp, ScrollTextFixer, ScrollLerpSoundPlayer>();
    types.Add<HorizontalSwipeSimulation, HorizontalMenuComponent, VerticalMenuComponent, MenuComponentsContainer>();
    types.Add<GameViewItem, GameComponentFactory, GameViewItemFactoryFacade>();
    types.Add<GameCategorySetter, ScrollSizeChanger, CategoryContainerType>();
}

}  // namespace Morwick
