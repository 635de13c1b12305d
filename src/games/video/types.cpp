#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterVideoTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
