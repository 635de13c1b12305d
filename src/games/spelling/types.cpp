#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterSpellingTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
