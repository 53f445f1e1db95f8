/*
 * Searches the import tables of a module already loaded in memory for the slot that holds a
 * function's address. FindImportSlot goes through the imported DLLs, then through the functions of
 * the matching one, where NamesFunction compares each entry. Every position in these tables is an
 * offset from the module's base, which At turns into a pointer.
 */
#include "platform/modules.h"

#include <cstring>

#include "platform/text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace platform {
namespace {

template <class Record>
Record* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<Record*>(reinterpret_cast<char*>(module) + offset);
}

bool NamesFunction(HMODULE importer, DWORD thunk, const char* function) {
  // An import by number has the top bit set: ordinal 62 is 0x8000003E.
  if (IS_INTRESOURCE(function)) return thunk == (IMAGE_ORDINAL_FLAG32 | reinterpret_cast<DWORD>(function));
  if (IMAGE_SNAP_BY_ORDINAL32(thunk)) return false;
  return std::strcmp(At<char>(importer, thunk + offsetof(IMAGE_IMPORT_BY_NAME, Name)), function) == 0;
}

}

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

void** FindImportSlot(HMODULE importer, const char* dllName, const char* function) {
  if (!importer) return nullptr;
  const auto* headers = At<IMAGE_NT_HEADERS32>(importer, At<IMAGE_DOS_HEADER>(importer, 0)->e_lfanew);
  const DWORD directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  if (directory == 0) return nullptr;

  // The loader overwrites FirstThunk with addresses, while OriginalFirstThunk keeps names and
  // ordinals. The two run in parallel, so an index found in one gives the slot in the other.
  for (auto* dll = At<IMAGE_IMPORT_DESCRIPTOR>(importer, directory); dll->OriginalFirstThunk; ++dll) {
    if (!EqualsNoCase(At<char>(importer, dll->Name), dllName)) continue;
    const DWORD* thunks = At<DWORD>(importer, dll->OriginalFirstThunk);
    for (size_t i = 0; thunks[i]; ++i) {
      if (NamesFunction(importer, thunks[i], function)) return At<void*>(importer, dll->FirstThunk) + i;
    }
  }
  return nullptr;
}

}
