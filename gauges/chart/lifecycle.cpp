/*
 * Starts the chart gauge and winds it up again. InitViewer reads the settings, starts the navaid
 * loader, builds the widgets, opens a page and then starts the two indexers. ShutdownViewer waits
 * for the workers before it frees images and writes anything back. Two flags steer the saving:
 * SettingsLoaded tells that there is something to save, settingsFileRead that the settings file
 * may be rewritten.
 */
#include "gauges/chart/lifecycle.h"

#include <optional>

#include "gauges/chart/display/loading.h"
#include "gauges/chart/folders/index_charts.h"
#include "gauges/chart/folders/plate_airports.h"
#include "gauges/chart/input/folder_browser.h"
#include "gauges/chart/navaids/database.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/plate_rotations.h"
#include "gauges/chart/state/slot_sections.h"
#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"
#include "gauges/chart/state/workers.h"
#include "gauges/chart/wiring.h"
#include "gauges/frame/panel_window.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shared/panel_windows.h"

namespace chart {
namespace {

// Holds the last window that was found. A later search without a result leaves it alone, so there
// is still a place to save.
std::optional<frame::PanelWindow> lastWindow;

// A locked settings file reads as an empty one, and what comes of that must not replace what it holds.
bool settingsFileRead = false;

void OpenFirstPage() {
  // A nearest list needs no image. For other pages the current slot's chart is loaded, and the
  // folder browser takes over when that fails.
  if (IsNearestList(Pages.SetPage(Page{ViewerSettings.chartMode}))) return;
  if (!LoadChart(CurrentSlot())) OpenFolderBrowser(Page::ChartBrowser);
}

void WritePanelWindowKey(const char* key, float first, float second) {
  std::string file, section;
  if (shared::FindGaugeWindowSection(shared::kFolioscopeGauge, file, section)) {
    platform::Profile(file).WriteText(section, key, platform::Format("%.3f,%.3f", first, second));
  }
}

void SavePanelWindow() {
  // Without a window of real size, both keys keep what they held.
  if (!lastWindow || lastWindow->size.cx <= 0 || lastWindow->size.cy <= 0) return;
  WritePanelWindowKey("window_size", lastWindow->Width(), lastWindow->Height());
  WritePanelWindowKey("window_pos", lastWindow->X(), lastWindow->Y());
}

void NoteWhereThePilotLeftOff() {
  ViewerSettings.chartMode = static_cast<int32_t>(Pages.mode);
  ViewerSettings.icaoFilter = Gui.filterBox.text;
  // Until the airports are ready, the icao that was read at the start is kept instead of being
  // blanked.
  if (PlateAirportsReady()) {
    const PlateAirport* airport = AirportAt(SelectedAirport);
    ViewerSettings.icao = airport ? airport->name : L"";
  }
}

void SaveSettingsFile() {
  IndexChartsReady();  // may drop links of the recent charts
  NoteWhereThePilotLeftOff();
  SettingsFile().Revise([](const platform::WideProfile& draft) {
    SaveSettings(draft);
    SaveRecentLists(draft);
    SaveIndexSettings(draft);
  });
}

}

void InitViewer() {
  if (SettingsLoaded) return;
  const bool readable = platform::ReadFileOrEmpty(SettingsFile().Path()).has_value();
  LoadSettings();
  // At once: if memory runs out further on, a second try must not fill the lists or the widget tree twice.
  SettingsLoaded = true;

  // Comes after LoadSettings, because the loader thread reads ViewerSettings.rangeExt.
  NavaidLoader.Start(NavDbLoaderThread);
  BuildGui();
  Gui.filterBox.SetText(ViewerSettings.icaoFilter);
  LoadRecentLists();
  // Set after the recent lists are in. If a step before this throws, the flag stays false and
  // ShutdownViewer does not write half-filled lists over the file.
  settingsFileRead = readable;
  LoadPlateRotations();
  OpenFirstPage();
  StartChartIndexer();
  StartPlateIndexer();
}

void RememberPanelWindow() {
  if (const auto window = frame::FindPanelWindow(shared::kFolioscopeGauge)) lastWindow = window;
}

void ShutdownViewer() {
  WaitForWorkers();
  DeleteImages();
  if (!SettingsLoaded) return;

  if (settingsFileRead) SaveSettingsFile();
  SavePanelWindow();
  SavePlateRotations();
}

}
