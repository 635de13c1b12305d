#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterFrameworkTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
