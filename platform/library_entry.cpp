// The entry point of both DLLs.
//
// The compiler's runtime takes a thread-local slot for its exception state and never gives it back. A process
// has 1088 of them, and the runtime aborts when it gets none. So the linker leads its request through here,
// and the slot is freed once the runtime has shut down.

#include <windows.h>

using SlotAllocator = DWORD(WINAPI*)();

extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE library, DWORD reason, void* reserved);
extern const SlotAllocator kImportedTlsAlloc asm("___real__imp__TlsAlloc@0");
extern const SlotAllocator kRuntimeTlsAlloc asm("___wrap__imp__TlsAlloc@0");

namespace {

constinit DWORD runtimeSlot = TLS_OUT_OF_INDEXES;

DWORD WINAPI AllocateRuntimeSlot() { return runtimeSlot = kImportedTlsAlloc(); }

}

constinit const SlotAllocator kRuntimeTlsAlloc = AllocateRuntimeSlot;

extern "C" BOOL WINAPI LibraryEntry(HANDLE library, DWORD reason, void* reserved) {
  const BOOL result = DllMainCRTStartup(library, reason, reserved);
  if (reason == DLL_PROCESS_DETACH && runtimeSlot != TLS_OUT_OF_INDEXES) TlsFree(runtimeSlot);
  return result;
}
