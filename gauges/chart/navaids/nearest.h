// Finds the airports and stations around a position. The earth is taken as flat there.
#pragma once

#include <vector>

#include "gauges/chart/navaids/database.h"

namespace chart {

inline constexpr double kMilesPerDegree = 60;

// In degrees, north and east.
struct Position {
  double latitude;
  double longitude;
};

struct NearAirport {
  double miles;
  const NavAirport* airport;
};

struct NearStation {
  bool inRange;  // or else within the range extension only
  double miles;
  const NavStation* station;
};

// The nearest first.
std::vector<NearAirport> AirportsNear(const NavDatabase& database, Position position, double radiusMiles);

// Those in range before the others, and of each the nearest first.
std::vector<NearStation> StationsNear(const NavDatabase& database, Position position, double rangeExt);

}
