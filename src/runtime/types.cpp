#include "runtime/audio/audio_source.h"
#include "runtime/scene/rect_transform.h"

namespace Morwick {

void RegisterRuntimeTypes(TypeRegistry& types) { types.Add<RectTransform, AudioSource>(); }

}  // namespace Morwick
