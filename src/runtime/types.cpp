#include "runtime/scene/rect_transform.h"

namespace Morwick {

void RegisterRuntimeTypes(TypeRegistry& types) { types.Add<RectTransform>(); }

}  // namespace Morwick
