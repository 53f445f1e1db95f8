// Loading DLLs and finding their exports, where a failure is the end of the program.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/handle.h"
#include "platform/modules.h"

namespace standin {

inline platform::UniqueLibrary LoadOrThrow(const std::string& path) {
  platform::UniqueLibrary library(LoadLibraryA(path.c_str()));
  if (!library) throw std::runtime_error("cannot load " + path);
  return library;
}

template <class Pointer>
Pointer Export(HMODULE module, const char* name) {
  const auto found = platform::FindExport<Pointer>(module, name);
  if (!found) throw std::runtime_error(std::string("no export ") + name);
  return found;
}

}
