// What people have built and named in the sample region. All of it is invented, and north is also magnetic.
#pragma once

#include <span>
#include <string_view>

#include "standin/samples/navaid_file.h"
#include "standin/samples/region/terrain.h"

namespace samples {

double LatitudeOf(Point place);
double LongitudeOf(Point place);
Point PlaceAt(double latitude, double longitude);

struct Town {
  const char* name;
  Point place;
  double radius;
};

struct Beacon {
  bool IsNdb() const { return type == "NDB"; }
  std::string Frequency() const;  // as a chart prints it

  const char* ident;
  const char* name;
  std::string_view type;
  int32_t frequency;  // as in a Station
  Point place;
};

enum class Control { None, Tower, Radar };

struct Strip {
  std::string Designator() const;

  int16_t heading;
  int16_t length;         // feet
  int16_t localizer = 0;  // as in a Runway; 0 for none
  bool glideSlope = true;
};

struct Airfield {
  const char* icao;
  const char* name;
  Point place;
  Control control;
  int32_t radio;  // kHz, like the next
  int32_t weather;
  const char* weatherKind;
  std::vector<Strip> strips;  // the longest first
};

struct Airway {
  const char* name;
  std::string_view from, to;  // idents
};

struct RestrictedArea {
  const char* label;
  Path border;
};

struct WaterName {
  const char* name;
  Point place;
};

struct Geography {
  Geography();

  const Beacon& BeaconNamed(std::string_view ident) const;
  int ElevationOf(const Airfield& airfield) const { return terrain.FeetAt(airfield.place); }
  Navaids AsNavaids() const;

  Terrain terrain;
  std::vector<Town> towns;
  std::vector<Beacon> beacons;
  std::vector<Airfield> airfields;
  std::vector<Airway> airways;
  std::vector<RestrictedArea> restrictedAreas;
  std::vector<WaterName> waterNames;
  std::vector<Path> rivers;
  std::vector<Path> roads;
};

}
