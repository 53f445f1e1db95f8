/*
 * Converts paths between the wide characters of Windows and the code page, and finds the folders
 * that the simulator uses. ResolvedPath and PathInCodePage both rebuild a path piece by piece from
 * its root, looking up each piece in the folder built so far, so the pieces must be handled from
 * left to right. Folders are given with their final backslash, so a file name can be appended
 * directly. An empty string reports a path that could not be found or expressed.
 */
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
  // In \\srv\share\x the server ends at 5 and the share at 11, so the root has 12 characters. A
  // share with nothing after it is all root.
  const size_t server = path.find(kSeparator, 2);
  const size_t share = server == path.npos ? path.npos : path.find(kSeparator, server + 1);
  return share == path.npos ? path.size() : share + 1;
}

// Windows ignores dots and spaces at the end of a name. A name made of nothing else is left whole.
std::wstring_view WithoutTrailingDots(std::wstring_view name) {
  const size_t last = name.find_last_not_of(L". ");
  return last == name.npos ? name : name.substr(0, last + 1);
}

// The name of the entry, as its folder lists it, that the code page holds as it is (NameInCodePage). Empty
// where the folder lists no such entry, or the code page holds neither of its names; a name with wildcards
// would find another entry than its own.
std::wstring ListedNameInCodePage(const std::wstring& folder, std::wstring_view name) {
  if (name.empty() || name.find_first_of(L"*?<>\"") != name.npos) return {};
  const std::vector<FolderEntry<wchar_t>> found = ListFolder(folder + std::wstring(name));
  return found.empty() ? std::wstring() : NameInCodePage(found.front());
}

std::wstring FullPath(const std::wstring& path) {
  // Asked without a buffer, Windows counts the final null; given one, it does not. For C:\a the
  // calls give 5 and then 4, and the second trims the null away. If the first fails, the path is
  // returned as it came.
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  full.resize(full.empty() ? 0 : GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr));
  return full.empty() ? path : full;
}

template <class Char>
std::basic_string<Char> ReadVariable(const Char* name, DWORD(WINAPI* read)(const Char*, Char*, DWORD)) {
  std::basic_string<Char> value(read(name, nullptr, 0), Char{});
  const DWORD length = read(name, value.data(), value.size());
  // A missing variable gives 0 both times and so an empty value. One that grew between the calls
  // gives a length that no longer fits, and is also treated as empty.
  value.resize(length < value.size() ? length : 0);
  return value;
}

// Whole, however long it is.
std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), path.size());
    // A length equal to the buffer's size means that the path was cut off, so the buffer is
    // doubled and the call repeated. A failure gives 0 and so an empty path.
    if (length < path.size()) return path.erase(length);
    path.resize(path.size() * 2);
  }
}

}

// Without a backslash rfind gives the largest size, and one more than that is 0.
std::string FolderOf(std::string_view path) { return std::string(path.substr(0, path.rfind('\\') + 1)); }
std::wstring FolderOf(std::wstring_view path) { return std::wstring(path.substr(0, path.rfind('\\') + 1)); }

std::string FileNameOf(std::string_view path) { return std::string(path.substr(path.rfind('\\') + 1)); }
std::wstring FileNameOf(std::wstring_view path) { return std::wstring(path.substr(path.rfind('\\') + 1)); }

// C:\a\b.txt gives a. C:\b.txt has only one backslash, thus no named folder, and gives an empty
// string.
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
    if (!name.empty()) {
      const std::wstring_view given = WithoutTrailingDots(name);
      const std::wstring listed = ListedNameInCodePage(resolved, given);
      // A piece that is not listed is kept as given, so a path to a file that does not exist yet
      // still resolves. The backslash is needed at once, because the next lookup uses this text as
      // its folder.
      resolved.append(listed.empty() ? given : listed).push_back(kSeparator);
    }
    start = end + 1;
  }
  // Removes the backslash that the loop added after the last piece, unless the path came with one.
  // The root keeps its own.
  if (!full.ends_with(kSeparator) && resolved.ends_with(kSeparator) && resolved.size() > root)
    resolved.pop_back();
  return ToCodePage(resolved);
}

// Compares the text without regard to case and looks at no disk. Two spellings of one file, such
// as a short and a long name, count as different unless both went through ResolvedPath first.
bool IsSamePath(std::string_view a, std::string_view b) {
  std::wstring first = FromCodePage(a);
  std::wstring second = FromCodePage(b);
  CharUpperBuffW(first.data(), first.size());
  CharUpperBuffW(second.data(), second.size());
  return first == second;
}

std::string PathInCodePage(std::wstring_view path) {
  if (FitsCodePage(path)) return ToCodePage(path);
  const size_t root = RootLength(path);
  std::wstring named(path.substr(0, root));
  if (!FitsCodePage(named)) return {};
  // The limit is inclusive: after a final separator there is one more, empty piece, which adds
  // nothing. The loop then ends because start passes the size.
  for (size_t start = root; start <= path.size();) {
    const size_t end = std::min(path.find_first_of(L"\\/", start), path.size());
    const std::wstring_view piece = path.substr(start, end - start);
    // Only a piece that the code page cannot hold is looked up; the others stay as written, even
    // if they do not exist.
    const std::wstring listed =
        FitsCodePage(piece) ? std::wstring(piece) : ListedNameInCodePage(named, piece);
    if (listed.empty() && !piece.empty()) return {};
    named.append(listed);
    // Puts back the separator that was there, be it a slash or a backslash.
    if (end < path.size()) named.push_back(path[end]);
    start = end + 1;
  }
  return ToCodePage(named);
}

std::wstring EnvironmentValue(const wchar_t* name) { return ReadVariable(name, GetEnvironmentVariableW); }

std::string EnvironmentPath(const wchar_t* name) { return PathInCodePage(EnvironmentValue(name)); }

std::string SettingsPath(std::string_view name) {
  std::string path = PathInCodePage(SettingsPath(L""));
  // An empty folder must stay empty: with the name appended it would become a relative path and
  // lead to the current folder. The name is already in the code page, so only the folder is
  // converted.
  return path.empty() ? path : path.append(name);
}

std::wstring SettingsPath(std::wstring_view name) {
  std::wstring path = EnvironmentValue(L"APPDATA");
  return path.empty() ? path : path.append(L"\\Microsoft\\FSX\\").append(name);
}

std::string SimulatorFolder() { return PathInCodePage(FolderOf(ExecutablePath())); }

}
