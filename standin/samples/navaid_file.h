// Writes the navaid database, which in life comes from a tool outside the add-on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace samples {

inline constexpr char kNavaidFileName[] = "OrvnavDB.bin";  // in the settings folder

struct Station {
  std::string ident;
  float latitude;
  float longitude;
  int32_t frequency;  // hundredths of a MHz; of a kHz for an NDB
  std::string type;   // "VOR", "VOT", "NDB", "DME"
  int16_t range;      // nautical miles
  std::string name;
};

struct Runway {
  std::string designator;
  int16_t heading;
  int16_t length;
  int16_t width;
  int16_t frequency;  // hundredths of a MHz
  int16_t course;
  bool glideSlope = true;
  bool dme = false;
};

struct Airport {
  std::string icao;
  float latitude;
  float longitude;
  int32_t weatherFrequency;  // kHz
  std::string weatherKind;   // "ATIS", "AWOS", "ASOS", or empty
  int16_t elevation;         // feet
  std::string name;
  std::vector<Runway> runways = {};
};

struct Navaids {
  std::vector<Airport> airports;
  std::vector<Station> stations;
};

// One record with its tag; an airport is followed by its runways.
std::string RecordOf(const Station& station);
std::string RecordOf(const Runway& runway);
std::string RecordOf(const Airport& airport);

// The content of a whole file: each kind in order of longitude, and the end mark.
std::string NavaidFile(Navaids navaids);

// So many of each kind, scattered between the polar circles; always the same.
Navaids WorldwideNavaids(int airports, int stations);

}
