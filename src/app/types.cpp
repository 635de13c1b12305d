/*
 * Passes the one TypeRegistry to each library's registering function, once in a process.
 */
#include "app/types.h"

#include "runtime/core/library_types.h"
#include "runtime/core/reflection.h"

namespace Morwick {

void RegisterAllTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    static bool registered = false;
    // The old value is false on the first call, which goes on, and true on later ones, such as
    // from a second App. The flag is set first, so a registration that throws isn't tried again.
    if (std::exchange(registered, true)) return;
    RegisterRuntimeTypes(types);
    RegisterFoundationTypes(types);
    RegisterStorageTypes(types);
    RegisterAssetsTypes(types);
    RegisterShellTypes(types);
    RegisterFrameworkTypes(types);
    RegisterPaintingTypes(types);
    RegisterTracingTypes(types);
    RegisterSpellingTypes(types);
    RegisterVideoTypes(types);
    RegisterPictureFillTypes(types);
    RegisterCutOutTypes(types);
    RegisterPhonicsTypes(types);
    RegisterLetterPuzzleTypes(types);
    RegisterMatchingTypes(types);
    RegisterJigsawTypes(types);
    RegisterBooksTypes(types);
    RegisterServerTypes(types);
}

}  // namespace Morwick
