/*
 * Registers the runtime's components and library types with the TypeRegistry it is given, from
 * graphics and animation through UI to physics and widgets. It is a single pass with no branches
 * and no state of its own, so whatever it adds lives in the caller's registry. Every header that
 * declares a registered type is pulled in here, which makes this one of the few places that
 * depends on nearly all runtime modules.
 */
#include "runtime/animation/animator.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/library_types.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/mesh_renderer.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/input/input.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/services/localization.h"
#include "runtime/text/label.h"
#include "runtime/ui/backdrop.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/flatten.h"
#include "runtime/ui/image.h"
#include "runtime/ui/layout.h"
#include "runtime/video/video_player.h"
#include "runtime/widgets/button.h"
#include "runtime/widgets/scroll_bar.h"
#include "runtime/widgets/scroll_view.h"
#include "runtime/widgets/slider.h"
#include "runtime/widgets/text_input.h"
#include "runtime/widgets/toggle.h"

namespace Morwick {

void RegisterRuntimeTypes(TypeRegistry& types) {
    types.Add<RectTransform, AudioSource, VideoPlayer>();
    types.Add<Camera, SortingGroup, SpriteRenderer, SpriteMask, MeshRenderer, LineRenderer, ParticleSystem>();
    types.Add<Shader, Material>();
    types.Add<Animator, AnimationStates, AnimationClip>();
    types.Add<Canvas, CanvasGroup, Image, Mask, Label, LabelRenderer, TextStyle, Translations>();
    // Backdrop declares no Describe of its own, unlike Canvas and CanvasGroup, yet goes in by the
    // same call.
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, SizeFitter, Backdrop>();
    types.Add<FlattenWhileMoving>();
    types.Add<SceneInput, BoxCollider, CircleCollider, PolygonCollider, EdgeCollider, Body>();
    types.Add<Button, Toggle, ToggleGroup, Slider, TextInput, ScrollView, ScrollBar>();
}

}  // namespace Morwick
