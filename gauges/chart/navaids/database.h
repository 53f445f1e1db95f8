// The airports and radio stations of OrvnavDB.bin, which a tool outside the add-on writes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chart {

// The fixed parts of the file's records. A text field need not hold a terminator.
#pragma pack(push, 1)

struct StationFields {
  char ident[4];
  float latitude;
  float longitude;
  int32_t frequency;  // hundredths of a MHz; of a kHz for an NDB
  char type[4];
  int16_t range;  // nautical miles
};

struct AirportFields {
  char icao[4];
  float latitude;
  float longitude;
  int32_t weatherFrequency;  // kHz
  char weatherKind[4];
  int16_t elevation;  // feet
};

struct NavRunway {
  char designator[4];
  int16_t heading;
  int16_t length;
  int16_t width;
  int16_t frequency;  // hundredths of a MHz
  int16_t course;
  int16_t isIls;  // or else a localizer only
  char dmeMark;
};

#pragma pack(pop)

static_assert(sizeof(StationFields) == 22 && sizeof(AirportFields) == 22 && sizeof(NavRunway) == 17);

struct NavStation : StationFields {
  std::string name;
};

struct NavAirport : AirportFields {
  std::string name;
  std::vector<NavRunway> runways;
};

// Both tables are in file order, which the file's writer makes the order of longitude.
struct NavDatabase {
  std::vector<NavAirport> NavAirports;
  std::vector<NavStation> NavStations;
  double MaxStationRange = 0;  // nautical miles, with the range extension
};

// The records up to the end mark, the end of the bytes or the first damage.
NavDatabase ParseNavDatabase(std::string_view bytes, double rangeExt);

// The navaid loader's work.
DWORD WINAPI NavDbLoaderThread(void* unused);

// Waits for the navaid loader. Null when that is still running.
const NavDatabase* LoadedNavDatabase();

}
