#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterCutOutTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
