/*
 * Lists folders or images below a root as relative paths. FindFiles sets up a Search, which reads
 * either one folder or, for ImagesInTree, the whole tree depth first, and gathers the results in
 * found. Links can make a tree loop, so ListTree carries the identities of the folders above it
 * and turns back when it meets one again.
 */
#include "gauges/chart/folders/find_files.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "platform/handle.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace chart {
namespace {

constexpr std::wstring_view kImageExtensions[] = {L".gif", L".jpg", L".tif", L".bmp", L".png", L".tiff"};

// Compares without case and returns the table's spelling: KSEA.JPG becomes KSEA.jpg. A name
// without a point is no image.
std::optional<std::wstring> AsImageName(std::wstring_view name) {
  const size_t point = name.rfind(L'.');
  if (point == name.npos) return std::nullopt;
  for (const std::wstring_view extension : kImageExtensions) {
    if (platform::EqualsNoCase(name.substr(point), extension)) {
      return std::wstring(name.substr(0, point)).append(extension);
    }
  }
  return std::nullopt;
}

// The same for a folder by whichever link it is reached.
struct FolderIdentity {
  bool operator==(const FolderIdentity&) const = default;

  // A file index is unique only within its volume, so both are compared.
  DWORD volume;
  uint64_t index;
};

// None on the file systems that don't number their files; there the longest path puts an end to a loop.
std::optional<FolderIdentity> IdentityOf(const std::wstring& folder) {
  // Asking for no access is enough to read the identity, and CreateFileW opens a folder only with
  // FILE_FLAG_BACKUP_SEMANTICS.
  const platform::UniqueHandle handle(platform::ValidOrNull(
      CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)));
  BY_HANDLE_FILE_INFORMATION status;
  if (!handle || !GetFileInformationByHandle(handle.get(), &status)) return std::nullopt;
  // Widened before the shift, since a 32-bit value cannot be shifted by 32.
  const uint64_t index = uint64_t{status.nFileIndexHigh} << 32 | status.nFileIndexLow;
  if (index == 0) return std::nullopt;
  return FolderIdentity{status.dwVolumeSerialNumber, index};
}

struct Search {
  void ListOwnEntries(const std::wstring& below) {
    for (const auto& entry : platform::ListFolder(root + below + pattern)) {
      if (listing == Listing::Subfolders) {
        if (entry.isFolder) found.push_back(below + entry.name);
      } else if (const auto image = AsImageName(entry.name); image && !entry.isFolder) {
        found.push_back(below + *image);
      }
    }
  }

  // The ancestors are passed by value, so each branch knows only its own chain. A folder reached
  // through two separate branches is therefore listed in both; only one inside itself is skipped.
  void ListTree(const std::wstring& below, std::vector<FolderIdentity> ancestors) {
    if (const auto identity = IdentityOf(root + below)) {
      if (std::ranges::count(ancestors, *identity) != 0) return;
      ancestors.push_back(*identity);
    }
    // Goes into every subfolder, whatever the search pattern: with @*.* the folders without an @
    // would otherwise be missed.
    for (const auto& entry : platform::ListFolder(root + below + L'*')) {
      if (entry.isFolder) ListTree(below + entry.name + L'\\', ancestors);
    }
    ListOwnEntries(below);
  }

  // Ends in a backslash, as does any below that isn't empty, so paths are made by simply joining
  // them.
  const std::wstring root;
  const Listing listing;
  const wchar_t* const pattern;
  std::vector<std::wstring> found{};
};

}

std::vector<std::wstring> FindFiles(const std::wstring& folder, Listing listing, const wchar_t* pattern) {
  // WithBackslash would turn an empty name into a lone backslash, the root of the current drive.
  if (folder.empty()) return {};
  Search search{WithBackslash(folder), listing, pattern};
  if (listing == Listing::ImagesInTree) {
    search.ListTree(L"", {});
  } else {
    search.ListOwnEntries(L"");
  }
  // A member is not moved from on return unless told to, and would be copied.
  return std::move(search.found);
}

std::vector<std::wstring> SortedImagesIn(const std::wstring& folder) {
  std::vector<std::wstring> paths = FindFiles(folder, Listing::Images);
  std::ranges::sort(paths, platform::LessNoCase);
  for (std::wstring& path : paths) path.insert(0, WithBackslash(folder));
  return paths;
}

std::wstring WithBackslash(std::wstring folder) {
  if (!folder.ends_with(L'\\')) folder += L'\\';
  return folder;
}

std::wstring ParentFolderName(std::wstring_view path) {
  // From A\KSEA\ils.gif this cuts A\KSEA, whose last part is KSEA.
  return platform::FileNameOf(path.substr(0, path.rfind(L'\\')));
}

std::wstring FileTitle(std::wstring_view path) {
  const std::wstring name = platform::FileNameOf(path);
  // Only the last extension goes: ils.16.gif gives ils.16.
  return name.substr(0, name.rfind(L'.'));
}

}
