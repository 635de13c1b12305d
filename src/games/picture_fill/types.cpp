#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterPictureFillTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
