#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterBooksTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
