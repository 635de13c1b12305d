#include "app/types.h"

#include "runtime/core/reflection.h"

namespace Morwick {

// Each is defined in its library's types.cpp.
void RegisterRuntimeTypes(TypeRegistry& types);
void RegisterFoundationTypes(TypeRegistry& types);
void RegisterStorageTypes(TypeRegistry& types);
void RegisterAssetsTypes(TypeRegistry& types);
void RegisterShellTypes(TypeRegistry& types);
void RegisterFrameworkTypes(TypeRegistry& types);
void RegisterPaintingTypes(TypeRegistry& types);
void RegisterTracingTypes(TypeRegistry& types);
void RegisterSpellingTypes(TypeRegistry& types);
void RegisterVideoTypes(TypeRegistry& types);
void RegisterPictureFillTypes(TypeRegistry& types);
void RegisterCutOutTypes(TypeRegistry& types);
void RegisterPhonicsTypes(TypeRegistry& types);
void RegisterLetterPuzzleTypes(TypeRegistry& types);
void RegisterMatchingTypes(TypeRegistry& types);
void RegisterJigsawTypes(TypeRegistry& types);
void RegisterBooksTypes(TypeRegistry& types);
void RegisterServerTypes(TypeRegistry& types);

void RegisterAllTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    static bool registered = false;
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
