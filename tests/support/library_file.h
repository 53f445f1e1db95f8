// Looks into a loaded DLL as the simulator and the configuration program do.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class LibraryFile {
 public:
  explicit LibraryFile(HMODULE module) : module_(module) {}

  // In alphabetical order; one that has only an ordinal is an empty name at the end.
  std::vector<std::string> Exports() const;

  // The DLLs that it imports and Windows does not bring.
  std::vector<std::string> ForeignImports() const;

  // Empty when there is none such.
  std::string Resource(const char* type, const char* name) const;

 private:
  HMODULE module_;
};
