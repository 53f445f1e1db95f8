/*
 * Opens an image only when the one already held is not the wanted file, then settles the slot's
 * place in its list and its first position. Pages.page picks the loader; CurrentSlot and
 * CurrentImage fall back on Pages.mode with the same tests, so that slot and image belong
 * together. A plate takes two steps: LoadPlate marks its rotation as pending, and PreparePlate
 * applies it once PlateReady says yes.
 */
#include "gauges/chart/display/loading.h"

#include <utility>

#include "gauges/chart/display/zoom.h"
#include "gauges/chart/folders/index_charts.h"
#include "gauges/chart/folders/index_entries.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/plate_rotations.h"
#include "gauges/chart/state/view.h"
#include "platform/numbers.h"

namespace chart {
namespace {

ChartSlot emptySlot;

// Half of the displayed size, hence 200 rather than 100: an image 1000 pixels wide at 50 percent
// is displayed 500 wide, and 1000 * 50 / 200 gives 250.
void CentreOn(ChartSlot& slot, const LoadedImage& image, double percent = kFullScale) {
  slot.X = platform::Truncate(image.size.Width * percent / 200);
  slot.Y = platform::Truncate(image.size.Height * percent / 200);
}

bool LoadMap(const ChartSlot& slot, int32_t indexLink) {
  if (!ChartImage.Holds(slot.File) && !OpenChart(slot.File)) return false;

  // A new chart is fitted if what the pilot looked at before it was.
  const bool wasFitted = CurrentSlot().Zoomed;
  // Copied out before AddToMru changes the front of the list, which is what CurrentSlot may refer
  // to.
  const float lastZoom = CurrentSlot().Zoom;
  const bool isNew = AddToMru(slot, MapSlots);
  ChartSlot& shown = MapSlots.front();
  if (isNew) {
    shown.Zoomed = wasFitted;
    shown.Zoom = lastZoom;
    CentreOn(shown, ChartImage, shown.Percent());
  }
  // Fills in a missing link only; one that the slot already has is kept.
  if (shown.Index < 0) shown.Index = indexLink;
  // Comes after the centring, because FitChart rescales the centre from the slot's present
  // percentage.
  if (shown.Zoomed) FitChart(shown);
  return true;
}

bool LoadPlate(const ChartSlot& slot) {
  const bool opened = !PlateImage.Holds(slot.File);
  if (opened && !OpenPlate(slot.File)) return false;

  const bool isNew = AddToMru(slot, IapSlots);
  ChartSlot& shown = IapSlots.front();
  if (isNew) {
    shown.Zoomed = true;
    CentreOn(shown, PlateImage);
  }
  // Only a newly opened image is marked. One that was still held would otherwise have its stored
  // rotation applied again.
  if (opened) shown.rotationPending = true;
  return true;
}

bool LoadIndex(ChartSlot& slot) {
  if (!IndexImage.Holds(slot.File) && !OpenIndexMap(slot.File)) return false;
  if (slot.X == 0 || slot.Y == 0) CentreOn(slot, IndexImage);
  return true;
}

bool LoadForPage(ChartSlot& slot, int32_t indexLink) {
  switch (Pages.page) {
    case Page::Map:
    case Page::ChartBrowser: return LoadMap(slot, indexLink);
    case Page::Plate:
    case Page::PlateBrowser: return LoadPlate(slot);
    case Page::Index: return LoadIndex(slot);
    default: return true;
  }
}

}

ChartSlot& CurrentSlot() {
  // Without index maps the index page stays empty, rather than show the recent chart as if it were one and
  // move that chart's view in an index map's pixels.
  if (Pages.page == Page::Index) return IndexCharts.empty() ? emptySlot : IndexCharts[IndexChartPos];
  SlotList& list = Pages.mode == Page::Plate ? IapSlots : MapSlots;
  return list.empty() ? emptySlot : list.front();
}

const LoadedImage& CurrentImage() {
  if (Pages.page == Page::Index) return IndexImage;
  return Pages.mode == Page::Plate ? PlateImage : ChartImage;
}

bool LoadChart(ChartSlot& slot, int32_t indexLink) {
  View.redraw = true;
  if (slot.File.empty()) return false;
  View.loadFailed = !LoadForPage(slot, indexLink);
  return !View.loadFailed;
}

bool LoadChart(const std::wstring& file, int32_t indexLink) {
  ChartSlot slot;
  slot.File = file;
  return LoadChart(slot, indexLink);
}

bool LoadIndexMap(int32_t position) {
  // The position must be a valid one, and the index page must be current, since the page picks the
  // loader. After a failure the old position and areas stay.
  if (!LoadChart(IndexCharts[position])) return false;
  IndexChartPos = position;
  ReadChartIndexFile(IndexCharts[position]);
  return true;
}

bool PreparePlate() {
  if (!PlateReady()) return false;
  ChartSlot& shown = CurrentSlot();
  // Clears the mark as it reads it, so that later calls don't turn the plate again.
  if (std::exchange(shown.rotationPending, false)) RotatePlate(QuarterTurnsOf(shown.File));
  return true;
}

}
