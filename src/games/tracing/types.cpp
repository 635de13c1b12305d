#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterTracingTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
