/*
 * Keeps one key in the aircraft's own camera file that sends it to the file of a neighbouring
 * folder, and lists the folders that qualify. Nothing is cached: each query loads the files again,
 * starting from the shared path in OwnCameraFile. Folder names pass the same check whether they
 * come from the file or from a caller, before they become part of a path.
 */
#include "module/camera/files/aliases.h"

#include <algorithm>

#include "module/camera/files/camera_section.h"
#include "module/camera/files/camera_store.h"
#include "platform/paths.h"

namespace camera {
namespace {

using platform::FolderOf;

constexpr char kAliasKey[] = "Alias";

// Windows drops the dots and blanks that end a name, so any name of only those may mean "." or "..".
bool IsFolderName(std::string_view name) {
  const auto isControl = [](unsigned char c) { return c < ' '; };
  return name.find_first_not_of(". ") != name.npos && name.find_first_of("\\/:") == name.npos &&
         std::ranges::none_of(name, isControl);
}

// An unreadable file counts as an empty one here. That suits queries only; a writer has to tell
// the two apart, or it would save an empty document over the file.
IniDocument Read(const std::string& path) { return IniDocument::Load(path).value_or(IniDocument()); }

std::string AliasIn(const IniDocument& document) {
  std::string alias = document.Find(kCommonSection, kAliasKey).value_or("");
  // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  alias.erase(alias.find_last_not_of(" \t") + 1);
  return IsFolderName(alias) ? alias : "";
}

std::string ParentFolder() {
  const std::string own = FolderOf(OwnCameraFile);
  // The folder ends in a separator, which is cut off so that the second call goes one level up:
  // "C:\Sim\Plane\" gives "C:\Sim\".
  return own.empty() ? "..\\" : FolderOf(own.substr(0, own.size() - 1));
}

std::string FileInFolder(std::string_view folder) {
  return ParentFolder().append(folder).append("\\").append(kCameraFileName);
}

}

std::string OwnCameraFile;

std::string GetCameraSetAlias() { return AliasIn(Read(OwnCameraFile)); }

void WriteCameraSetAlias(std::string_view folder) {
  std::optional<IniDocument> document = IniDocument::Load(OwnCameraFile);
  const auto alias = IsFolderName(folder) ? std::optional<std::string>(folder) : std::nullopt;
  // Two empty optionals are equal, so removing an alias that is not there does not touch the disk.
  if (!document || document->Find(kCommonSection, kAliasKey) == alias) return;
  // The pilot's own spelling of the same folder stays.
  const std::string written = AliasIn(*document);
  if (alias && !written.empty() &&
      platform::IsSamePath(CameraFilePathForFolder(written), CameraFilePathForFolder(*alias)))
    return;
  document->Set(kCommonSection, kAliasKey, alias);
  document->Save(platform::Backup::None);
}

std::string CameraFilePathForFolder(std::string_view folder) {
  if (OwnCameraFile.empty() || !IsFolderName(folder)) return OwnCameraFile;
  return platform::ResolvedPath(FileInFolder(folder));
}

std::string FollowAlias(std::string_view folder) {
  if (!IsFolderName(folder)) return OwnCameraFile;
  const std::string path = CameraFilePathForFolder(folder);
  // Only one step is followed. If A names B and B's file has an alias too, A loses its alias and
  // uses its own file, so a loop cannot arise.
  if (AliasIn(Read(path)).empty()) return path;
  WriteCameraSetAlias({});
  return OwnCameraFile;
}

std::vector<std::string> ListCameraSets() {
  std::vector<std::string> sets;
  if (OwnCameraFile.empty()) return sets;
  for (const auto& [name, isFolder, shortName] : platform::ListFolder(ParentFolder() + '*')) {
    if (!isFolder || name.starts_with('.')) continue;
    const std::string path = platform::ResolvedPath(FileInFolder(name));
    const IniDocument document = Read(path);
    // A file whose disk lags is offered as it will be.
    const bool hasCameras = !FirstCameraName(path, document).empty();
    if (hasCameras && AliasIn(document).empty()) sets.push_back(name);
  }
  return sets;
}

}
