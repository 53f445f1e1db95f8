/*
 * Groups the plates below the plate folder into airports on a worker thread, and hands the list
 * over when that has ended. The worker writes only findings; PlateAirportsReady moves them into
 * PlateAirports once the thread is no longer running, so the two never touch the list at once.
 */
#include "gauges/chart/folders/plate_airports.h"

#include <algorithm>
#include <optional>

#include "gauges/chart/folders/find_files.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/workers.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace chart {
namespace {

std::optional<std::vector<PlateAirport>> findings;  // the worker's, until it has ended

std::vector<PlateAirport> FindAirports(const std::wstring& root) {
  std::vector<std::wstring> plates = FindFiles(root, Listing::ImagesInTree);
  // FindFiles sets no order, and the loop below compares a plate only with the last airport added.
  std::ranges::sort(plates);

  std::vector<PlateAirport> airports;
  for (const std::wstring& plate : plates) {
    PlateAirport home{platform::FolderOf(plate), ParentFolderName(plate), 0};
    if (airports.empty() || airports.back().name != home.name || airports.back().folder != home.folder) {
      airports.push_back(std::move(home));
    }
    ++airports.back().count;
  }
  // Stable, so that airports of the same name stay in the order of their paths.
  std::ranges::stable_sort(airports, platform::LessNoCase, &PlateAirport::name);
  return airports;
}

// The position of the first airport whose name does not sort before that one.
int32_t FirstAirportFrom(const std::wstring& name) {
  // Must use the same comparison as the sort. With KBFI and KSEA in the list, KPDX gives 1 and
  // KZZZ gives 2, one past the end.
  return std::ranges::lower_bound(PlateAirports, name, platform::LessNoCase, &PlateAirport::name) -
         PlateAirports.begin();
}

DWORD WINAPI PlateFolderIndexerThread(void*) {
  findings = FindAirports(ViewerSettings.plateFolder.root);
  return 0;
}

}

std::vector<PlateAirport> PlateAirports;
int32_t SelectedAirport = kNoAirport;

const PlateAirport* AirportAt(int32_t position) {
  return position >= 0 && position < std::ssize(PlateAirports) ? &PlateAirports[position] : nullptr;
}

void StartPlateIndexer() { PlateIndexer.Start(PlateFolderIndexerThread); }

bool PlateAirportsReady() {
  if (PlateIndexer.IsRunning()) return false;
  if (findings) {
    PlateAirports = std::move(*findings);
    // An optional that was moved from still holds a value, so without this the next call would
    // replace the airports with what is left in it.
    findings.reset();
    SelectedAirport = FirstAirportFrom(ViewerSettings.icao);
  }
  return true;
}

}
