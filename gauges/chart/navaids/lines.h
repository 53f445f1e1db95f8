// The lines of the nearest lists: how they are written, and how what they show is read back for the radios.
#pragma once

#include <optional>

#include "gauges/chart/navaids/nearest.h"
#include "gauges/gg/list_box.h"

namespace chart {

// The kind of a line. That of a station out of range is the same letter in lower case.
enum LineKind : int32_t {
  kWeatherLine = 'w',  // an airport with a weather service
  kAirportLine = 'a',
  kRunwayLine = 'r',
  kVorLine = 'V',
  kOtherVorLine = 'T',
  kNdbLine = 'N',
  kDmeLine = 'D',
  kOtherStationLine = ' ',
  kMessageLine = 'e',
};

gg::ListItem AirportLine(const NearAirport& found);
gg::ListItem RunwayLine(const NavRunway& runway);
gg::ListItem StationLine(const NearStation& found);
gg::ListItem NoAirportLine(double radiusMiles);
gg::ListItem NoStationLine(double rangeExt);

// The kind that a station's line has when the station is in range.
int32_t StationKindOf(const gg::ListItem& line);

// The frequency that a line shows, as the binary-coded decimal which that kind of radio takes. None when the
// line shows nothing that the code can stand for.
std::optional<uint32_t> NavCodeOf(const gg::ListItem& runwayOrStation);
std::optional<uint32_t> ComCodeOf(const gg::ListItem& weather);
std::optional<uint32_t> AdfCodeOf(const gg::ListItem& ndb);

// In degrees.
int32_t CourseOf(const gg::ListItem& runway);

}
