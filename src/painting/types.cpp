#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterPaintingTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
