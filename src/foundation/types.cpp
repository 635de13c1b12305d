/*
 * Enters the foundation's types in the `TypeRegistry` that the caller passes in. One public
 * function runs four private helpers, each of which lists the types of one area. A type is named
 * here as a template argument, so its header has to be included above. No state is kept here, and
 * the helpers don't use each other's results.
 */
#include "foundation/bezier.h"
#include "foundation/connectivity.h"
#include "foundation/content_data.h"
#include "foundation/movement.h"
#include "foundation/particles.h"
#include "foundation/property.h"
#include "foundation/scene_utilities.h"
#include "foundation/screen_ratio.h"
#include "foundation/timers.h"
#include "foundation/ui/adapters.h"
#include "foundation/ui/animations.h"
#include "foundation/ui/drop.h"
#include "foundation/ui/item_factories.h"
#include "foundation/ui/linear_scroll.h"
#include "foundation/ui/percent_renderers.h"
#include "foundation/ui/round_scroll.h"
#include "foundation/ui/touch.h"
#include "runtime/core/library_types.h"

namespace Morwick {

namespace {

void RegisterUtilities(TypeRegistry& types) {
    types.Add<Bezier, BezierPath, ScreenRatioType, TransformProperty, Common::InternetConnectionChecker>();
    types.Add<AlphabetData, StringNumbersData>();
    types.Add<CameraAlignment, CameraZoom, ItemMovementBorder, ItemMovementInArea>();
    types.Add<Timer, WaitingObject, DelayAppear>();
    // The qualifier tells this `LoopScaler` from the one that `RegisterWidgetTools` adds.
    types.Add<StarParticlesPlayer, ParticleSoundPlayer, Particles::LoopScaler, ScreenParticles>();
    types.Add<DontDestroyOnLoad, CanvasRenderOrderSetter, TextureUnloader, AnimationUnloader, TextureWatermarker>();
}

void RegisterPointerTools(TypeRegistry& types) {
    types.Add<DragEvents, DragHandler, DragParentChanger, DragRaycastBlockDisabler, DragScaler>();
    types.Add<BaseDropHandler, DroppableObject, DropMovement, CancelledDropMover, DroppedParentSetter,
              CollisionDropHandler>();
    types.Add<DisableSimulateMouseAsTouch, MultiTouch, PointerHoverHandler, RaycastObstacle>();
}

void RegisterWidgetTools(TypeRegistry& types) {
    // The first two wrap a widget, while the other two work on another `IText`, which may itself
    // be one of these adapters.
    types.Add<RichText, InputFieldText, LocalizationText, ReadOnlyValueText>();
    types.Add<ImagePicture, SpriteRendererPicture, PicturePresenter, RawImageTexture>();
    types.Add<ImageMaterial, SpriteRendererMaterial>();
    // `RichTextColor` and `TextColor` both colour a `Label` but describe it under different field
    // names, `_component` and `_text`, so one can't stand in for the other in scene data.
    types.Add<ImageColor, SpriteRendererColor, RichTextColor, TextColor, CameraBackgroundColor>();
    // The abstract base `Activator` isn't listed. The three activators differ in what they switch:
    // a component, their own object or a control.
    types.Add<BehaviourActivator, SceneObjectActivator, SelectableActivator, ItemInstanceCreator>();
    types.Add<SpriteFader, LoopScaler, PendingAnimation, ShowHidePosition, Appearance, AppearanceY>();
    types.Add<PercentImageRenderer, PercentTextRenderer>();
    // In C++ these three are other names for `RichText`, `ImagePicture` and `ImageMaterial`, which
    // are added above. The compiler sees no separate type, so the second name has to be given as
    // text.
    types.Alias<NormalText>("NormalText");
    types.Alias<SVGImagePicture>("SVGImagePicture");
    types.Alias<SvgImageMaterial>("SvgImageMaterial");
}

void RegisterScrollers(TypeRegistry& types) {
    types.Add<ScrollHandler, ScrollEndSequence, BaseScrollConfiguration>();
    types.Add<ScrollConfiguration, ScrollContentsPlacer, InfiniteScrollInitializer, ScrollMoveBehaviour,
              ScrollInertiaBehaviour, ScrollSnapBehaviour, ScrollDirectionSnapBehaviour, ScrollInfiniteBehaviour,
              ScrollResizeBehaviour, ScrollContentFollower>();
    types.Add<RoundScrollConfiguration, CircleComponents, RoundScrollInitializer, RoundScrollMoveBehaviour,
              RoundScrollInertiaBehaviour, RoundScrollSnapBehaviour, RoundScrollInfiniteBehaviour>();
}

}  // namespace

// The helpers are local to this file, so a new group takes effect only once it is called here.
void RegisterFoundationTypes(TypeRegistry& types) {
    RegisterUtilities(types);
    RegisterPointerTools(types);
    RegisterWidgetTools(types);
    RegisterScrollers(types);
}

}  // namespace Morwick
