/*
 * Replaces the pointers through which a module calls its imports, and puts them back at the end.
 * AllocationCounter is built on one such override, which leads malloc to a function that counts
 * and then allocates as usual.
 */
#include "standin/import_override.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/modules.h"

namespace standin {
namespace {

std::atomic<size_t> allocations;

void* CountedMalloc(size_t size) {
  ++allocations;
  return std::malloc(size);
}

}

void WriteSlot(void** slot, void* function) {
  DWORD protection;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = function;
  // Restores the protection found above. The last argument must point somewhere, or the call fails
  // and the page stays writable.
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}

ImportOverride::ImportOverride(HMODULE module, const char* dll, const char* name, void* replacement)
    : slot_(platform::FindImportSlot(module, dll, name)), replacement_(replacement) {
  if (!slot_) throw std::runtime_error(std::string("the module does not import ") + name);
  original_ = *slot_;
  WriteSlot(slot_, replacement);
}

ImportOverride::~ImportOverride() {
  void* present = nullptr;  // stays so when the module is gone
  // Reading the slot directly would crash once the module is unloaded; this call merely fails.
  ReadProcessMemory(GetCurrentProcess(), slot_, &present, sizeof present, nullptr);
  // If somebody else has changed the slot since, their function stays in place.
  if (present == replacement_) WriteSlot(slot_, original_);
}

AllocationCounter::AllocationCounter(HMODULE module)
    : malloc_(module, "msvcrt.dll", "malloc", CountedMalloc) {
  // The count is shared by the whole file, so a new counter has to start it again.
  allocations = 0;
}

size_t AllocationCounter::Count() const { return allocations; }

}
