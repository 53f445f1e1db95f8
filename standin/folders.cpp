/*
 * Lays out a fresh simulator tree on disk and writes and reads files. The Folders constructor
 * removes leftovers, makes the empty folders again and sets APPDATA for this process.
 */
#include "standin/folders.h"

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace standin {
namespace {

void Remove(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // A read-only file could not be deleted. The attributes read before still decide what follows.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  // A link to a folder is not entered, so what it points at survives and the link alone goes.
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    for (const auto& entry : platform::ListFolder(path + "\\*")) Remove(path + '\\' + entry.name);
  }
  if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
}

}

void PutFile(const std::string& path, std::string_view content) {
  std::filesystem::create_directories(platform::FolderOf(path));
  std::ofstream file(path, std::ios::binary);
  // The flush brings out errors that buffering would hide, such as a full disk.
  if (!file.write(content.data(), content.size()).flush()) throw std::runtime_error("cannot write " + path);
}

std::string FileContent(const std::string& path) { return platform::ReadWholeFile(path).value_or(""); }

std::string PutWideFolder(const std::wstring& path) {
  std::filesystem::create_directories(path);
  wchar_t shortPath[MAX_PATH] = {};
  // Gives 0 on failure and the needed length when the buffer is too small; both lead to an empty
  // name and the throw below.
  const DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
  const std::wstring name =
      platform::FileNameOf(std::wstring_view(shortPath, length < MAX_PATH ? length : 0));
  if (name.empty() || !platform::FitsCodePage(name)) throw std::runtime_error("no short name for a folder");
  return platform::ToCodePage(name);
}

Folders::Folders()
    : simulator(platform::SimulatorFolder()),
      airplanes(simulator + "SimObjects\\Airplanes\\"),
      user(simulator + "User\\"),
      settings(user + "AppData\\Microsoft\\FSX\\") {
  // With both configuration files gone, InstallPanelConfiguration puts the package's own in place
  // again.
  for (const char* left : {"SimObjects", "User", "Gauges\\missionpanels.cfg", "Gauges\\minipanel.cfg"}) {
    Remove(simulator + left);
  }
  std::filesystem::create_directories(airplanes);
  std::filesystem::create_directories(settings);
  SetEnvironmentVariableA("APPDATA", (user + "AppData").c_str());
}

}
