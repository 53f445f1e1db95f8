// Changes what a loaded DLL gets from Windows, from outside and without its knowledge.
#pragma once

#include <windows.h>

#include <cstddef>

namespace standin {

// Writes an entry of a table of functions, read-only as that may be.
void WriteSlot(void** slot, void* function);

// Sends a module's calls of one imported function elsewhere, until the end of this object or of the module.
// Throws when the module does not import that function.
class ImportOverride {
 public:
  template <class Function>
  ImportOverride(HMODULE module, const char* dll, const char* name, Function* replacement)
      : ImportOverride(module, dll, name, reinterpret_cast<void*>(replacement)) {}
  ImportOverride(HMODULE module, const char* dll, const char* name, void* replacement);
  ~ImportOverride();
  ImportOverride(const ImportOverride&) = delete;
  ImportOverride& operator=(const ImportOverride&) = delete;

 private:
  void** slot_;
  void* original_;
  void* replacement_;
};

// Counts a module's allocations. One counter exists at a time.
class AllocationCounter {
 public:
  explicit AllocationCounter(HMODULE module);

  size_t Count() const;

 private:
  ImportOverride malloc_;
};

}
