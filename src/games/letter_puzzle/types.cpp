#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterLetterPuzzleTypes(TypeRegistry& /*types*/) {}

}  // namespace Morwick
