/*
 * Searches the navaid tables around a position and returns what lies near, sorted. ForEachWithin
 * uses the order of longitude to pick a band by binary search and measures just the records in it,
 * and both public functions pass it a callback that collects the hits. The results point into the
 * database, so they hold only while its tables stay unchanged.
 */
#include "gauges/chart/navaids/nearest.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace chart {
namespace {

constexpr double kFullCircle = 360;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Calls found(record, miles) for each record within the radius. Only a band of the table is measured.
template <class Record, class Found>
void ForEachWithin(const std::vector<Record>& table, Position position, double radiusMiles, Found found) {
  // Degrees of longitude shrink towards the poles: at latitude 60 one is worth half a degree of
  // latitude.
  const double narrowing = std::cos(position.latitude * kRadiansPerDegree);
  const auto measure = [&](auto first, auto last) {
    // With < in place of !=, a table out of order, whose two searches may cross, gives nothing
    // instead of running past its end.
    for (; first < last; ++first) {
      const double north = position.latitude - first->latitude;
      if (std::abs(north) * kMilesPerDegree > radiusMiles) continue;
      // Takes the short way round: from 179 to -179 is 358 degrees, which the remainder makes -2.
      const double east = std::remainder(position.longitude - first->longitude, kFullCircle) * narrowing;
      const double miles = std::sqrt(north * north + east * east) * kMilesPerDegree;
      if (miles <= radiusMiles) found(*first, miles);
    }
  };

  // 150 miles at latitude 60 give 150 / 60 / 0.5 = 5 degrees to each side.
  const double halfBand = radiusMiles / kMilesPerDegree / narrowing;
  // Near a pole the band covers the whole circle. Its three turned copies would then overlap and
  // report records twice, so the table is measured once instead.
  if (halfBand >= kFullCircle / 2) return measure(table.begin(), table.end());

  // A band that runs off one end of the table goes on at the other.
  const auto longitudeOf = [](const Record& record) -> double { return record.longitude; };
  // At longitude 179 with 5 degrees to each side, the turn of -360 gives -186 to -176, which finds
  // a station at -178.
  for (const double turn : {-kFullCircle, 0.0, kFullCircle}) {
    const double middle = position.longitude + turn;
    measure(std::ranges::lower_bound(table, middle - halfBand, {}, longitudeOf),
            std::ranges::upper_bound(table, middle + halfBand, {}, longitudeOf));
  }
}

}

std::vector<NearAirport> AirportsNear(const NavDatabase& database, Position position, double radiusMiles) {
  std::vector<NearAirport> airports;
  ForEachWithin(database.NavAirports, position, radiusMiles, [&](const NavAirport& airport, double miles) {
    airports.push_back({miles, &airport});
  });
  std::ranges::sort(airports, {}, &NearAirport::miles);
  return airports;
}

std::vector<NearStation> StationsNear(const NavDatabase& database, Position position, double rangeExt) {
  std::vector<NearStation> stations;
  ForEachWithin(database.NavStations, position, database.MaxStationRange,
                [&](const NavStation& station, double miles) {
                  // With range 40 and extension 20, a station 50 miles off is listed as out of
                  // range and one 65 miles off is left out.
                  if (miles <= station.range + rangeExt)
                    stations.push_back({miles <= station.range, miles, &station});
                });
  std::ranges::sort(stations, {},
                    [](const NearStation& found) { return std::pair(!found.inRange, found.miles); });
  return stations;
}

}
