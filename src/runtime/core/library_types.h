/*
 * Gives each library one registration function, so that a caller can fill a registry without
 * including the libraries' own headers. Each function adds to the registry it is handed and
 * returns nothing.
 */
#pragma once

namespace Morwick {

// References need only this forward declaration; a source file that calls the registry's methods
// needs its full definition.
class TypeRegistry;

// Each library lists its classes in its own types.cpp, and RegisterAllTypes() calls these in this order.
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

}  // namespace Morwick
