#include "platform/paths.h"

#include <windows.h>

#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr wchar_t kSeparator = L'\\';

// The drive, as in C:\, or the server and share, as in \\server\share\, which no folder lists.
size_t RootLength(std::wstring_view path) {
  if (!path.starts_with(L"\\\\")) return path.size() >= 3 && path[1] == L':' ? 3 : 0;
  const size_t server = path.find(kSeparator, 2);
  const size_t share = server == path.npos ? path.npos : path.find(kSeparator, server + 1);
  return share == path.npos ? path.size() : share + 1;
}

std::wstring_view WithoutTrailingDots(std::wstring_view name) {
  const size_t last = name.find_last_not_of(L". ");
  return last == name.npos ? name : name.substr(0, last + 1);
}

// A name with wildcards would find another entry than its own. A name that the code page cannot hold as it is
// would come back from it as the nearest spelling, which names another entry or none.
std::wstring ListedName(const std::wstring& folder, std::wstring_view name) {
  std::wstring listed(name);
  if (name.empty() || name.find_first_of(L"*?<>\"") != name.npos) return listed;
  const std::vector<FolderEntry<wchar_t>> found = ListFolder(folder + listed);
  const std::wstring fitting = found.empty() ? std::wstring() : NameInCodePage(found.front());
  return fitting.empty() ? listed : fitting;
}

std::wstring FullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(full.empty() ? 0 : GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr));
  return full.empty() ? path : full;
}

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

std::string ResolvedPath(std::string_view path) {
  if (path.empty()) return {};
  const std::wstring full = FullPath(FromCodePage(path));
  const size_t root = RootLength(full);
  std::wstring resolved = full.substr(0, root);
  for (size_t start = root; start < full.size();) {
    const size_t end = std::min(full.find(kSeparator, start), full.size());
    const std::wstring_view name = std::wstring_view(full).substr(start, end - start);
    if (!name.empty()) resolved.append(ListedName(resolved, WithoutTrailingDots(name))).push_back(kSeparator);
    start = end + 1;
  }
  if (!full.ends_with(kSeparator) && resolved.ends_with(kSeparator) && resolved.size() > root)
    resolved.pop_back();
  return ToCodePage(resolved);
}

bool IsSamePath(std::string_view a, std::string_view b) {
  std::wstring first = FromCodePage(a);
  std::wstring second = FromCodePage(b);
  CharUpperBuffW(first.data(), first.size());
  CharUpperBuffW(second.data(), second.size());
  return first == second;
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
