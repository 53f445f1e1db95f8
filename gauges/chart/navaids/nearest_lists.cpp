/*
 * Rebuilds the main list from the navaid database and the aircraft's position. RefreshNearestList
 * runs two counters down in each tick, one since the last build and one since the pilot last moved
 * over the list, and builds when both have run out on a nearest page. A builder fetches the
 * database, searches it and turns the finds into lines, with a message line when there are none.
 */
#include "gauges/chart/navaids/nearest_lists.h"

#include "gauges/chart/navaids/lines.h"
#include "gauges/chart/state/pages.h"
#include "gauges/chart/state/settings.h"
#include "gauges/chart/state/view.h"
#include "gauges/chart/state/widgets.h"
#include "gauges/frame/services.h"

namespace chart {
namespace {

// Four seconds, counted in the ticks that RefreshNearestList takes off.
constexpr int32_t kTicksToChoose = 4 * fsx::kTicksPerSecond;

Position AircraftPosition() {
  const fsx::PANELS& panels = frame::PanelServices();
  // The unit is passed with each read, so both values come in the degrees that Position holds.
  const int32_t degrees = panels.get_units_enum("degrees");
  const auto read = [&](const char* name) {
    return panels.aircraft_varget(panels.get_aircraft_var_enum(name), degrees, 0);
  };
  return {read("PLANE LATITUDE"), read("PLANE LONGITUDE")};
}

void Add(gg::ListItem line) { Gui.mainList.AddItem(std::move(line.text), line.colour, line.kind, line.tabs); }

}

void BuildNearestAirportList() {
  const NavDatabase* database = LoadedNavDatabase();
  if (!database || database->NavAirports.empty()) return;

  // The setting is in degrees of latitude: 0.5 makes 30 miles.
  const double radiusMiles = ViewerSettings.AirportRadius * kMilesPerDegree;
  const std::vector<NearAirport> airports = AirportsNear(*database, AircraftPosition(), radiusMiles);
  // Cleared after the search, so that one which throws leaves the old lines standing.
  Gui.mainList.Clear();
  for (const NearAirport& found : airports) {
    Add(AirportLine(found));
    // The runways follow their airport directly, in file order, whatever the distance sorting did.
    for (const NavRunway& runway : found.airport->runways) Add(RunwayLine(runway));
  }
  if (airports.empty()) Add(NoAirportLine(radiusMiles));
}

void BuildNearestNavaidList() {
  const NavDatabase* database = LoadedNavDatabase();
  if (!database || database->NavStations.empty()) return;

  const std::vector<NearStation> stations =
      StationsNear(*database, AircraftPosition(), ViewerSettings.rangeExt);
  Gui.mainList.Clear();
  for (const NearStation& found : stations) Add(StationLine(found));
  if (stations.empty()) Add(NoStationLine(ViewerSettings.rangeExt));
}

void RefreshNearestList() {
  if (ListActivityDelay > 0) --ListActivityDelay;
  if (ListRefreshCountdown > 0) --ListRefreshCountdown;
  // The counters run down on other pages too, so a nearest page opened after a long while can be
  // built in the same tick.
  if (ListActivityDelay > 0 || ListRefreshCountdown > 0 || !IsNearestList(Pages.page)) return;

  // First, so that a build that runs out of memory is not tried again in every tick.
  ListRefreshCountdown = ViewerSettings.ListRefreshTicks;
  View.redraw = true;
  Pages.page == Page::Airports ? BuildNearestAirportList() : BuildNearestNavaidList();
}

// Every call starts the wait afresh, so the list holds still until four seconds after the last
// one.
void OnListActivity(int32_t, uint32_t) { ListActivityDelay = kTicksToChoose; }

}
