#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterPhonicsTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
