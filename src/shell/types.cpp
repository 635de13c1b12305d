#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterShellTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
