#include "runtime/audio/audio_source.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/mesh_renderer.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/scene/rect_transform.h"

namespace Morwick {

void RegisterRuntimeTypes(TypeRegistry& types) {
    types.Add<RectTransform, AudioSource>();
    types.Add<Camera, SortingGroup, SpriteRenderer, SpriteMask, MeshRenderer, LineRenderer, ParticleSystem>();
    types.Add<Shader, Material>();
}

}  // namespace Morwick
