#include "platform/paths.h"

#include <windows.h>

namespace platform {
namespace {

template <class Char>
std::basic_string<Char> ReadVariable(const Char* name, DWORD(WINAPI* read)(const Char*, Char*, DWORD)) {
  std::basic_string<Char> value(read(name, nullptr, 0), Char{});
  const DWORD length = read(name, value.data(), value.size());
  value.resize(length < value.size() ? length : 0);
  return value;
}

}

// Without a backslash rfind gives the largest size, and one more than that is 0.
std::string FolderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('\\') + 1)); }
std::wstring FolderOf(std::wstring_view path) { return std::wstring(path.substr(0, path.rfind('\\') + 1)); }

std::string FileNameOf(std::string_view path) { return std::string(path.substr(path.rfind('\\') + 1)); }
std::wstring FileNameOf(std::wstring_view path) { return std::wstring(path.substr(path.rfind('\\') + 1)); }

std::string FolderNameOf(std::string_view path) {
  const size_t last = path.rfind('\\');
  if (last == path.npos || path.find('\\') == last) return {};
  return FileNameOf(path.substr(0, last));
}

std::string EnvironmentValue(const char* name) { return ReadVariable(name, GetEnvironmentVariableA); }
std::wstring EnvironmentValue(const wchar_t* name) { return ReadVariable(name, GetEnvironmentVariableW); }

std::string SettingsPath(std::string_view name) {
  std::string path = EnvironmentValue("APPDATA");
  return path.empty() ? path : path.append("\\Microsoft\\FSX\\").append(name);
}

std::wstring SettingsPath(std::wstring_view name) {
  std::wstring path = EnvironmentValue(L"APPDATA");
  return path.empty() ? path : path.append(L"\\Microsoft\\FSX\\").append(name);
}

std::string SimulatorFolder() {
  char path[MAX_PATH];
  return FolderOf(std::string_view(path, GetModuleFileNameA(nullptr, path, MAX_PATH)));
}

}
