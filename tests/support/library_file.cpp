#include "tests/support/library_file.h"

#include <set>

namespace {

template <class Record>
const Record* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<const Record*>(reinterpret_cast<const char*>(module) + offset);
}

template <class Record>
const Record* Directory(HMODULE module, int entry) {
  const auto* headers = At<IMAGE_NT_HEADERS32>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  return At<Record>(module, headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
}

}

std::vector<std::string> LibraryFile::Exports() const {
  const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(module_, IMAGE_DIRECTORY_ENTRY_EXPORT);
  std::vector<std::string> names(exports->NumberOfFunctions);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    names[i] = At<char>(module_, At<DWORD>(module_, exports->AddressOfNames)[i]);
  }
  return names;
}

std::vector<std::string> LibraryFile::ForeignImports() const {
  const std::set<std::string> ofWindows = {"comctl32.dll", "dinput8.dll", "gdi32.dll", "gdiplus.dll",
                                           "kernel32.dll", "msvcrt.dll",  "user32.dll"};
  std::vector<std::string> foreign;
  for (const auto* dll = Directory<IMAGE_IMPORT_DESCRIPTOR>(module_, IMAGE_DIRECTORY_ENTRY_IMPORT); dll->Name;
       ++dll) {
    std::string name = At<char>(module_, dll->Name);
    CharLowerA(name.data());
    if (!ofWindows.contains(name)) foreign.push_back(name);
  }
  return foreign;
}

std::string LibraryFile::Resource(const char* type, const char* name) const {
  const HRSRC found = FindResourceA(module_, name, type);
  if (!found) return {};
  return {static_cast<const char*>(LockResource(LoadResource(module_, found))),
          SizeofResource(module_, found)};
}
