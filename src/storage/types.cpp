/*
 * Registers nothing: the function takes the registry and leaves it unchanged.
 */
#include "runtime/core/library_types.h"
#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterStorageTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
