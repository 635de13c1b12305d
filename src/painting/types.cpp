/*
 * Adds the painting types to the type registry, grouped by the namespace they are used from.
 * `RegisterPaintingTypes` is the one function visible outside; it passes the same registry to four
 * helpers with internal linkage. The helpers keep no state of their own. A new painting type needs
 * its header included above and its name in one of these lists.
 */
#include "painting/coloring/questions.h"
#include "painting/coloring/screenshot.h"
#include "painting/coloring/stroke_effects.h"
#include "painting/coloring/zone.h"
#include "painting/controls.h"
#include "painting/drawing_input.h"
#include "painting/filters/binders.h"
#include "painting/filters/interpolators.h"
#include "painting/filters/materials.h"
#include "painting/filters/point_lists.h"
#include "painting/filters/randomizers.h"
#include "painting/filters/tools.h"
#include "painting/glow/dots.h"
#include "painting/glow/glow_game.h"
#include "painting/swatches.h"
#include "runtime/core/library_types.h"

namespace Morwick {
namespace Tintora {
namespace {

// Holds the steps that a brush's chain is built from, such as interpolators, binders, randomizers
// and renderers.
void RegisterFilters(TypeRegistry& types) {
    types.Add<LinearInterpolator, SplineInterpolator>();
    types.Add<IgnorePositionsCloseThanSpacing, RemoveAllTempPoints, RemoveAppliedPointsExceptLast,
              RemoveDuplicateLastInputPositions, CloneLastBasePointToPoints, DrawFirstPoint, SetFixedAlpha,
              SetLastBasePointStatus, SetLastPointReadyToApply, SetReadyAllPointsExceptLast, AlignAlongPath>();
    types.Add<BindColorToDefaultCanvasColor, BindColorToLineConfig, BindScaleToLineConfig, BindColorToScale,
              BindScaleToVelocity, BindHueOffsetToVelocity, BindSizeToSourceTexture, BindScaleToPressure>();
    types.Add<RandomColor, RandomHue, RandomRotation, RandomScale, JitterScale, JitterPosition, MoveToRandomOffset,
              RandomClippingMaskOnBegining, RandomTileTexOffsetOnBegining>();
    types.Add<SetMaterial, SetDifferentMaterials, BindMainTexToLineConfig, BindTileTexToLineConfig,
              BindTileTexToStartImage, SyncTextureRatioWithCanvas>();
    types.Add<IsDefaultColorOpaque, FloodFillFilter, CameraControllFilter>();
    // `SwatchRenderer` isn't listed because it is abstract: `MaterialFor` has no body there. Its
    // three concrete subclasses are.
    types.Add<RenderSwatch, RenderSwatchCB, RenderSwatchWithPointMaterial>();
}

// Mixes kinds of type: `MeshPool`, for one, is a component, while `SwatchShader` is a shader.
void RegisterEngine(TypeRegistry& types) {
    types.Add<ColoringPageConfig, StreamingColoringPageConfig, BlankPageConfig, GlowColoringGameData>();
    // `MeshPool::Instance` can make a pool without help from a scene, but it also takes one that
    // it finds there.
    types.Add<CanvasController, BackLayerController, OutlineLayerController, MeshPool>();
    types.Add<ScreenCameraController, TintoraRaycaster, DrawingSceneObjectController>();
    types.Add<LineConfig, Brush, SwatchShader>();
    types.Add<UndoActiveButtonController, RedoActiveButtonController, ChangeBrushOnClickController,
              ChangeColorOnClickController, ChangeLineTextureOnClickController, SetActivePageconfig,
              OpenSceneOnClickController, FullScreenButtonController, DisableToggleGraphicThenOn,
              SplitScreenCameraAspectController>();
    types.Add<BrushAlphaSliderController, BrushHueSliderController, BrushSizeSliderController,
              BrushSpacingSliderController>();
}

}  // namespace
}  // namespace Tintora

namespace Coloring {
namespace {

// Shares its name with the function in `Glowing`; the namespaces keep them apart, so the caller
// has to qualify both.
void RegisterTypes(TypeRegistry& types) {
    types.Add<PropertyContainer, ColortypeContainer, ColorContainer, ColorTypeConfig>();
    types.Add<CustomScrollRect, PropertyClickHandler, ScrollRectContainer, LockMovement, BackgroundResolution>();
    types.Add<ScrollBrush, ScrollBrushSwitcher, BrushTool, BrushShelf, ToolsSound>();
    types.Add<ColoringStorage, StartColorSetter, BrushColorChanger, ColoringQuestionPlayer, QuestionPlayer,
              QuestionContainer>();
    types.Add<PaintingZone, CompleteSound, ColoingImageTouchSwitcher, ColoringMusicPlayer, ImageSwitcher>();
    types.Add<ScreenShotPreparing, StarEffect, StarsSound, ShineDrawingDisplayer>();
}

}  // namespace
}  // namespace Coloring

namespace Glowing {
namespace {

// Some names, such as `BrushColorChanger` and `ColortypeContainer`, are listed under `Coloring`
// too. Lookup begins in the enclosing namespace, so moving a line from one function to the other
// can register a different type or fail to compile.
void RegisterTypes(TypeRegistry& types) {
    types.Add<GlowColoringAssetContainer, GlowColoringStorage, DotsTemplateInstantiater>();
    types.Add<DotsAnimator, DotsRemover, FingerPositionMover>();
    types.Add<ColortypeContainer, BrushToolsContianer, BrushColorChanger, ParticleBrushTool,
              ParticleBrushToolContainer>();
}

}  // namespace
}  // namespace Glowing

// The calls are qualified because the helpers sit in unnamed namespaces inside `Tintora`,
// `Coloring` and `Glowing`.
void RegisterPaintingTypes(TypeRegistry& types) {
    Tintora::RegisterEngine(types);
    Tintora::RegisterFilters(types);
    Coloring::RegisterTypes(types);
    Glowing::RegisterTypes(types);
}

}  // namespace Morwick
