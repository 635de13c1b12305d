#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterFoundationTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
