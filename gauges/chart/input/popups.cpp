/*
 * Shows one of three lists in a single popup widget and carries out the clicks on it. ShowPopup
 * notes which strip item owns the popup, and filling and clicking both go by that note to find the
 * list. An item's id is kFirstPopupId plus the position in the list, and OnPopupClick takes the
 * number off again. Recent lists can be opened, pinned and shortened here, while the index list is
 * just picked from.
 */
#include "gauges/chart/input/popups.h"

#include "gauges/chart/display/loading.h"
#include "gauges/chart/folders/find_files.h"
#include "gauges/chart/folders/index_charts.h"
#include "gauges/chart/input/folder_browser.h"
#include "gauges/chart/state/pages.h"
#include "platform/fsx/gauges.h"

namespace chart {
namespace {

StripItem shownOwner = StripItem::Map;

SlotList& ShownList() {
  if (shownOwner == StripItem::Index) return IndexCharts;
  return shownOwner == StripItem::Map ? MapSlots : IapSlots;
}

// An item's id tells its entry's position, so the popup is filled anew whenever its list changes.
void FillPopup() {
  const SlotList& list = ShownList();
  const bool recent = shownOwner != StripItem::Index;

  Gui.popup.Clear();
  // The front of a recent list is on its page already. Its place goes to the way into the folders.
  if (recent) Gui.popup.AddItem(kFirstPopupId, L"Loading image...", gg::kSeparatorBelow | gg::kEmphasised);
  // An index list starts at id 100, a recent list at 101, since 100 is the way into the folders
  // there.
  for (int32_t i = recent ? 1 : 0; i < std::ssize(list); ++i) {
    Gui.popup.AddItem(kFirstPopupId + i, FileTitle(list[i].File), 0,
                      recent ? list[i].Pin : i == IndexChartPos);
  }
  Gui.popup.Invalidate();
}

void ClickIndexMap(int32_t position, uint32_t flags) {
  if (!(flags & (fsx::MOUSE_LEFTSINGLE | fsx::MOUSE_RIGHTSINGLE))) return;
  Pages.SetPage(Page::Index);
  LoadIndexMap(position);
  Gui.popup.SetVisible(false);
}

void ClickRecent(int32_t position, uint32_t flags) {
  const bool charts = shownOwner == StripItem::Map;
  SlotList& list = ShownList();
  if (position == 0) {
    Gui.popup.SetVisible(false);
    OpenFolderBrowser(charts ? Page::ChartBrowser : Page::PlateBrowser);
  } else if (flags & fsx::MOUSE_LEFTSINGLE) {
    Gui.popup.SetVisible(false);
    Pages.SetPage(charts ? Page::Map : Page::Plate);
    LoadChart(list[position]);
  } else if (flags & fsx::MOUSE_RIGHTSINGLE) {
    // The pin moves no entry, so changing the one item in place is enough.
    Gui.popup.GetItem(position).checked = list[position].Pin = !list[position].Pin;
    Gui.popup.Invalidate();
  } else {
    // The entries behind the erased one move up, so item 105 must now open what 106 opened before.
    // FillPopup deals the ids out again.
    list.erase(list.begin() + position);
    FillPopup();
  }
}

}

void ShowPopup(StripItem owner) {
  shownOwner = owner;
  FillPopup();
  gg::MenuStrip& strip = Gui.menuStrip;
  Gui.popup.SetRect({strip.GetItem(static_cast<int32_t>(owner)).x, strip.rect.height});
  Gui.popup.SetVisible(true);
}

void OnPopupClick(int32_t id, uint32_t flags) {
  if (shownOwner == StripItem::Index) {
    ClickIndexMap(id - kFirstPopupId, flags);
  } else {
    ClickRecent(id - kFirstPopupId, flags);
  }
}

}
