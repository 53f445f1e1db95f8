// GDI+, with the headers it needs before it. The simulator has started it; we neither start nor stop it.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <memory>

namespace platform {

inline constexpr float kScreenDotsPerInch = 96;

struct GdiPlusDeleter {
  GdiPlusDeleter() = default;
  template <class Object>
  GdiPlusDeleter(std::default_delete<Object>) {}

  // GDI+ takes its objects' memory along when it is shut down, and from then on refuses to make new ones.
  void operator()(auto* object) const {
    if (Gdiplus::Matrix().GetLastStatus() != Gdiplus::GdiplusNotInitialized) delete object;
  }
};

// Owns a GDI+ object that may live until the DLL is unloaded, when the simulator may have shut GDI+ down.
template <class Object>
using GdiPlusPtr = std::unique_ptr<Object, GdiPlusDeleter>;

}
