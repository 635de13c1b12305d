#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterMatchingTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
