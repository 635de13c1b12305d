/*
 * Hands the shell's component and configuration classes to the type registry in one function,
 * grouped by area. Classes such as `SceneOpener` give their field and method names in a static
 * `Describe`, so this list holds nothing but types. Interfaces such as `ISceneGroup` and
 * `IScrollItem` are not in it, nor is `SceneLoadingTaskGetter`, which is built in code with
 * constructor arguments.
 */
#include "runtime/core/library_types.h"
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
#include "shell/parents/languages.h"
#include "shell/parents/links.h"
#include "shell/parents/parental_gate.h"
#include "shell/parents/parents_zone.h"
#include "shell/parents/prompts.h"
#include "shell/popups/connectivity.h"
#include "shell/popups/open_game.h"
#include "shell/popups/panel_popups.h"
#include "shell/popups/popup_buttons.h"
#include "shell/scenes/plain_openers.h"
#include "shell/scenes/scene_info.h"
#include "shell/scenes/scene_openers.h"
#include "shell/scenes/scene_tasks.h"
#include "shell/scenes/switch_watchers.h"
#include "shell/scrolling/infinite_scroll.h"
#include "shell/scrolling/scroll_item.h"
#include "shell/scrolling/vertical_scroll_lerp.h"

namespace Morwick {

// A class added to the shell for use in content needs its header above and its name in one of
// these calls. A derived class is named beside its base, as `UI_InfiniteScroll` is beside
// `InfiniteScroll`.
void RegisterShellTypes(TypeRegistry& types) {
    // Scene flow
    types.Add<SceneInfoConfig, SceneGroupConfig, SceneGroupListConfig, ScenesAndTaskPairConfig,
              SceneLoadingTaskConfig>();
    // Both learn of a switch through signals alone and hold no link to the loader.
    types.Add<RaycastTransition, SceneTransitionHistory>();
    // The last three don't derive from `SceneOpener`. They are components of their own that call
    // its static `OpenScene`, so each is listed by itself.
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
    types.Add<HorizontalScrollLerp, ScrollTextFixer, ScrollLerpSoundPlayer>();
    types.Add<HorizontalSwipeSimulation, HorizontalMenuComponent, VerticalMenuComponent, MenuComponentsContainer>();
    types.Add<GameViewItem, GameComponentFactory, GameViewItemFactoryFacade>();
    types.Add<GameCategorySetter, ScrollSizeChanger, CategoryContainerType>();
    // Pop-ups
    types.Add<BasePopup, PopupCollection, PopupScaler, TimerPopup, PopupCloser, OpenGame, PlayAndPauseIconsSwitcher>();
    types.Add<InternetPopupHandler, InternetTurnedOffPopup, InternetViaMobileDataPopup>();

    // For parents
    types.Add<ParentalGateInstantiaters, ParentalGateCreator, NumberChooser>();
    types.Add<Switcher, SkillProgressShower, WindowOpener, WebLinksOpener, PlayStoreOpener, MoreAppsOpener>();
    // `VerticalScrollLerp`, registered further down, refers to a `LanguageDataContainer` asset and
    // asks it which item to open on.
    types.Add<LanguageDataContainer, LanguageSetter, LanguagePopupOpener>();
    types.Add<RateUsInstantiater, RateusController, SessionCounter, MoreAppDisplayer>();

    // Lists
    types.Add<ScrollIDContainer, VerticalScrollLerp, InfiniteScroll, UI_InfiniteScroll>();
}

}  // namespace Morwick
