/*
 * Reads and writes the link in a file's text, sets the read-only mark, formats lists of names and
 * collects the spellings of a folder. WithLink writes the line that LinkInText reads back, without
 * trailing blanks, and Spellings maps a written name to its file. The folders must be on disk when
 * Spellings is made, since Windows is asked for their short names.
 */
#include "tests/endurance/camera_files.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "platform/paths.h"
#include "platform/text.h"

namespace moved_cameras {

namespace {

// The letters beyond ASCII stay.
std::string AsciiCase(std::string name, bool upper) {
  for (char& c : name) {
    if (upper && c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if (!upper && c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return name;
}

// All letters, as the code page has them.
std::string WindowsCase(std::string name, LPSTR(WINAPI* change)(LPSTR)) {
  change(name.data());
  return name;
}

std::string ShortName(const std::string& folder) {
  char path[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(folder.c_str(), path, sizeof path);
  // Windows gives 0 on failure, and the size it needs when the buffer is too small; both throw.
  if (length == 0 || length >= sizeof path) throw std::runtime_error("no short name for " + folder);
  return platform::FileNameOf(path);
}

Names SpellingsOf(const std::string& airplanes, const std::string& folder) {
  Names spellings = {folder,
                     AsciiCase(folder, /*upper*/ true),
                     AsciiCase(folder, /*upper*/ false),
                     WindowsCase(folder, CharUpperA),
                     WindowsCase(folder, CharLowerA),
                     folder + ".",
                     folder + " ",
                     ShortName(airplanes + folder)};
  // Several ways often agree: for "Jet" the four changes of case come to just JET and jet. Without
  // duplicates, a random choice does not favour such a spelling.
  std::ranges::sort(spellings);
  spellings.erase(std::ranges::unique(spellings).begin(), spellings.end());
  return spellings;
}

}

bool MarkReadOnly(const std::string& path, bool readOnly) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  const DWORD marked =
      readOnly ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~FILE_ATTRIBUTE_READONLY;
  // After a failed query marked is worthless, but the test on the left keeps it from being
  // written.
  return attributes != INVALID_FILE_ATTRIBUTES && SetFileAttributesA(path.c_str(), marked);
}

std::string InUtf8(const std::string& text) {
  const std::wstring wide = platform::FromCodePage(text);
  std::string utf8(wide.size() * 3, '\0');
  utf8.resize(
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide.size(), utf8.data(), utf8.size(), nullptr, nullptr));
  return utf8;
}

std::string Join(const Names& names, const char* separator) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : separator) + name;
  return text;
}

std::string Braced(const Names& names) { return "{" + Join(names) + "}"; }

Names Sorted(Names names) {
  std::ranges::sort(names);
  return names;
}

bool Has(const Names& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

std::string LinkInText(const std::string& text) {
  constexpr std::string_view kKey = "\nAlias=";
  // The added line break lets a key in the very first line match too.
  const std::string lines = '\n' + text;
  const size_t at = lines.find(kKey);
  if (at == lines.npos) return "";
  const size_t from = at + kKey.size();
  std::string folder = lines.substr(from, lines.find_first_of("\r\n", from) - from);
  // When only blanks follow the key, npos + 1 is 0 and all of it goes, which gives "".
  folder.erase(folder.find_last_not_of(" \t") + 1);
  return folder;
}

std::string WithLink(const std::string& text, const std::string& folder) {
  const std::string link = "Alias=" + folder + "\r\n";
  std::string lines;
  bool linked = false;
  for (size_t at = 0; at < text.size();) {
    // A last line without a line break ends at the text's size: find gives npos, so min picks size
    // - 1.
    const size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
    std::string line = text.substr(at, end - at);
    at = end;
    // Old links go from every section, so that just the new one is left.
    if (line.starts_with("Alias=")) continue;
    if (!line.ends_with('\n')) line += "\r\n";
    lines += line;
    if (!linked && line.starts_with("[Common]")) lines += link, linked = true;
  }
  return linked ? lines : "[Common]\r\n" + link + lines;
}

Spellings::Spellings(const std::string& airplanes) {
  for (int file = Trainer; file < kFileCount; ++file) of_[file] = SpellingsOf(airplanes, kFolders[file]);
}

int Spellings::FileNamed(const std::string& link) const {
  for (int file = Trainer; file < kFileCount; ++file) {
    if (Has(of_[file], link)) return file;
  }
  return kNoFile;
}

}
