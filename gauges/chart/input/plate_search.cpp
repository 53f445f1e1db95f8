/*
 * Lets the pilot find a plate by typing part of an airport's name. FillPlateList shows one of
 * three things in Gui.plateList: a message, the airports that match the filter, or the plates of
 * the selected airport. ClickLine tells them apart by a line's colour and kind and moves between
 * them, and a plate that loads ends the search. NextPlate works apart from the list, from the
 * folder of the plate on show.
 */
#include "gauges/chart/input/plate_search.h"

#include <algorithm>

#include "gauges/chart/display/loading.h"
#include "gauges/chart/folders/find_files.h"
#include "gauges/chart/folders/plate_airports.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"
#include "gauges/chart/state/workers.h"
#include "platform/fsx/gauges.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace chart {
namespace {

// ClickLine knows an airport by this colour, so no other line of the list may use it.
constexpr gg::Argb kAirportColor = gg::kWhite;
constexpr gg::Argb kHeaderColor = 0xFF00FFFF;
constexpr gg::Argb kPlateColor = gg::kGreen;
constexpr gg::Argb kTooManyColor = gg::kRed;
constexpr gg::Argb kNoneFoundColor = gg::kSalmon;

// The full paths of the listed plates.
std::vector<std::wstring> PlateFiles;

// The kind of a line is its airport's position, or its plate's, plus one; that of a message is 0.
constexpr int32_t KindFor(int32_t position) { return position + 1; }
constexpr int32_t PositionOf(const gg::ListItem& line) { return line.kind - 1; }

void ListPlates(const PlateAirport& airport) {
  // Added without a kind, so a click on the header counts as one on a message and leads back to
  // the airports.
  Gui.plateList.AddItem(airport.name, kHeaderColor);
  // The kinds below are positions in PlateFiles, so it must change together with the list.
  PlateFiles = SortedImagesIn(WithBackslash(ViewerSettings.plateFolder.root) + airport.folder);
  for (int32_t i = 0; i < std::ssize(PlateFiles); ++i) {
    Gui.plateList.AddItem(FileTitle(PlateFiles[i]), kPlateColor, KindFor(i));
  }
}

bool ContainsNoCase(std::wstring_view name, std::wstring_view part) {
  // Drops one letter at a time from the front: with the part "df", EDDF is tried as EDDF, DDF and
  // DF, which matches.
  for (; name.size() >= part.size(); name.remove_prefix(1)) {
    if (platform::StartsWithNoCase(name, part)) return true;
  }
  return false;
}

// The airports whose name begins with the filter, and after them those that have it further on.
std::vector<int32_t> MatchingAirports(const std::wstring& filter) {
  // For "ed", EDDF goes into the first and Sweden into the second. Each keeps the order of
  // PlateAirports.
  std::vector<int32_t> beginning, containing;
  for (int32_t i = 0; i < std::ssize(PlateAirports); ++i) {
    const std::wstring& name = PlateAirports[i].name;
    if (platform::StartsWithNoCase(name, filter)) {
      beginning.push_back(i);
    } else if (ContainsNoCase(name, filter)) {
      containing.push_back(i);
    }
  }
  beginning.insert(beginning.end(), containing.begin(), containing.end());
  return beginning;
}

void ListAirports(const std::wstring& filter) {
  gg::ListBox& list = Gui.plateList;
  for (const int32_t position : MatchingAirports(filter)) {
    // The last visible row is kept for the message: with 20 rows, 19 airports are listed and a
    // twentieth match brings the message instead.
    if (list.RowCount() >= list.VisibleRows() - 1) {
      return list.AddItem(L" Too many items - please narrow filter.", kTooManyColor);
    }
    const PlateAirport& airport = PlateAirports[position];
    list.AddItem(airport.name + L" [" + std::to_wstring(airport.count) + L']', kAirportColor,
                 KindFor(position));
  }
  if (list.items.empty()) list.AddItem(L" No airport found.", kNoneFoundColor);
}

// Selects that airport, or none, and lists what follows from it.
void FillPlateList(int32_t airport) {
  Gui.plateList.Clear();
  // Returns before the selection is touched, so an airport chosen earlier is not lost.
  if (!PlateAirportsReady()) return Gui.plateList.AddItem(L" Loading...", gg::kLightGrey);

  SelectedAirport = airport;
  if (const PlateAirport* selected = AirportAt(airport)) {
    ListPlates(*selected);
  } else if (Gui.filterBox.text.empty()) {
    Gui.plateList.AddItem(L" Enter text for search plate folder", gg::kYellow);
  } else {
    ListAirports(Gui.filterBox.text);
  }
}

void BackToSearch() {
  FillPlateList(kNoAirport);
  Gui.filterBox.modified = false;
}

void ShortenFilter() {
  const std::wstring& filter = Gui.filterBox.text;
  // EDD becomes ED, which widens the search by one letter.
  if (!filter.empty()) Gui.filterBox.SetText(filter.substr(0, filter.size() - 1));
}

// A plate is loaded for the plate page, so the search is left first. When the plate does not load, the search
// comes back, as the folder browser stays: the plate page would show the previous plate as if it were this
// one.
void OpenListedPlate(int32_t position) {
  Pages.ClosePage();
  if (LoadChart(PlateFiles[position])) {
    // Cleared only on success, so that the search comes back with its plates still listed.
    Gui.plateList.Clear();
  } else {
    View.loadFailed = false;
    Pages.SetPage(Page::PlateSearch);
  }
}

void ClickLine(const gg::ListItem& line, bool left) {
  const bool isAirport = line.colour == kAirportColor;
  // A right click goes one level back: from a plate to the airports, from an airport to a shorter
  // filter. Any click on a message only lists anew.
  if (!left || PositionOf(line) < 0) {
    if (isAirport) ShortenFilter();
    BackToSearch();
  } else if (isAirport) {
    FillPlateList(PositionOf(line));
  } else {
    OpenListedPlate(PositionOf(line));
  }
}

}

void OpenPlateSearch() {
  PlateIndexer.Wait();
  Pages.SetPage(Page::PlateSearch);
  // Brings back the plates of the airport that was open last, if there was one.
  FillPlateList(PlateAirportsReady() ? SelectedAirport : kNoAirport);
}

void PlateListClick(int32_t row, uint32_t flags) {
  Gui.keyPanel.SetVisible(false);
  if (row >= 0 && (flags & (fsx::MOUSE_LEFTSINGLE | fsx::MOUSE_RIGHTSINGLE))) {
    ClickLine(Gui.plateList.GetItem(row), flags & fsx::MOUSE_LEFTSINGLE);
  } else if (flags & fsx::MOUSE_MIDDLESINGLE) {
    Gui.plateList.Clear();
    Pages.GoBack();
  }
}

// Typing gives up the selected airport, or its plates would stay in place of the new matches.
void OnFilterChanged() { BackToSearch(); }

void ToggleKeyPanel(uint32_t) { Gui.keyPanel.SetVisible(!Gui.keyPanel.visible); }

void OnKeyPanelKey(wchar_t key, uint32_t) {
  // Moves to the end first, so that the panel's keys act there wherever the pilot left the caret.
  Gui.filterBox.SetSelection(std::ssize(Gui.filterBox.text), 0);
  Gui.filterBox.OnKey(key, false);
}

void NextPlate(bool backward) {
  const std::vector<std::wstring> plates = SortedImagesIn(platform::FolderOf(PlateImage.file));
  const auto shown = std::ranges::find(plates, PlateImage.file);
  // The folder is read anew at each call, and the plate on show may be gone from it.
  if (shown == plates.end()) return;

  // Going back adds size - 1 rather than taking 1 away, which keeps the sum from going below zero.
  // With 5 plates, back from position 0 gives (0 + 4) % 5 = 4, and on from 4 gives 0.
  const size_t next = (shown - plates.begin() + (backward ? plates.size() - 1 : 1)) % plates.size();
  ChartSlot& slot = CurrentSlot();
  slot.File = plates[next];
  // On failure the slot names the earlier plate again. The name comes from the list read above, as
  // PlateImage may have been emptied by the attempt.
  if (!LoadChart(slot)) slot.File = *shown;
}

}
