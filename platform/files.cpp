/*
 * Reads, replaces, revises and lists files. The 8-bit overloads convert their path and leave the
 * work to the wide ones. ReplaceWholeFile writes a complete new file beside the old one and moves
 * it into place. ReviseFile lets a caller edit a draft, and passes the result to ReplaceWholeFile
 * if it has changed.
 */
#include "platform/files.h"

#include "platform/handle.h"
#include "platform/text.h"

namespace platform {
namespace {

// Differs from the ".new" of ReplaceWholeFile, so a draft and a replacement of the same file never
// share a name.
constexpr char kCopySuffix[] = ".draft";

enum class Flush { No, ToDisk };

// A short write counts as a failure, as does a flush that fails. CREATE_ALWAYS empties whatever an
// earlier run left under the name. The handle closes on return, before callers move, read or
// delete the file.
bool WriteNewFile(const std::wstring& path, std::string_view content, Flush flush) {
  const UniqueHandle file(ValidOrNull(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
  DWORD written = 0;
  return file && WriteFile(file.get(), content.data(), content.size(), &written, nullptr) &&
         written == content.size() && (flush == Flush::No || FlushFileBuffers(file.get()));
}

bool IsMarkedReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // The failure value has every bit set, the read-only bit among them, so without the first test a
  // missing file would pass for a read-only one.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// A backup that cannot be made does not stop the save: the file itself is never at risk.
void BackUp(const std::wstring& path) {
  // Uses the default Backup::None, so making a backup does not call for another.
  if (const auto previous = ReadWholeFile(path)) ReplaceWholeFile(path + L".bak", *previous);
}

}

bool Exists(const std::string& path) { return Exists(FromCodePage(path)); }
bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::optional<uint64_t> LastWriteTime(const std::string& path) { return LastWriteTime(FromCodePage(path)); }

std::optional<uint64_t> LastWriteTime(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA status;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &status)) return std::nullopt;
  // The two halves form one 64-bit number: a high part of 1 and a low part of 5 give 4294967301.
  return uint64_t{status.ftLastWriteTime.dwHighDateTime} << 32 | status.ftLastWriteTime.dwLowDateTime;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  return ReadWholeFile(FromCodePage(path));
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  // Sharing for writing lets the file be opened even while another program has it open to write.
  const UniqueHandle file(
      ValidOrNull(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
  std::string content;
  LARGE_INTEGER size;
  // In a 32-bit process a size that gets past max_size fits in LowPart, so the resize below loses
  // nothing.
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > content.max_size()) return std::nullopt;

  content.resize(size.LowPart);
  DWORD read = 0;
  // A file that has shrunk since its size was asked gives fewer bytes, and counts as unreadable.
  if (!ReadFile(file.get(), content.data(), content.size(), &read, nullptr) || read != content.size()) {
    return std::nullopt;
  }
  return content;
}

std::optional<std::string> ReadFileOrEmpty(const std::string& path) {
  return ReadFileOrEmpty(FromCodePage(path));
}

std::optional<std::string> ReadFileOrEmpty(const std::wstring& path) {
  return Exists(path) ? ReadWholeFile(path) : "";
}

bool ReplaceWholeFile(const std::string& path, std::string_view content, Backup backup) {
  return ReplaceWholeFile(FromCodePage(path), content, backup);
}

bool ReplaceWholeFile(const std::wstring& path, std::string_view content, Backup backup) {
  // Windows refuses to move a file over one that is marked read-only, and Wine does not.
  if (path.empty() || IsMarkedReadOnly(path)) return false;
  // In the same folder and so on the same volume, where the move is a rename and not a copy.
  const std::wstring beside = path + L".new";
  // Flushed to disk before the move, so the name never passes to content that is still only in the
  // cache. The backup waits until the new content is complete, and is made while the path still
  // holds the old.
  if (WriteNewFile(beside, content, Flush::ToDisk)) {
    if (backup == Backup::KeepAsBak) BackUp(path);
    if (MoveFileExW(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
  }
  // Reached when the write or the move has failed.
  DeleteFileW(beside.c_str());
  return false;
}

bool ReviseFile(const std::string& path, const std::function<bool(const std::string& copy)>& revise) {
  // The wide overload makes the draft; the caller gets its 8-bit name, built with the same suffix
  // so that both mean one file.
  return ReviseFile(FromCodePage(path), [&](const std::wstring&) { return revise(path + kCopySuffix); });
}

bool ReviseFile(const std::wstring& path, const std::function<bool(const std::wstring& copy)>& revise) {
  const std::optional<std::string> before = ReadFileOrEmpty(path);
  if (path.empty() || !before) return false;

  const std::wstring copy = path + Widen(kCopySuffix);
  std::optional<std::string> after;
  // If the draft cannot be written or the caller reports failure, there is no result, and the
  // original stays as it is.
  if (WriteNewFile(copy, *before, Flush::No) && revise(copy)) after = ReadWholeFile(copy);
  DeleteFileW(copy.c_str());
  // Unchanged content is a success without a write, which keeps the file's time. A missing file
  // counts as empty before, so a draft left empty does not create it.
  return after && (after == before || ReplaceWholeFile(path, *after));
}

// Windows' own 8-bit listing would give a name that the code page lacks by its nearest spelling.
std::vector<FolderEntry<char>> ListFolder(const std::string& pattern) {
  std::vector<FolderEntry<char>> entries;
  for (const FolderEntry<wchar_t>& entry : ListFolder(FromCodePage(pattern))) {
    const std::wstring name = NameInCodePage(entry);
    // A short name that the code page lacks is blanked, while the entry itself stays.
    const std::wstring shortName = FitsCodePage(entry.shortName) ? entry.shortName : std::wstring();
    if (!name.empty()) entries.push_back({ToCodePage(name), entry.isFolder, ToCodePage(shortName)});
  }
  return entries;
}

std::vector<FolderEntry<wchar_t>> ListFolder(const std::wstring& pattern) {
  std::vector<FolderEntry<wchar_t>> entries;
  WIN32_FIND_DATAW found;
  // A search handle is closed by FindClose, not CloseHandle. Null means that nothing matched, and
  // the loop is then skipped.
  const Owned<HANDLE, FindClose> search(ValidOrNull(FindFirstFileW(pattern.c_str(), &found)));
  // FindFirstFileW has already filled in the first entry, so the search moves on only after each
  // pass.
  for (bool more = search != nullptr; more; more = FindNextFileW(search.get(), &found)) {
    const std::wstring_view name = found.cFileName;
    // Drops "." and ".." but keeps names such as "..." and ".a".
    if (name.size() <= 2 && name.find_first_not_of(L'.') == name.npos) continue;
    entries.push_back({found.cFileName, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                       found.cAlternateFileName});
  }
  return entries;
}

std::wstring NameInCodePage(const FolderEntry<wchar_t>& entry) {
  // The long name is tried first. An empty short name is passed over, as it names nothing.
  for (const std::wstring* name : {&entry.name, &entry.shortName}) {
    if (!name->empty() && FitsCodePage(*name)) return *name;
  }
  return {};
}

}
