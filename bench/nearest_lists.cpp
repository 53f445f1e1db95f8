/*
 * Compares the time to build a list of nearest places with the time to paint it once. NearestLists
 * puts the navaid file in place before it loads the gauges, then flies to one airport and one
 * station in turn. For each, BuildAndRepaint times the two gauge services, and Shows proves that
 * the list was made.
 */
#include "bench/nearest_lists.h"

#include <algorithm>

#include "platform/text.h"
#include "standin/gauges/text_watch.h"
#include "standin/samples/navaid_file.h"
#include "standin/simulator.h"

namespace bench {
namespace {

using fsx::GaugeService;
using standin::Simulator;

constexpr int kAirports = 30'000, kStations = 12'000;
constexpr int32_t kShowStations = 7, kShowAirports = 8;

// Paints the page once more, and gives it no update in which to build its list late.
bool Shows(Simulator& simulator, const std::string& text) {
  // The watch must exist before the repaint, whose texts it collects.
  const standin::TextWatch texts(simulator.gauges.Dialmark());
  simulator.gauges.Chart().Serve(GaugeService::PanelOpen);
  simulator.gauges.Chart().Serve(GaugeService::PostDraw);
  return std::ranges::count(texts.shown, platform::Widen(text), &standin::DrawnText::text) != 0;
}

// Turns to a list over that airport or station. The update builds the list and the repaint shows it.
Pair BuildAndRepaint(Simulator& simulator, int32_t command, const auto& place) {
  simulator.aircraft["PLANE LATITUDE"] = place.latitude;
  simulator.aircraft["PLANE LONGITUDE"] = place.longitude;
  standin::GaugeWindow& window = simulator.gauges.Chart();

  // The command is timed together with the update, so the share of the work that either does
  // counts as building.
  const double building = SecondsOf([&] {
    simulator.gauges.Command(command);
    window.Serve(GaugeService::PreUpdate);
  });
  const double repainting = SecondsOf([&] {
    window.Serve(GaugeService::PostDraw);
    // GDI may hold drawing calls back in a batch; the flush brings them into the measured time.
    GdiFlush();
  });
  Require(Shows(simulator, place.name), "the list has a line for what lies below the aircraft");
  return {building, repainting};
}

}

Figures NearestLists() {
  constexpr int kPlaces = 41;
  const samples::Navaids world = samples::WorldwideNavaids(kAirports, kStations);
  Simulator simulator;
  standin::PutFile(simulator.folders.settings + samples::kNavaidFileName, samples::NavaidFile(world));
  simulator.gauges.Load();
  simulator.gauges.Chart().Open();
  simulator.Settle();

  std::vector<Pair> airports, stations;
  for (int place = 0; place < kPlaces; ++place) {
    // Taking turns makes each call switch to the other kind of list.
    airports.push_back(BuildAndRepaint(simulator, kShowAirports, world.airports[place]));
    stations.push_back(BuildAndRepaint(simulator, kShowStations, world.stations[place]));
  }
  return {{"nearest of 30,000 airports : one repaint of the list", Summarize(airports), 1},
          {"nearest of 12,000 stations : one repaint of the list", Summarize(stations), 1}};
}

}
