// What a chart prints over the ground in blue and magenta.
#pragma once

#include "standin/samples/region/geography.h"

namespace samples {

inline constexpr Colour kChartBlue = 0x14508C, kChartMagenta = 0x962864;

// Controlled airspace, restricted areas, airways and compass roses.
void DrawAirspace(Canvas& canvas, const Geography& geography, const Projection& to);

// Airports and beacons with their data.
void DrawFacilities(Canvas& canvas, const Geography& geography, const Projection& to);

}
