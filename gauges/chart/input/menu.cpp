/*
 * Turns clicks on the menu strip and its popups into page changes, image loads and popups. An
 * index command that comes before the index charts are ready is kept in pendingCommand, and
 * RetryPendingCommand carries it out later, unless another click or a change of page has dropped
 * it.
 */
#include "gauges/chart/input/menu.h"

#include <optional>
#include <utility>

#include "gauges/chart/display/loading.h"
#include "gauges/chart/folders/index_charts.h"
#include "gauges/chart/input/plate_search.h"
#include "gauges/chart/input/popups.h"
#include "gauges/chart/state/pages.h"
#include "platform/fsx/gauges.h"

namespace chart {
namespace {

// Holds Index or IndexMaps, the two items that need the index charts.
std::optional<StripItem> pendingCommand;

// The right button swaps the page's image for the one before it.
void ShowRecent(Page page, SlotList& list, bool right) {
  Pages.SetPage(page);
  if (!right) {
    LoadChart(CurrentSlot());
  } else if (list.size() >= 2) {
    // Position 0 is the page's latest image. With no second one, a right click only changes the
    // page.
    LoadChart(list[1]);
  }
}

void ShowIndex(StripItem item) {
  Pages.SetPage(Page::Index);
  if (!IndexChartsReady()) {
    pendingCommand = item;
    return;
  }
  if (IndexCharts.empty()) return;

  if (item == StripItem::IndexMaps) {
    if (!IndexImage) LoadIndexMap(IndexChartPos);
    return ShowPopup(StripItem::Index);
  }
  const int32_t linked = LinkedMap(MapSlots.empty() ? kNoIndexLink : MapSlots.front().Index);
  // The link may name no map or one beyond the list; the position then stays as it was.
  if (linked >= 0 && linked < std::ssize(IndexCharts)) IndexChartPos = linked;
  LoadIndexMap(IndexChartPos);
}

void StepPlate(uint32_t flags) {
  // NextPlate starts from the file of the plate on show, so there must be one.
  if (Pages.page != Page::Plate || !PlateReady()) return;
  if (flags & (fsx::MOUSE_LEFTSINGLE | fsx::MOUSE_RIGHTSINGLE)) NextPlate(!(flags & fsx::MOUSE_LEFTSINGLE));
}

void OnStripClick(StripItem item, uint32_t flags) {
  const bool right = flags & fsx::MOUSE_RIGHTSINGLE;
  switch (item) {
    case StripItem::Map: ShowRecent(Page::Map, MapSlots, right); break;
    case StripItem::RecentCharts: ShowPopup(StripItem::Map); break;
    case StripItem::Index:
    case StripItem::IndexMaps: ShowIndex(item); break;
    case StripItem::Plate:
      if (Pages.page == Page::Plate && !right) {
        OpenPlateSearch();
      } else {
        ShowRecent(Page::Plate, IapSlots, right);
      }
      break;
    case StripItem::RecentPlates: ShowPopup(StripItem::Plate); break;
    case StripItem::NextPlate: StepPlate(flags); break;
    case StripItem::Navaids: Pages.SetPage(Page::Navaids); break;
    case StripItem::Airports: Pages.SetPage(Page::Airports); break;
  }
}

}

void OnMenuCommand(int32_t id, uint32_t flags) {
  if (!(flags & fsx::kAnySingleClick)) return;
  // Cleared before the dispatch, since ShowIndex may put off a new command, which has to survive.
  pendingCommand.reset();
  if (id < kFirstPopupId) {
    OnStripClick(StripItem{id}, flags);
  } else {
    OnPopupClick(id, flags);
  }
}

void RetryPendingCommand() {
  // A page command may have taken the pilot elsewhere in the meantime.
  if (Pages.page != Page::Index) pendingCommand.reset();
  // Emptied as it is taken, so the command runs once.
  if (pendingCommand && IndexChartsReady()) ShowIndex(*std::exchange(pendingCommand, std::nullopt));
}

}
