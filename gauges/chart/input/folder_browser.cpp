/*
 * Lists the drives, subfolders and images of a folder in Gui.mainList and acts on clicks there.
 * FillFolderBrowser gives each line a kind, by which OpenLine either fills the list again from
 * another folder or loads an image and closes the browser. The folder is kept in the settings,
 * apart for charts and plates.
 */
#include "gauges/chart/input/folder_browser.h"

#include <algorithm>

#include "gauges/chart/display/loading.h"
#include "gauges/chart/folders/find_files.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"
#include "platform/fsx/gauges.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace chart {
namespace {

enum LineKind : int32_t { kDrive = 'a', kFolder = 'd', kImage = 'f' };

constexpr wchar_t kParentFolder[] = L"..\\";
constexpr wchar_t kFallbackFolder[] = L"C:\\";

FolderState& BrowsedFolders() {
  return Pages.page == Page::PlateBrowser ? ViewerSettings.plateFolder : ViewerSettings.chartFolder;
}

void AddDrives() {
  const DWORD drives = GetLogicalDrives();
  for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
    // Bit 0 stands for A, so a mask of 12 (bits 2 and 3) lists C: and D:.
    if (drives >> (letter - L'A') & 1) Gui.mainList.AddItem({letter, L':'}, gg::kGreen, kDrive);
  }
}

void AddSorted(std::vector<std::wstring> names, gg::Argb color, LineKind kind) {
  std::ranges::sort(names, platform::LessNoCase);
  for (std::wstring& name : names) Gui.mainList.AddItem(std::move(name), color, kind);
}

void FillFolderBrowser(const std::wstring& wanted) {
  // Stored before the list is cleared, as `wanted` may be the text of one of its lines.
  const std::wstring& folder = BrowsedFolders().browse = WithBackslash(wanted);
  Gui.mainList.Clear();
  if (folder.substr(1) == L":\\") {
    AddDrives();
  } else {
    Gui.mainList.AddItem(kParentFolder, gg::kYellow, kFolder);
  }
  AddSorted(FindFiles(folder, Listing::Subfolders), gg::kYellow, kFolder);
  AddSorted(FindFiles(folder, Listing::Images), gg::kLightGrey, kImage);

  // Below a root the parent line is there, so only a root can come out empty. The comparison with
  // the fallback ends the recursion.
  if (Gui.mainList.items.empty() && folder != kFallbackFolder) FillFolderBrowser(kFallbackFolder);
}

void CloseBrowser() {
  Gui.mainList.Clear();
  Pages.ClosePage();
}

void OpenLine(const gg::ListItem& line) {
  const std::wstring folder = BrowsedFolders().browse;
  if (line.kind == kDrive) {
    FillFolderBrowser(line.text);
  } else if (line.text == kParentFolder) {
    FillFolderBrowser(platform::FolderOf(folder.substr(0, folder.size() - 1)));
  } else if (line.kind == kFolder) {
    FillFolderBrowser(folder + line.text);
  } else if (LoadChart(folder + line.text)) {
    CloseBrowser();
  } else {
    View.loadFailed = false;  // the browser staying open says it
  }
}

}

void OpenFolderBrowser(Page browser) {
  // The page comes first, because BrowsedFolders goes by it.
  Pages.SetPage(browser);
  FillFolderBrowser(BrowsedFolders().browse);
}

void FolderBrowserClick(int32_t row, uint32_t flags) {
  const bool left = flags & fsx::MOUSE_LEFTSINGLE;
  if ((flags & fsx::MOUSE_MIDDLESINGLE) || (left && row < 0)) {
    CloseBrowser();
  } else if (flags & fsx::MOUSE_RIGHTSINGLE) {
    if (!BrowsedFolders().root.empty()) FillFolderBrowser(BrowsedFolders().root);
  } else if (left) {
    OpenLine(Gui.mainList.GetItem(row));
  }
}

}
