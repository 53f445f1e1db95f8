/*
 * Builds one Geography and writes the charts, the index map, the plates and the navaid database
 * from it, which is why they agree, then returns the paths and the starting position for an
 * approach to the home airport.
 */
#include "standin/samples/region/region.h"

#include "standin/folders.h"
#include "standin/samples/region/charts.h"
#include "standin/samples/region/plates.h"

namespace samples {

Region WriteRegion(const std::string& folder, const std::string& settingsFolder) {
  const Geography geography;
  const std::string charts = folder + "Charts\\", plates = folder + "Plates\\";
  const auto plateOf = [&](const Airfield& airfield, const Strip& strip) {
    return plates + airfield.icao + '\\' + ApproachName(strip) + ".png";
  };

  for (const Sheet& sheet : kSheets) WriteChart(geography, sheet, charts + sheet.FileName());
  WriteIndexMap(geography, charts + "@Alder Coast");
  for (const Airfield& airfield : geography.airfields) {
    for (const Strip& strip : airfield.strips) {
      if (strip.localizer) WritePlate(geography, airfield, strip, plateOf(airfield, strip));
    }
  }
  standin::PutFile(settingsFolder + kNavaidFileName, NavaidFile(geography.AsNavaids()));

  // The first airfield and its first strip count as home. That strip needs a localizer, or
  // homePlate would name a plate that the loop above did not write.
  const Airfield& home = geography.airfields.front();
  const Strip& runway = home.strips.front();
  const Point onFinal = home.place - Towards(runway.heading, 8);
  return {.chartFolder = charts,
          .plateFolder = plates,
          .homeChart = charts + kTerminalSheet.FileName(),
          .homePlate = plateOf(home, runway),
          .latitude = LatitudeOf(onFinal),
          .longitude = LongitudeOf(onFinal),
          .heading = 1.0 * runway.heading};
}

}
