#include "painting/controls.h"
#include "painting/drawing_input.h"
#include "painting/filters/binders.h"
#include "painting/filters/interpolators.h"
#include "painting/filters/materials.h"
#include "painting/filters/point_lists.h"
#include "painting/filters/randomizers.h"
#include "painting/filters/tools.h"
#include "painting/swatches.h"

namespace Morwick {
namespace Tintora {
namespace {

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
    types.Add<RenderSwatch, RenderSwatchCB, RenderSwatchWithPointMaterial>();
}

void RegisterEngine(TypeRegistry& types) {
    types.Add<ColoringPageConfig, StreamingColoringPageConfig, BlankPageConfig, GlowColoringGameData>();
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

void RegisterPaintingTypes(TypeRegistry& types) {
    Tintora::RegisterEngine(types);
    Tintora::RegisterFilters(types);
}

}  // namespace Morwick
