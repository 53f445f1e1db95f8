// Reading, listing and safely replacing files.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether a file or folder of that name exists.
bool Exists(const std::string& path);
bool Exists(const std::wstring& path);

// When the file was last written, as Windows counts it; none when it cannot be told.
std::optional<uint64_t> LastWriteTime(const std::string& path);
std::optional<uint64_t> LastWriteTime(const std::wstring& path);

// Every byte of the file; none when it is missing or cannot be read to its end.
std::optional<std::string> ReadWholeFile(const std::string& path);
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// The same for a file that is going to be rewritten: a missing one is empty, and none means that there is
// content which must not be lost.
std::optional<std::string> ReadFileOrEmpty(const std::string& path);
std::optional<std::string> ReadFileOrEmpty(const std::wstring& path);

enum class Backup { None, KeepAsBak };

// Writes the content beside the file and then moves it over the file, so that whatever happens the path
// holds the old content or the new. False means that it still holds the old, as for a file marked read-only.
bool ReplaceWholeFile(const std::string& path, std::string_view content, Backup backup = Backup::None);
bool ReplaceWholeFile(const std::wstring& path, std::string_view content, Backup backup = Backup::None);

// The same for a writer that can only work in place: it is given the path of a copy, and tells whether that
// has turned out well. A file that it leaves as it was is not replaced.
bool ReviseFile(const std::string& path, const std::function<bool(const std::string& copy)>& revise);
bool ReviseFile(const std::wstring& path, const std::function<bool(const std::wstring& copy)>& revise);

template <class Char>
struct FolderEntry {
  std::basic_string<Char> name;
  bool isFolder;
  // The short name that the file system keeps beside a long one; empty where it keeps none.
  std::basic_string<Char> shortName;
};

// What matches a path whose last piece holds wildcards, in the file system's order, without "." and "..".
// In 8-bit text each entry is named as NameInCodePage gives it, and one that it cannot name is left out.
std::vector<FolderEntry<char>> ListFolder(const std::string& pattern);
std::vector<FolderEntry<wchar_t>> ListFolder(const std::wstring& pattern);

// A name of the entry that the code page holds as it is, and that therefore opens that entry there: its long
// name, or else its short name. Empty where the code page holds neither.
std::wstring NameInCodePage(const FolderEntry<wchar_t>& entry);

}
