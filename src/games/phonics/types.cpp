/*
 * Adds the phonics puzzle's concrete classes to the type registry, each of them final.
 */
#include "games/phonics/phonics.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterPhonicsTypes(TypeRegistry& types) {
    using namespace Phonics;
    types.Add<LetterTextChanger, TextContainer, ItemsInstantiater, ItemPlacedSoundsPlayer, ButtonsActivator>();
}

}  // namespace Morwick
