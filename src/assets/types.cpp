#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterAssetsTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
