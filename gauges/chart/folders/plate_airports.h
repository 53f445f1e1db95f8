// The airports below the plate folder: every folder that holds plates is one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace chart {

struct PlateAirport {
  std::wstring folder;  // from the plate folder
  std::wstring name;
  int32_t count;
};

inline constexpr int32_t kNoAirport = -1;

// Sorted by name without case. Empty until PlateAirportsReady has said yes.
extern std::vector<PlateAirport> PlateAirports;

// Whose plates the plate search lists. It may be one past the last airport, so read it through AirportAt.
extern int32_t SelectedAirport;

// Null for a position that holds none.
const PlateAirport* AirportAt(int32_t position);

void StartPlateIndexer();

// Whether the indexer has ended. The first time that it has, this takes over what it found and selects the
// airport of the last flight.
bool PlateAirportsReady();

}
