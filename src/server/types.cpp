#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterServerTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
