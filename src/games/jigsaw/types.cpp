#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterJigsawTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
