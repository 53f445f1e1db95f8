// Owners of Windows handles.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace platform {

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

// Owns a handle of a pointer type and gives it to Release at the end.
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueHandle = Owned<HANDLE, CloseHandle>;
using UniqueLibrary = Owned<HMODULE, FreeLibrary>;

// For the functions that fail with INVALID_HANDLE_VALUE rather than null.
inline HANDLE ValidOrNull(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

}
