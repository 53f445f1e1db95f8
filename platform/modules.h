// Finding things in the modules that are loaded in the process. Nothing here loads a module.
#pragma once

#include <windows.h>

#include <cstdint>

namespace platform {

// The DLL or program that this code is linked into.
HMODULE ThisModule();

// An export as the given pointer type; null when the module or the export is missing.
template <class Pointer>
Pointer FindExport(HMODULE module, const char* name) {
  return module ? reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

template <class Pointer>
Pointer FindExport(const char* moduleName, const char* name) {
  return FindExport<Pointer>(GetModuleHandleA(moduleName), name);
}

// A function that a module exports by number only.
template <class FunctionType>
struct OrdinalExport {
  using Function = FunctionType;

  Function* Find() const { return FindExport<Function*>(module, MAKEINTRESOURCEA(ordinal)); }

  const char* module;
  WORD ordinal;
};

// The slot through which a module calls a function of another DLL, or null. As for GetProcAddress, the
// function is a name or MAKEINTRESOURCEA(ordinal).
void** FindImportSlot(HMODULE importer, const char* dllName, const char* function);

}
